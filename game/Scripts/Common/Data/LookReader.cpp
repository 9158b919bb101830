/*
 * Turns one look entry into a SkeletonLook: coloured layers of triangles, pivots for the parts,
 * and a rim. Helpers check the raw JSON and scale art units down to look units, ShapeOutline turns
 * the one shape of a layer into an outline, and ReadLayer passes that to MakeLayer. Faults are
 * reported through the reader of the entry or layer they occur in, and the first one ends the
 * read.
 */
#include "Scripts/Common/Data/LookReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <string_view>
#include <utility>

#include "engine/animation/LookGeometry.h"

namespace {
// Divides lengths and coordinates, so the box from -50 to 50 becomes -0.5 to 0.5. Each value must
// be scaled exactly once.
constexpr float kArtUnitsPerLook = 100;
constexpr float kDefaultRimWidth = 2.5f;  // art units
constexpr const char* kShapeNames = "\"circle\", \"ellipse\", \"rect\", \"capsule\" or \"poly\"";

// Maps the names used in the file to rig parts. The array size is fixed by kLookPartCount: a row
// too many does not compile, but a row too few does, and leaves an entry with an empty name.
constexpr std::array<std::pair<std::string_view, engine::LookPart>, engine::kLookPartCount> kParts{{
    {"body", engine::LookPart::Body},
    {"head", engine::LookPart::Head},
    {"armBack", engine::LookPart::ArmBack},
    {"armFront", engine::LookPart::ArmFront},
    {"weapon", engine::LookPart::Weapon},
    {"legBack", engine::LookPart::LegBack},
    {"legFront", engine::LookPart::LegFront},
}};

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A stream prints 2.5 as "2.5", where std::to_string would give "2.500000".
std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

engine::Color ColourField(const DataReader& entry, const std::string& field) {
    std::string text = entry.String(field);
    // The length is tested first, so text[0] exists and the hex test covers exactly six digits.
    // That also means the stoul below cannot throw. isxdigit needs an unsigned char, as a negative
    // value is undefined.
    bool wellFormed = text.size() == 7 && text[0] == '#' &&
                      std::all_of(text.begin() + 1, text.end(), [](unsigned char c) { return std::isxdigit(c); });
    if (!wellFormed) entry.Fail(field, "expected a colour like \"#1A2B3C\", got " + Quoted(text));
    return engine::Color::Rgb(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

// Takes the name apart from the field because they differ for a layer's "part", while a pivot's
// name is itself the field.
engine::LookPart PartNamed(const DataReader& entry, const std::string& field, const std::string& name) {
    for (const auto& [text, part] : kParts)
        if (text == name) return part;
    entry.Fail(field, "expected body, head, armBack, armFront, weapon, legBack or legFront, got " + Quoted(name));
}

// A list of `count` numbers (any count when 0), in art units.
std::vector<float> Numbers(const DataReader& entry, const std::string& field, const nlohmann::json& node,
                           size_t count) {
    // The order matters: size and elements are looked at only once the node is known to be an
    // array.
    bool fits = node.is_array() && (count == 0 || node.size() == count) &&
                std::all_of(node.begin(), node.end(), [](const nlohmann::json& n) { return n.is_number(); });
    if (!fits)
        entry.Fail(field, count ? "expected " + std::to_string(count) + " numbers, got " + node.dump()
                                : "expected a list of numbers, got " + node.dump());
    std::vector<float> numbers;
    for (const auto& n : node) numbers.push_back(n.get<float>());
    return numbers;
}

// Returns look units, so [8, 12] becomes (0.08, 0.12) and callers must not scale it again.
glm::vec2 Point(const DataReader& entry, const std::string& field, const nlohmann::json& node) {
    std::vector<float> xy = Numbers(entry, field, node, 2);
    return glm::vec2(xy[0], xy[1]) / kArtUnitsPerLook;
}

std::vector<glm::vec2> PointList(const DataReader& entry, const std::string& field, size_t atLeast) {
    // The field must be present, since operator[] on a const json object does not cater for a
    // missing key. ShapeOutline calls this only for a shape that Has has found.
    const nlohmann::json& node = entry.node()[field];
    if (!node.is_array() || node.size() < atLeast)
        entry.Fail(field, "expected a list of at least " + std::to_string(atLeast) + " points, got " + node.dump());
    std::vector<glm::vec2> points;
    for (const auto& point : node) points.push_back(Point(entry, field, point));
    return points;
}

std::vector<glm::vec2> ShapeOutline(const DataReader& layer) {
    std::vector<const char*> given;
    for (const char* name : {"circle", "ellipse", "rect", "capsule", "poly"})
        if (layer.Has(name)) given.push_back(name);
    // Catches both a layer with no shape and one with several, and makes front() below valid.
    if (given.size() != 1) layer.Fail("", std::string("expected exactly one shape of ") + kShapeNames);
    std::string shape = given.front();
    const nlohmann::json& node = layer.node()[shape];
    auto art = [](float value) { return value / kArtUnitsPerLook; };
    if (shape == "circle") {
        std::vector<float> n = Numbers(layer, shape, node, 3);
        // The single radius is used for both axes: [8, 12, 5] gives centre (0.08, 0.12) and radii
        // (0.05, 0.05).
        return engine::EllipseOutline(glm::vec2(art(n[0]), art(n[1])), glm::vec2(art(n[2])));
    }
    if (shape == "ellipse") {
        std::vector<float> n = Numbers(layer, shape, node, 4);
        // The turn is an angle in degrees, so it is not scaled like the lengths.
        return engine::EllipseOutline({art(n[0]), art(n[1])}, {art(n[2]), art(n[3])}, layer.Float("turn", 0));
    }
    if (shape == "rect") {
        std::vector<float> n = Numbers(layer, shape, node, 4);
        // Sorting each axis lets the two corners be given in any order: [10, -14, -10, -20] is the
        // same box as [-10, -20, 10, -14].
        return engine::RoundedRectOutline({art(std::min(n[0], n[2])), art(std::min(n[1], n[3]))},
                                          {art(std::max(n[0], n[2])), art(std::max(n[1], n[3]))},
                                          art(layer.Float("corner", 0)));
    }
    if (shape == "capsule") {
        std::vector<glm::vec2> ends = PointList(layer, shape, 2);
        // PointList sets only a minimum, so a third point has to be refused here.
        if (ends.size() != 2) layer.Fail(shape, "expected two points, got " + node.dump());
        // The ends are already in look units; only the width still needs scaling.
        return engine::CapsuleOutline(ends[0], ends[1], art(layer.FloatAbove("width", 0)));
    }
    return PointList(layer, shape, 3);
}

// Level n sets bit n - 1, so [2, 3] gives binary 110, and a repeated level changes nothing.
// Without the field all bits are set, but an empty list is an error, as the layer would never
// show.
unsigned LevelBits(const DataReader& layer) {
    if (!layer.Has("levels")) return ~0u;
    unsigned bits = 0;
    for (int level : layer.IntArray("levels")) {
        if (level < 1 || level > 3) layer.Fail("levels", "expected levels 1 to 3, got " + std::to_string(level));
        bits |= 1u << (level - 1);
    }
    if (!bits) layer.Fail("levels", "must name at least one level");
    return bits;
}

// A missing field and an empty list both give no names.
std::vector<std::string> Names(const DataReader& layer, const std::string& field) {
    std::vector<std::string> names;
    if (!layer.Has(field)) return names;
    const nlohmann::json& node = layer.node()[field];
    if (!node.is_array() || !std::all_of(node.begin(), node.end(), [](const auto& n) { return n.is_string(); }))
        layer.Fail(field, "expected a list of animation names, got " + node.dump());
    for (const auto& name : node) names.push_back(name.get<std::string>());
    return names;
}

engine::LookLayer ReadLayer(const DataReader& layer, float rimWidth) {
    engine::LookPart part = PartNamed(layer, "part", layer.String("part", "body"));
    // On a layer "rim" is a yes or no, while on the whole look it is a colour. A width of 0 stands
    // for no outline.
    bool rimmed = layer.Bool("rim", true);
    engine::LookLayer made = engine::MakeLayer(part, ColourField(layer, "color"), ShapeOutline(layer),
                                               rimmed ? rimWidth : 0);
    // An outline can have enough points and still yield no triangles, which shows only after
    // MakeLayer has run.
    if (made.triangles.empty()) layer.Fail("", "the shape encloses no area or crosses itself");
    made.levels = LevelBits(layer);
    made.shownIn = Names(layer, "shownIn");
    made.hiddenIn = Names(layer, "hiddenIn");
    return made;
}
}  // namespace

engine::SkeletonLook ReadLook(const DataReader& entry) {
    engine::SkeletonLook look;
    look.size = entry.Float("size");
    // Written as a negation so that NaN, for which every comparison is false, would be refused
    // too.
    if (!(look.size > 0)) entry.Fail("size", "expected more than 0, got " + Number(look.size));
    if (entry.Has("rim")) look.rimColor = ColourField(entry, "rim");
    float rimWidth = entry.Float("rimWidth", kDefaultRimWidth) / kArtUnitsPerLook;
    // The width is already scaled, so the message multiplies it back to show the number as written
    // in the file.
    if (rimWidth < 0) entry.Fail("rimWidth", "expected 0 or more, got " + Number(rimWidth * kArtUnitsPerLook));
    if (entry.Has("pivots")) {
        DataReader pivots = entry.Object("pivots");
        if (!pivots.node().is_object()) entry.Fail("pivots", "expected an object of part names to points");
        for (const auto& [name, point] : pivots.node().items()) {
            engine::LookPart part = PartNamed(pivots, name, name);
            // Parts that are not named keep the pivot that SkeletonLook starts with.
            look.pivots[static_cast<size_t>(part)] = Point(pivots, name, point);
        }
    }
    for (const auto& layer : entry.Array("layers")) look.layers.push_back(ReadLayer(layer, rimWidth));
    if (look.layers.empty()) entry.Fail("layers", "must hold at least one layer");
    // front() needs a layer, so the check for an empty list must stay above this line.
    look.keyColor = entry.Has("key") ? ColourField(entry, "key") : look.layers.front().color;
    return look;
}
