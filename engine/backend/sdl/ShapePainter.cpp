#include "engine/backend/sdl/ShapePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/backend/sdl/ScreenFlip.h"
#include "engine/backend/sdl/ShapeMesh.h"
#include "engine/backend/sdl/SurfaceFill.h"
#include "engine/render/Shapes.h"

namespace engine::sdl {
namespace {
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kGlowAlpha = 0.35f;     // of the sparkles' own alpha
constexpr float kInnerReach = 0.65f;    // of the reach, for every other sparkle

bool OfOneColour(std::span<const DrawVertex> vertices) {
    return std::all_of(vertices.begin(), vertices.end(), [&](const DrawVertex& v) { return v.color == vertices[0].color; });
}
// Whether a fan's triangles all turn the same way, so that together they cover what the outline
// winds around.
bool TurnsOneWay(const std::vector<glm::vec2>& fan) {
    bool clockwise = false, anticlockwise = false;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        glm::vec2 a = fan[i] - fan[0], b = fan[i + 1] - fan[0];
        float turn = a.x * b.y - a.y * b.x;
        clockwise |= turn > 0;
        anticlockwise |= turn < 0;
    }
    return !(clockwise && anticlockwise);
}

// SDL's software renderer cuts a triangle's corners to whole pixels before filling it; corners
// filled here are cut alike, so that shapes cover the pixels they always covered.
glm::vec2 CutToPixel(glm::vec2 corner) { return glm::trunc(corner); }

// The rows from the one holding y-down top to the one holding bottom, a row to spare each side
// (corners are cut to whole pixels), held to where an int reaches; every row when not a number.
void ReachedRows(float top, float bottom, int& first, int& end) {
    constexpr float kFar = 1 << 24;
    if (!(top <= bottom)) {
        first = -static_cast<int>(kFar);
        end = static_cast<int>(kFar);
        return;
    }
    first = static_cast<int>(std::clamp(std::floor(top) - 1, -kFar, kFar));
    end = static_cast<int>(std::clamp(std::ceil(bottom) + 2, -kFar, kFar));
}

void RowsOfPoints(std::span<const SDL_Vertex> points, int& first, int& end) {
    float top = points[0].position.y, bottom = top;
    for (const SDL_Vertex& p : points) {
        top = std::min(top, p.position.y);
        bottom = std::max(bottom, p.position.y);
    }
    ReachedRows(top, bottom, first, end);
}
}  // namespace

bool ValidTriangles(std::span<const DrawVertex> vertices, std::span<const int> indices) {
    int count = static_cast<int>(vertices.size());
    if (!indices.empty()) {
        if (indices.size() % 3 != 0) return false;
        // Every index looked at, with no early way out, so that the check goes several at a time.
        bool bad = false;
        for (int i : indices) bad |= static_cast<unsigned>(i) >= static_cast<unsigned>(count);
        if (bad) return false;
    }
    return count >= 3;  // else no triangle
}

SDL_FRect FlipRect(glm::vec2 min, glm::vec2 max, float screenHeight) {
    glm::vec2 topLeft = glm::round(FlipY({std::min(min.x, max.x), std::max(min.y, max.y)}, screenHeight));
    glm::vec2 bottomRight = glm::round(FlipY({std::max(min.x, max.x), std::min(min.y, max.y)}, screenHeight));
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

ShapePainter::ShapePainter(SDL_Surface* target, RectFill fillWithoutTarget)
    : target_(target), fillWithoutTarget_(std::move(fillWithoutTarget)) {}

void ShapePainter::SetBounds(const SDL_Rect& bounds) {
    bounds_ = bounds;
    spans_.SetBounds(bounds);
}

glm::vec2 ShapePainter::ToSdl(glm::vec2 point) const { return FlipY(point, screenHeight_); }

void ShapePainter::PaintShape(const DrawList& list, const DrawItem& item) {
    switch (item.kind) {
        case PrimitiveKind::FilledRect: return FillRect(item.min, item.max, ToSdlColor(item.color));
        case PrimitiveKind::OutlinedRect:
            return FillOutlinedRect(item.min, item.max, ToSdlColor(item.color), item.width);
        case PrimitiveKind::Circle:
            spans_.AddRing(ToSdl(item.min), item.radius, item.filled ? item.radius : item.width);
            return FillShapes(ToSdlColor(item.color));
        case PrimitiveKind::Line: return FillLine(item);
        case PrimitiveKind::Sparkles: return FillSparkles(item, *list.SparklesOf(item));
        default: return;
    }
}

void ShapePainter::RowsOf(const DrawList& list, const DrawItem& item, int& top, int& bottom) {
    float h = screenHeight_;
    switch (item.kind) {
        case PrimitiveKind::FilledRect:
        case PrimitiveKind::OutlinedRect:
        case PrimitiveKind::Image: {
            SDL_FRect rect = FlipRect(item.min, item.max, h);
            return ReachedRows(rect.y, rect.y + rect.h, top, bottom);
        }
        case PrimitiveKind::Circle: return ReachedRows(h - item.min.y - item.radius, h - item.min.y + item.radius, top, bottom);
        case PrimitiveKind::Line: {
            float half = item.width / 2;
            return ReachedRows(h - std::max(item.min.y, item.max.y) - half, h - std::min(item.min.y, item.max.y) + half,
                               top, bottom);
        }
        case PrimitiveKind::Sparkles: {
            // The stars' outline lies within half a size of their centre each way.
            const SparkleBurst& burst = *list.SparklesOf(item);
            float reach = std::max(item.radius, std::abs(burst.reach) + std::abs(burst.size));
            return ReachedRows(h - item.min.y - reach, h - item.min.y + reach, top, bottom);
        }
        case PrimitiveKind::Polygon:
        case PrimitiveKind::Mesh:
        case PrimitiveKind::Text: break;
    }
    ReachedRows(-INFINITY, INFINITY, top, bottom);
}

// Everything added to the spans since the last fill, in one colour.
void ShapePainter::FillShapes(SDL_Color color) {
    spans_.EndShape();
    const std::vector<SDL_Rect>& rects = spans_.Rects();
    if (!rects.empty() && color.a > 0) {
        if (target_) FillSurfaceRects(target_, rects, color);
        else fillWithoutTarget_(rects, color);
    }
    spans_.ClearRects();
}

void ShapePainter::FillRect(glm::vec2 min, glm::vec2 max, SDL_Color color) {
    AddRect(min, max);
    FillShapes(color);
}

void ShapePainter::AddRect(glm::vec2 min, glm::vec2 max) {
    SDL_FRect rect = FlipRect(min, max, screenHeight_);
    glm::vec2 topLeft{rect.x, rect.y}, bottomRight{rect.x + rect.w, rect.y + rect.h};
    spans_.AddTriangle(topLeft, {bottomRight.x, topLeft.y}, bottomRight);
    spans_.AddTriangle(topLeft, bottomRight, {topLeft.x, bottomRight.y});
}

// The outline lies inside the rectangle, as four bands that never overlap (overlaps would show
// darker corners with a translucent colour).
void ShapePainter::FillOutlinedRect(glm::vec2 min, glm::vec2 max, SDL_Color color, float width) {
    glm::vec2 low = glm::min(min, max), high = glm::max(min, max);
    float w = std::min({width, (high.x - low.x) / 2, (high.y - low.y) / 2});
    if (w <= 0) return;
    AddRect({low.x, high.y - w}, high);                       // top
    AddRect(low, {high.x, low.y + w});                        // bottom
    AddRect({low.x, low.y + w}, {low.x + w, high.y - w});     // left
    AddRect({high.x - w, low.y + w}, {high.x, high.y - w});   // right
    FillShapes(color);
}

// A quad of the item's width centred on the segment; nothing for a zero-length segment.
void ShapePainter::FillLine(const DrawItem& item) {
    glm::vec2 from = ToSdl(item.min), to = ToSdl(item.max);
    glm::vec2 along = to - from;
    float length = glm::length(along);
    if (length <= 0 || item.width <= 0) return;
    glm::vec2 side = glm::vec2(-along.y, along.x) / length * (item.width / 2);
    glm::vec2 a = CutToPixel(from + side), b = CutToPixel(to + side), c = CutToPixel(to - side), d = CutToPixel(from - side);
    spans_.AddTriangle(a, b, c);
    spans_.AddTriangle(a, c, d);
    FillShapes(ToSdlColor(item.color));
}

// A ring of stars flying out around a soft glow. Each star is a shape of its own: where two
// overlap, both show.
void ShapePainter::FillSparkles(const DrawItem& item, const SparkleBurst& burst) {
    glm::vec2 centre = ToSdl(item.min);
    spans_.AddCircle(centre, item.radius);
    FillShapes(ToSdlColor(item.color.WithAlpha(item.color.a * kGlowAlpha)));
    const auto& star = ShapeOutline(LookShape::Star);
    for (int i = 0; i < burst.count; ++i) {
        float angle = kTurn * static_cast<float>(i) / static_cast<float>(burst.count) + burst.turn;
        float reach = burst.reach * (i % 2 == 0 ? 1.0f : kInnerReach);
        // y up in the list, y down here.
        glm::vec2 at = centre + reach * glm::vec2(std::cos(angle), -std::sin(angle));
        corners_.clear();
        for (glm::vec2 corner : star) corners_.push_back(CutToPixel(at + glm::vec2(corner.x, -corner.y) * burst.size));
        spans_.AddPolygon(corners_);
        spans_.EndShape();
    }
    FillShapes(ToSdlColor(item.color));
}

// A polygon all of one colour is filled as spans. The fan's triangles do not start at its centre:
// SDL takes two triangles that do, one after the other, for a rectangle when their legs lie along
// the axes, and fills a diamond as two squares.
bool ShapePainter::PaintUntextured(std::span<const DrawVertex> vertices, std::span<const int> indices) {
    bool oneColour = OfOneColour(vertices);
    if (!oneColour && !target_) return false;
    shaded_.clear();
    Convert(vertices, shaded_);
    PaintKept(shaded_, indices, oneColour);
    return true;
}

ShapePainter::KeptTriangles ShapePainter::KeepTriangles(std::span<const DrawVertex> vertices,
                                                        std::span<const int> indices, int& top, int& bottom) {
    if (!ValidTriangles(vertices, indices)) {
        top = bottom = 0;  // no rows
        return {};
    }
    KeptTriangles kept{.oneColour = OfOneColour(vertices), .first = static_cast<uint32_t>(kept_.size()),
                       .count = static_cast<uint32_t>(vertices.size())};
    Convert(vertices, kept_);
    RowsOfPoints(Kept(kept), top, bottom);
    return kept;
}

std::span<const SDL_Vertex> ShapePainter::Kept(const KeptTriangles& kept) const {
    return {kept_.data() + kept.first, kept.count};
}

void ShapePainter::PaintKept(std::span<const SDL_Vertex> points, std::span<const int> indices, bool oneColour) {
    if (oneColour) FillPolygon(points, indices);
    else BlendShaded(points, indices);
}

// A look's vertices come in runs of one colour.
void ShapePainter::Convert(std::span<const DrawVertex> vertices, std::vector<SDL_Vertex>& points) const {
    Color last = vertices.front().color;
    SDL_Color converted = ToSdlColor(last);
    for (const DrawVertex& v : vertices) {
        if (!(v.color == last)) converted = ToSdlColor(last = v.color);
        glm::vec2 p = CutToPixel(ToSdl(v.position));
        points.push_back({{p.x, p.y}, converted, {0, 0}});
    }
}

// Shaded triangles written into the target, one by one as SDL draws them.
void ShapePainter::BlendShaded(std::span<const SDL_Vertex> points, std::span<const int> indices) {
    if (indices.empty()) {
        fan_.clear();
        for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) fan_.insert(fan_.end(), {i, i + 1, 0});
        indices = fan_;
    }
    BlendShadedTriangles(target_, bounds_, points, indices);
}

void ShapePainter::FillPolygon(std::span<const SDL_Vertex> points, std::span<const int> indices) {
    corners_.clear();
    for (const SDL_Vertex& p : points) corners_.push_back({p.position.x, p.position.y});
    if (indices.empty() && TurnsOneWay(corners_)) {
        spans_.AddPolygon(corners_);
    } else if (indices.empty()) {
        for (size_t i = 1; i + 1 < corners_.size(); ++i) spans_.AddTriangle(corners_[0], corners_[i], corners_[i + 1]);
    } else {
        for (size_t i = 0; i + 2 < indices.size(); i += 3)
            spans_.AddTriangle(corners_[static_cast<size_t>(indices[i])], corners_[static_cast<size_t>(indices[i + 1])],
                               corners_[static_cast<size_t>(indices[i + 2])]);
    }
    FillShapes(points[0].color);
}

std::span<const DrawVertex> ShapePainter::PlaceMesh(const DrawList& list, const DrawItem& item) {
    list.PlaceMesh(item, meshVertices_);
    return meshVertices_;
}

}  // namespace engine::sdl
