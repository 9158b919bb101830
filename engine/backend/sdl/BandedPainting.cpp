// A software target's frame, written into its pixels by several threads, each painting bands of
// rows. The calling thread first readies every item (its clip, its text's picture, since the text
// cache is not to be shared, and whether it must go through SDL); then, for each run of items that
// need no renderer, the threads work out the rows each item can reach, then paint the bands.
#include <algorithm>
#include <atomic>

#include "engine/backend/sdl/DrawListPainter.h"
#include "engine/backend/sdl/SurfaceFill.h"

namespace engine::sdl {

void DrawListPainter::PaintIntoPixels(const DrawList& list) {
    PrepareBandItems(list);
    for (size_t first = 0; first < bandItems_.size();) {
        if (bandItems_[first].throughRenderer) {
            const DrawItem& item = *bandItems_[first++].item;
            SetClip(item);
            PaintItem(list, item);
            FlushBeforeWritingPixels();
            continue;
        }
        size_t end = first;
        while (end < bandItems_.size() && !bandItems_[end].throughRenderer) ++end;
        PaintBands(list, first, end);
        first = end;
    }
}

void DrawListPainter::PrepareBandItems(const DrawList& list) {
    bandItems_.clear();
    for (const DrawItem* item : list.Sorted()) {
        BandItem ready{.item = item, .bounds = screen_};
        if (item->clipped) {
            SDL_Rect clip = ClipOf(*item);
            if (clip.w <= 0 || clip.h <= 0 || !SDL_IntersectRect(&screen_, &clip, &ready.bounds)) continue;  // nothing shows
        }
        if (item->kind == PrimitiveKind::Image || item->kind == PrimitiveKind::Polygon)
            ready.throughRenderer = FindImage(list.TextOf(*item)) != nullptr;
        if (item->kind == PrimitiveKind::Text) {
            std::optional<PlacedText> placed = PlaceText(list, *item);
            if (!placed) continue;
            ready.text = *placed;
            ready.throughRenderer = !placed->text->pixels;
            SDL_Rect at = WholePixels(placed->at);
            ready.top = at.y;
            ready.bottom = at.y + at.h;
        }
        bandItems_.push_back(ready);
    }
}

void DrawListPainter::PaintBands(const DrawList& list, size_t first, size_t end) {
    // The threads work out the items' rows a stretch at a time, and place and convert the points
    // of polygons and meshes once for all the bands they reach (the meshes lie together in drawing
    // order).
    constexpr size_t kStretch = 32;
    std::atomic<size_t> nextStretch{first};
    workers_.Run([&](int share) {
        ShapePainter& shapes = shapes_[static_cast<size_t>(share)];
        shapes.ClearKept();
        for (size_t from; (from = nextStretch.fetch_add(kStretch, std::memory_order_relaxed)) < end;) {
            for (size_t i = from; i < std::min(end, from + kStretch); ++i) {
                BandItem& ready = bandItems_[i];
                const DrawItem& item = *ready.item;
                if (item.kind == PrimitiveKind::Polygon || item.kind == PrimitiveKind::Mesh) {
                    std::span<const DrawVertex> vertices =
                        item.kind == PrimitiveKind::Mesh ? shapes.PlaceMesh(list, item) : list.Vertices(item);
                    ready.triangles = shapes.KeepTriangles(vertices, list.Indices(item), ready.top, ready.bottom);
                    ready.keeper = share;
                } else if (item.kind != PrimitiveKind::Text) {
                    shapes.RowsOf(list, item, ready.top, ready.bottom);
                }
            }
        }
    });
    const int bands = std::clamp(static_cast<int>(shapes_.size()) * kBandsPerThread, 1, std::max(screen_.h, 1));
    const int bandRows = (screen_.h + bands - 1) / bands;
    std::atomic<int> nextBand{0};
    workers_.Run([&](int share) {
        ShapePainter& shapes = shapes_[static_cast<size_t>(share)];
        for (int band; (band = nextBand.fetch_add(1, std::memory_order_relaxed)) < bands;) {
            const int top = band * bandRows, bottom = std::min(screen_.h, top + bandRows);
            for (size_t i = first; i < end; ++i) {
                const BandItem& ready = bandItems_[i];
                if (ready.bottom <= top || ready.top >= bottom) continue;
                int from = std::max(ready.bounds.y, top), to = std::min(ready.bounds.y + ready.bounds.h, bottom);
                if (from >= to) continue;
                SDL_Rect bounds{ready.bounds.x, from, ready.bounds.w, to - from};
                shapes.SetBounds(bounds);
                PaintInBand(shapes, list, ready, bounds);
            }
        }
    });
}

void DrawListPainter::PaintInBand(ShapePainter& shapes, const DrawList& list, const BandItem& ready,
                                  const SDL_Rect& bounds) {
    const DrawItem& item = *ready.item;
    switch (item.kind) {
        case PrimitiveKind::Polygon:
        case PrimitiveKind::Mesh:
            return shapes.PaintKept(shapes_[static_cast<size_t>(ready.keeper)].Kept(ready.triangles), list.Indices(item),
                                    ready.triangles.oneColour);
        case PrimitiveKind::Text:
            return BlendPicture(target_, bounds, ready.text.text->pixels.get(), WholePixels(ready.text.at),
                                ready.text.alpha);
        case PrimitiveKind::Image: return shapes.FillRect(item.min, item.max, ToSdlColor(item.color));
        default: return shapes.PaintShape(list, item);
    }
}

}  // namespace engine::sdl
