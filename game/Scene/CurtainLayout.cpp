#include "Scene/CurtainLayout.h"

#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Shadow.h"

using engine::Color;
using engine::GameObject;

namespace {

const Color kCurtain = Color::Rgb(0x5B47E0);
const Color kHalo = Color::Rgb(0x6C5AF0);
const Color kEdgeShade{0.05f, 0.03f, 0.2f, 0.35f};
const Color kGroundShade{0.05f, 0.03f, 0.2f, 0.3f};
const Color kCaption = palette::Light;

// The frame reaches this far past every edge of the screen, so its rounded outer corners lie off
// the screen and only the rounded opening shows.
constexpr float kOverhang = 60;
// The frame's sides at a multiplier of 1: a thin band just inside the screen.
constexpr float kBorder = kOverhang + 6;
constexpr float kCornerRadius = 60;
// Height over width of the opening's frame on a phone (1080x1920 with the overhang). The sides
// are thinner by this much than the top and the bottom, so the opening keeps the screen's shape as
// it grows from the middle, not a thin strip down the screen that widens later.
constexpr float kOpeningTallness = (1920 + 2 * kOverhang) / (1080 + 2 * kOverhang);

constexpr float kMascotPixelsPerUnit = 240;

}  // namespace

UILoading& BuildCurtain(GameObject& canvas, engine::SkeletonDataPtr mascot) {
    GameObject& root = MakeStretched(canvas, "Loading").gameObject();

    engine::Image& bg = *MakeStretched(root, "Curtain").gameObject().AddComponent<engine::Image>();
    bg.rectTransform().SetSizeDelta(glm::vec2(2 * kOverhang));
    bg.SetColor(kCurtain);
    bg.SetType(engine::ImageType::Sliced);
    bg.SetBorder({kBorder / kOpeningTallness, kBorder, kBorder / kOpeningTallness, kBorder});
    bg.SetFillCenter(false);
    bg.SetCornerRadius(kCornerRadius);  // takes every press while it runs
    // A soft shade the curtain's edge casts into the opening.
    bg.gameObject().AddComponentWith<engine::Shadow>([](engine::Shadow& shade) {
        shade.effectColor = kEdgeShade;
        shade.effectDistance = {0, -10};
        shade.softness = 28;
    });

    engine::RectTransform& character = MakeRect(root, "Mascot", {0, 0}, glm::vec2(400));
    MakeShape(character.gameObject(), "Halo", {0, 10}, glm::vec2(520), kHalo, 260);
    MakeShape(character.gameObject(), "Ground", {0, -190}, {300, 56}, kGroundShade, 28);
    GameObject& figure = MakeRect(character.gameObject(), "Figure", {0, 0}, glm::vec2(400)).gameObject();
    figure.AddComponentWith<engine::SkeletonGraphic>([&](engine::SkeletonGraphic& graphic) {
        graphic.skeletonData = mascot;
        graphic.pixelsPerUnit = kMascotPixelsPerUnit;
    });
    auto* handle = figure.AddComponent<SkeletonGraphicHandle>();
    MakeTitle(character.gameObject(), "Caption", "Loading...", {0, -290}, 64, kCaption, palette::Ink, 6);

    auto* curtain = root.AddComponentWith<UILoading>([&](UILoading& loading) {
        loading.bg = &bg;
        loading.rectCharacter = &character;
        loading.skeletonGraphic = handle;
    });
    root.SetActive(false);
    return *curtain;
}
