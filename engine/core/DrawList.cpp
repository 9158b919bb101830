/*
 * Records a frame's primitives and works out the order to draw them in. Adding a primitive creates
 * an item through Add, appends any variable-length data to the end of a shared pool and stores its
 * offset in the item, so growing a pool breaks no item. Readers such as Indices and PlaceMesh turn
 * those offsets back into data. Sorted orders small packed keys and leaves the items where they
 * are. Clear empties items and pools together, since the offsets of one mean nothing without the
 * other.
 */
#include "engine/core/DrawList.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace engine {
namespace {

// The drawing order: layer and order, then depth (far first); the item's number rides along.
struct SortKey {
    uint64_t high;   // layer, then order
    uint32_t depth;  // larger for nearer
    uint32_t item;
};

// The eight bytes of high and the four of depth. The item number is left out because a stable sort
// already settles ties by order of adding.
constexpr int kKeyBytes = 12;

// Byte 0 is the least significant: depth's four bytes, then high's eight.
uint8_t KeyByte(const SortKey& key, int byte) {
    return static_cast<uint8_t>(byte < 4 ? key.depth >> (8 * byte) : key.high >> (8 * (byte - 4)));
}

// A stable radix sort, a byte at a time from the least significant, so equal items keep the order
// they were added in. A byte every key shares (most items share their layer and order) is skipped.
void SortKeys(std::vector<SortKey>& keys) {
    // One walk counts all byte positions at once. The counts stay right through the later passes,
    // because reordering the keys does not change how often a byte value occurs.
    std::array<std::array<uint32_t, 256>, kKeyBytes> counts{};
    for (const SortKey& key : keys)
        for (int byte = 0; byte < kKeyBytes; ++byte) ++counts[byte][KeyByte(key, byte)];
    std::vector<SortKey> sorted(keys.size());
    for (int byte = 0; byte < kKeyBytes; ++byte) {
        std::array<uint32_t, 256>& count = counts[byte];
        if (keys.empty() || count[KeyByte(keys[0], byte)] == keys.size()) continue;
        uint32_t start = 0;
        // Turns counts into starting positions: counts 2, 0, 3 become starts 0, 2, 2.
        for (uint32_t& c : count) start += std::exchange(c, start);
        // Walking forwards and advancing each start keeps keys with the same byte in their present
        // order, which preserves the work of the earlier, less significant passes.
        for (const SortKey& key : keys) sorted[count[KeyByte(key, byte)]++] = key;
        keys.swap(sorted);
    }
}

// Flipping the sign bit makes unsigned comparison agree with signed: -1 becomes 0x7FFFFFFF, 0
// becomes 0x80000000 and 1 becomes 0x80000001.
uint32_t Biased(int value) { return static_cast<uint32_t>(value) ^ 0x80000000u; }

// Larger for nearer (smaller) z.
uint32_t FarFirst(float z) {
    uint32_t bits = std::bit_cast<uint32_t>(z == 0 ? 0.0f : z);  // -0 is 0
    // The bits of a negative float grow as its value falls, so all of them are flipped; other
    // values only get the top bit set, which puts them above the negatives. The final inversion
    // reverses the order: z = 1 returns 0x407FFFFF and z = 2 returns 0x3FFFFFFF, so the farther
    // one sorts first.
    uint32_t ascending = (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
    return ~ascending;
}

}  // namespace

// The pointers reach into items_, so they hold only until another item is added or the list is
// cleared.
std::vector<const DrawItem*> DrawList::Sorted() const {
    std::vector<SortKey> keys;
    keys.reserve(items_.size());
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const DrawItem& item = items_[i];
        // Layer fills the upper 32 bits, so order only decides between items of the same layer.
        keys.push_back({uint64_t(Biased(item.layer)) << 32 | Biased(item.order), FarFirst(item.z), i});
    }
    SortKeys(keys);
    std::vector<const DrawItem*> order;
    order.reserve(keys.size());
    for (const SortKey& key : keys) order.push_back(&items_[key.item]);
    return order;
}

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    chars_.clear();
    effects_.clear();
    sparkles_.clear();
    meshes_.clear();
    bones_.clear();
    meshColors_.clear();
}

const TextEffects* DrawList::EffectsOf(const DrawItem& item) const {
    // extra starts at -1, and for text only the overload taking effects sets it.
    return item.kind == PrimitiveKind::Text && item.extra >= 0 ? &effects_[item.extra] : nullptr;
}

const SparkleBurst* DrawList::SparklesOf(const DrawItem& item) const {
    return item.kind == PrimitiveKind::Sparkles ? &sparkles_[item.extra] : nullptr;
}

const DrawMesh* DrawList::MeshOf(const DrawItem& item) const {
    return item.kind == PrimitiveKind::Mesh ? meshes_[item.extra].mesh.get() : nullptr;
}

std::span<const int> DrawList::Indices(const DrawItem& item) const {
    // Mesh puts an empty mesh in place of a null one, so null here means the indices are in the
    // list's own pool.
    if (const DrawMesh* mesh = MeshOf(item)) return mesh->indices();
    return {indices_.data() + item.firstIndex, item.indexCount};
}

void DrawList::PlaceMesh(const DrawItem& item, std::vector<DrawVertex>& vertices) const {
    vertices.clear();
    if (item.kind != PrimitiveKind::Mesh) return;
    const MeshPlacement& placed = meshes_[item.extra];
    const DrawMesh& mesh = *placed.mesh;
    vertices.reserve(mesh.points().size());
    for (const DrawMesh::Run& run : mesh.runs()) {
        // A run numbers bones and colours from the start of its own mesh's share: with firstBone
        // 10, run.bone 2 reads bones_[12].
        const Affine2D& bone = bones_[placed.firstBone + run.bone];
        Color color = meshColors_[placed.firstColor + run.color];
        for (uint32_t i = run.first; i < run.first + run.count; ++i)
            vertices.push_back({bone(mesh.points()[i]), color});
    }
}

// The returned reference goes stale once another item is added and items_ grows, so finish setting
// the item's fields first.
DrawItem& DrawList::Add(PrimitiveKind kind, Color color, int layer, float z) {
    DrawItem& item = items_.emplace_back();
    item.kind = kind;
    item.color = color;
    item.layer = layer;
    item.z = z;
    return item;
}

void DrawList::AddChars(DrawItem& item, std::string_view text) {
    item.firstChar = static_cast<uint32_t>(chars_.size());
    item.charCount = static_cast<uint32_t>(text.size());
    chars_.append(text);
}

DrawItem& DrawList::FilledRect(glm::vec2 min, glm::vec2 max, Color color, int layer, float z) {
    DrawItem& item = Add(PrimitiveKind::FilledRect, color, layer, z);
    item.min = min;
    item.max = max;
    return item;
}

DrawItem& DrawList::OutlinedRect(glm::vec2 min, glm::vec2 max, Color color, float width, int layer, float z) {
    DrawItem& item = FilledRect(min, max, color, layer, z);
    item.kind = PrimitiveKind::OutlinedRect;
    item.width = width;
    return item;
}

DrawItem& DrawList::Circle(glm::vec2 centre, float radius, Color color, bool filled, int layer, float z) {
    DrawItem& item = Add(PrimitiveKind::Circle, color, layer, z);
    item.min = centre;
    item.radius = radius;
    item.filled = filled;
    return item;
}

DrawItem& DrawList::Line(glm::vec2 from, glm::vec2 to, Color color, float width, int layer, float z) {
    DrawItem& item = Add(PrimitiveKind::Line, color, layer, z);
    item.min = from;
    item.max = to;
    item.width = width;
    return item;
}

void DrawList::AddIndices(DrawItem& item, std::span<const int> indices) {
    item.firstIndex = static_cast<uint32_t>(indices_.size());
    item.indexCount = static_cast<uint32_t>(indices.size());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
}

DrawItem& DrawList::NewPolygon(size_t count, std::span<const int> indices, std::string_view image, int layer,
                               float z) {
    DrawItem& item = Add(PrimitiveKind::Polygon, colors::White, layer, z);
    // The pool's old end is where these vertices will start, so it is read before the resize.
    item.firstVertex = static_cast<uint32_t>(vertices_.size());
    item.vertexCount = static_cast<uint32_t>(count);
    vertices_.resize(vertices_.size() + count);
    AddIndices(item, indices);
    AddChars(item, image);
    return item;
}

DrawItem& DrawList::Polygon(std::span<const DrawVertex> vertices, int layer, float z) {
    return Polygon(vertices, {}, {}, layer, z);
}

DrawItem& DrawList::Polygon(std::initializer_list<DrawVertex> vertices, int layer, float z) {
    return Polygon(std::span<const DrawVertex>(vertices.begin(), vertices.size()), layer, z);
}

DrawItem& DrawList::Polygon(std::span<const DrawVertex> vertices, std::span<const int> indices,
                            std::string_view image, int layer, float z) {
    DrawItem& item = NewPolygon(vertices.size(), indices, image, layer, z);
    std::copy(vertices.begin(), vertices.end(), vertices_.begin() + item.firstVertex);
    return item;
}

DrawItem& DrawList::Text(std::string_view text, glm::vec2 anchor, float fontSize, Color color, TextAlign align,
                         int layer, float z) {
    DrawItem& item = Add(PrimitiveKind::Text, color, layer, z);
    item.min = anchor;
    // Replaces the item default of 1, which for text would mean wrapping at one pixel.
    item.width = 0;
    item.fontSize = fontSize;
    item.align = align;
    AddChars(item, text);
    return item;
}

DrawItem& DrawList::Text(std::string_view text, glm::vec2 anchor, float fontSize, Color color, TextAlign align,
                         const TextEffects& effects, int layer, float z) {
    DrawItem& item = Text(text, anchor, fontSize, color, align, layer, z);
    item.extra = static_cast<int32_t>(effects_.size());
    effects_.push_back(effects);
    return item;
}

DrawItem& DrawList::Image(std::string_view name, glm::vec2 min, glm::vec2 max, Color tint, int layer, float z) {
    DrawItem& item = FilledRect(min, max, tint, layer, z);
    item.kind = PrimitiveKind::Image;
    AddChars(item, name);
    return item;
}

DrawItem& DrawList::Sparkles(glm::vec2 centre, float glowRadius, const SparkleBurst& burst, Color color, int layer,
                             float z) {
    DrawItem& item = Add(PrimitiveKind::Sparkles, color, layer, z);
    item.min = centre;
    item.radius = glowRadius;
    item.extra = static_cast<int32_t>(sparkles_.size());
    sparkles_.push_back(burst);
    return item;
}

DrawItem& DrawList::Mesh(DrawMeshPtr mesh, std::span<const Affine2D> bones, std::span<const Color> palette, int layer,
                         float z) {
    DrawItem& item = Add(PrimitiveKind::Mesh, colors::White, layer, z);
    // PlaceMesh indexes the bone and colour pools unchecked, so a short span could make it read
    // another mesh's entries or run past the end. The empty mesh keeps the item's entry in meshes_
    // valid while drawing nothing.
    if (!mesh || bones.size() < mesh->boneCount() || palette.size() < mesh->colorCount()) {
        static const DrawMeshPtr nothing = std::make_shared<const DrawMesh>();
        mesh = nothing;
    }
    item.extra = static_cast<int32_t>(meshes_.size());
    // Both offsets are the pool sizes before the inserts below, which add this mesh's bones and
    // colours at those positions.
    meshes_.push_back({std::move(mesh), static_cast<uint32_t>(bones_.size()), static_cast<uint32_t>(meshColors_.size())});
    bones_.insert(bones_.end(), bones.begin(), bones.end());
    meshColors_.insert(meshColors_.end(), palette.begin(), palette.end());
    return item;
}

void DrawList::ClipFrom(size_t first, glm::vec2 clipMin, glm::vec2 clipMax) {
    // An item that already had a clip rectangle gets this one instead, not the overlap of the two.
    // Nothing changes when first is at or past the end.
    for (size_t i = first; i < items_.size(); ++i) {
        items_[i].clipped = true;
        items_[i].clipMin = clipMin;
        items_[i].clipMax = clipMax;
    }
}

}  // namespace engine
