/*
 * Draws the power cards' icons from plain UI shapes and registers one template per picture. A
 * table pairs each template path with a drawing function; registration wraps that function in a
 * builder that first sizes the root and then lets it add its shapes as children. The drawing
 * functions share a few helpers for discs, bars and masked shapes. Later children cover earlier
 * ones, so the order of calls inside a picture is its layering, from back to front.
 */
#include "Scene/PowerCardIcons.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "Scripts/Common/UIEffect/UIShapeMask.h"
#include "engine/core/GameObject.h"

using engine::Color;
using engine::GameObject;
using engine::LookShape;

namespace {

const Color kSteel = Color::Rgb(0xDCE6F2);
const Color kSteelShadow = Color::Rgb(0x9FB0C8);
const Color kLeather = Color::Rgb(0x9A5B2E);
const Color kShield = Color::Rgb(0x2F7FD1);
const Color kBin = Color::Rgb(0x4CC36B);
const Color kBinDeep = Color::Rgb(0x2F8F4A);
const Color kUpgrade = palette::Level2;
const Color kUpgradeDeep = Color::Rgb(0x7E55D6);

// Sets the rotation about the z axis outright instead of adding to it, so a second call replaces
// the first. Positive degrees turn counter-clockwise.
void Turn(engine::Image& image, float degrees) {
    image.transform().SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

engine::Image& Disc(GameObject& parent, glm::vec2 at, float diameter, Color color) {
    return MakeShape(parent, "Disc", at, glm::vec2(diameter), color, diameter / 2);
}

// A rounded bar turned by degrees (counter-clockwise) around its centre.
engine::Image& Bar(GameObject& parent, glm::vec2 at, glm::vec2 size, Color color, float degrees = 0) {
    // Half the shorter side as radius gives fully round ends: a 34 x 124 bar gets 17. Callers that
    // want squarer ends set a smaller radius on the returned image.
    engine::Image& bar = MakeShape(parent, "Bar", at, size, color, std::min(size.x, size.y) / 2);
    Turn(bar, degrees);
    return bar;
}

engine::Image& Shape(GameObject& parent, LookShape shape, glm::vec2 at, glm::vec2 size, Color color,
                     float degrees = 0) {
    // The rectangle keeps square corners because the mask component gives it its outline.
    engine::Image& image = MakeShape(parent, "Shape", at, size, color, 0);
    image.gameObject().AddComponentWith<UIShapeMask>([&](UIShapeMask& mask) { mask.shape = shape; });
    Turn(image, degrees);
    return image;
}

// A target: rings around a bull's eye.
void CritRate(GameObject& icon) {
    // Largest first, since each disc covers the middle of the one before. Diameters 160, 120, 80
    // and 40 leave visible rings 20 units wide.
    Disc(icon, {0, 0}, 160, palette::Danger);
    Disc(icon, {0, 0}, 120, palette::Light);
    Disc(icon, {0, 0}, 80, palette::Danger);
    Disc(icon, {0, 0}, 40, palette::Light);
}

// A burst with a spark in it.
void CritDamage(GameObject& icon) {
    Shape(icon, LookShape::Star, {0, -4}, glm::vec2(176), palette::CriticalText);
    Shape(icon, LookShape::Star, {0, -4}, glm::vec2(104), palette::Power);
    Disc(icon, {0, -2}, 30, palette::PowerHot);
}

// A sword pointing up and to the right.
void Damage(GameObject& icon) {
    // The sword is drawn upright inside its own holder, and the holder is turned 45 degrees
    // clockwise. The coordinates below are therefore those of an upright sword, with y running
    // along the blade.
    GameObject& sword = MakeRect(icon, "Sword", {0, 0}, glm::vec2(kIconSize)).gameObject();
    sword.transform().SetLocalRotation(glm::angleAxis(glm::radians(-45.0f), glm::vec3(0, 0, 1)));
    Bar(sword, {0, 22}, {34, 124}, kSteel).SetCornerRadius(6);
    Bar(sword, {6, 22}, {10, 116}, kSteelShadow).SetCornerRadius(3);
    // The tip's box spans y 79 to 109 while the blade ends at 22 + 62 = 84, so the two overlap by
    // 5 and no gap shows between them.
    Shape(sword, LookShape::Triangle, {0, 94}, {34, 30}, kSteel);
    Bar(sword, {0, -44}, {92, 22}, palette::PowerDeep);
    Bar(sword, {0, -66}, {20, 34}, kLeather).SetCornerRadius(4);
    Disc(sword, {0, -88}, 28, palette::PowerDeep);
}

// A gold coin with a star stamped on it.
void Coin(GameObject& icon) {
    // The same size as the gold disc above it but 10 units lower, so a dark crescent remains
    // visible as the coin's thickness.
    Disc(icon, {0, -6}, 150, palette::PowerDeep);
    Disc(icon, {0, 4}, 150, palette::Power);
    Disc(icon, {0, 4}, 112, palette::PowerDeep);
    Disc(icon, {0, 4}, 100, palette::Power);
    Shape(icon, LookShape::Star, {0, 2}, glm::vec2(70), palette::PowerPale);
}

// A shield with a pale boss.
void Miss(GameObject& icon) {
    // The half turn puts the pentagon's point at the bottom. All three layers need the same angle
    // to stay parallel.
    Shape(icon, LookShape::Pentagon, {0, 0}, {156, 170}, kShield, 180);
    Shape(icon, LookShape::Pentagon, {0, 4}, {116, 126}, palette::Level1, 180);
    Shape(icon, LookShape::Pentagon, {0, 8}, {52, 56}, palette::Light, 180);
}

// A bin with its lid.
void Bin(GameObject& icon) {
    MakeShape(icon, "Body", {0, -22}, {104, 118}, kBin, 16);
    for (float x : {-28.0f, 0.0f, 28.0f}) Bar(icon, {x, -22}, {14, 80}, kBinDeep);
    Bar(icon, {0, 50}, {132, 22}, kBinDeep);
    Bar(icon, {0, 66}, {44, 18}, kBinDeep);
}

// A power ball racing along, streaks behind it.
void Electric(GameObject& icon) {
    for (float y : {30.0f, 0.0f, -30.0f}) {
        // The exact comparison holds because y comes straight from the literals in the loop.
        float length = y == 0 ? 84.0f : 60.0f;
        // Adding half the length keeps all left ends at x = -78: the middle streak runs to 6, the
        // outer ones to -18. The ball's left edge is at 30 - 56 = -26, so drawn afterwards it
        // covers the middle streak's end.
        Bar(icon, {-78 + length / 2, y}, {length, 14}, palette::PowerDeep);
    }
    Disc(icon, {30, 0}, 112, palette::PowerPale);
    Disc(icon, {30, 0}, 84, palette::Power);
    Disc(icon, {22, 8}, 36, palette::PowerHot);
}

// Two bullets side by side.
void DoubleShot(GameObject& icon) {
    for (float x : {-30.0f, 30.0f}) {
        // Staggers the pair by 16 units, the left one lower. Every part below is placed from this
        // x and y, so a bullet moves as a whole.
        float y = x < 0 ? -8.0f : 8.0f;
        Bar(icon, {x, y + 12}, {44, 112}, palette::Power);
        Bar(icon, {x + 8, y + 14}, {10, 84}, palette::PowerPale);
        MakeShape(icon, "Case", {x, y - 46}, {50, 34}, palette::PowerDeep, 6);
    }
}

// A stopwatch.
void Stopwatch(GameObject& icon) {
    MakeShape(icon, "Crown", {0, 74}, {36, 26}, palette::Ink, 6);
    Disc(icon, {0, -8}, 150, palette::Ink);
    Disc(icon, {0, -8}, 118, palette::Light);
    Bar(icon, {0, 14}, {14, 56}, palette::Danger);
    Bar(icon, {14, -2}, {12, 40}, palette::Ink, 60);
    Disc(icon, {0, -8}, 20, palette::Ink);
}

// Two chevrons pointing up.
void Upgrade(GameObject& icon) {
    for (float y : {34.0f, -30.0f})
        for (float side : {-1.0f, 1.0f}) {
            // The upper chevron, at y = 34, gets the lighter colour and the lower one the deeper.
            Color color = y > 0 ? kUpgrade : kUpgradeDeep;
            // The left bar (side -1) sits at x = -30 and turns 45 degrees clockwise, the right one
            // mirrors it, so their upper ends lean inwards and cross near x = 0 as a peak.
            // Swapping the sign of the angle would point the chevron down.
            Bar(icon, {side * 30, y - 4}, {34, 104}, color, side * 45);
        }
}

struct Icon {
    const char* path;
    void (*draw)(GameObject&);
};

// The paths are lookup keys, so they have to match the catalogue's icon names exactly. A new
// picture needs a drawing function and a row here.
constexpr Icon kIcons[] = {
    {"PowerCards/IncreaseCritRate", CritRate},      {"PowerCards/IncreaseCritDamage", CritDamage},
    {"PowerCards/IncreaseDamage", Damage},          {"PowerCards/BounsCoin", Coin},
    {"PowerCards/IncreaseMiss", Miss},              {"PowerCards/RecyclingBin", Bin},
    {"PowerCards/IncreaseSpeedEletric", Electric},  {"PowerCards/IncreaseDoubleShoot", DoubleShot},
    {"PowerCards/BuffGun", Stopwatch},              {"PowerCards/RandomUpgradeGun", Upgrade},
};

}  // namespace

void RegisterPowerCardIcons(engine::Resources& resources) {
    for (const Icon& icon : kIcons)
        resources.Register(icon.path, [draw = icon.draw](GameObject& root) {
            // The root gets its rectangle before the picture is drawn, because the shapes are
            // placed as its children.
            root.AddComponent<engine::RectTransform>()->SetSizeDelta(glm::vec2(kIconSize));
            draw(root);
        });
}
