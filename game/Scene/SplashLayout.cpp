/*
 * Builds the loading screen as a tree of shapes and labels under the canvas, and hands its moving
 * parts to UISplashLoading. BuildSplash makes a root covering the canvas, then adds the bubbles,
 * the logo, the titles and the progress bar in that order, so later pieces lie over earlier ones.
 * The bar's fill, its marker and the percent label start at zero, and the component created last
 * receives pointers to them. All the other shapes are fixed decoration that nothing refers to
 * afterwards.
 */
#include "Scene/SplashLayout.h"

#include "Scene/Palette.h"
#include "Scene/UiParts.h"

using engine::Color;
using engine::GameObject;
using engine::Image;

namespace {

const Color kSky = Color::Rgb(0x1B2A4A);
const Color kBubble = Color::Rgb(0x223560);
const Color kSubtitle = Color::Rgb(0xA9B8D6);
const Color kTitleShadow = Color::Rgb(0x9A5A06);
const Color kTrack = Color::Rgb(0x0E1422);
const Color kTrackRim = Color::Rgb(0x3B4E7A);
const Color kBarEmpty = Color::Rgb(0x26324F);

// The logo's side follows from these two: 3 * 150 + 2 * 18 = 486 units, with tile centres 168
// apart.
constexpr float kTile = 150;
constexpr float kTileGap = 18;
constexpr float kBarHeight = 44;

// Big soft circles behind everything, partly off the screen.
void AddBubbles(GameObject& root) {
    struct Bubble {
        glm::vec2 anchor, position;
        float size;
    };
    // Each anchor names a corner of the screen and each position is an offset from it, so the
    // circles keep to their corners on any screen shape. The first sits 40 right of and 260 below
    // the top left corner with a radius of 310, so it runs 270 past the left edge and 50 past the
    // top.
    for (const Bubble& b : {Bubble{{0, 1}, {40, -260}, 620}, Bubble{{1, 0}, {-20, 300}, 760},
                            Bubble{{1, 1}, {-60, -720}, 260}, Bubble{{0, 0}, {150, 760}, 200}}) {
        Image& bubble = MakeShape(root, "Bubble", {0, 0}, glm::vec2(b.size), kBubble, b.size / 2);
        bubble.rectTransform().SetAnchors(b.anchor, b.anchor);
        // Set after the anchors, because the offset is measured from them; the {0, 0} given to
        // MakeShape was relative to the centre.
        bubble.rectTransform().SetAnchoredPosition(b.position);
    }
}

// Three by three tiles with a power line through the middle row and a ball on the centre tile.
void AddLogo(GameObject& root) {
    GameObject& logo = MakeRect(root, "Logo", {0, 420}, glm::vec2(3 * kTile + 2 * kTileGap)).gameObject();
    float step = kTile + kTileGap;
    // Counting from -1 to 1 centres the grid on the logo: the tiles land at -168, 0 and 168 on
    // both axes.
    for (int row = -1; row <= 1; ++row)
        for (int column = -1; column <= 1; ++column) {
            glm::vec2 at(column * step, row * step);
            // Made before its tile and 10 units lower, so only a strip along the bottom stays
            // visible, like the tile's thickness.
            MakeShape(logo, "Tile Rim", at - glm::vec2(0, 10), glm::vec2(kTile), palette::TileRim, 30);
            MakeShape(logo, "Tile", at, glm::vec2(kTile), palette::Tile, 30);
        }
    // 486 - 40 = 446 long, so the line stops 20 units short of the grid at both ends; the radius
    // of 13 is half its height and rounds them fully.
    MakeShape(logo, "Power Line", {0, 0}, {3 * kTile + 2 * kTileGap - 40, 26}, palette::Power, 13);
    MakeShape(logo, "Ball Glow", {0, 0}, glm::vec2(116), palette::PowerPale, 58);
    MakeShape(logo, "Ball", {0, 0}, glm::vec2(84), palette::Power, 42);
    MakeShape(logo, "Ball Core", {-8, 8}, glm::vec2(36), palette::PowerHot, 18);
}

}  // namespace

UISplashLoading& BuildSplash(GameObject& canvas) {
    GameObject& root = MakeStretched(canvas, "SplashLoading").gameObject();
    // Takes every press while the game starts.
    root.AddComponent<Image>()->SetColor(kSky);
    AddBubbles(root);
    AddLogo(root);
    MakeTitle(root, "Title", "GRIDCHARGE", {0, 40}, 132, palette::Power, kTitleShadow, 12);
    MakeTitle(root, "Subtitle", "Merge \xC2\xB7 Charge \xC2\xB7 Defend", {0, -80}, 54, kSubtitle);

    // The length is UISplashLoading's own constant, so the drawn bar and the component that gets
    // the marker share one value.
    float barLength = UISplashLoading::kBarLength;
    // Track, inside and bar are nested around one centre. The inside is 16 units smaller than the
    // track both ways, which leaves an even rim of 8 on every side.
    Image& track = MakeShape(root, "Bar Track", {0, -560}, {barLength + 56, kBarHeight + 44}, kTrackRim, 44);
    MakeShape(track.gameObject(), "Bar Inside", {0, 0}, {barLength + 40, kBarHeight + 28}, kTrack, 36);
    Image& bar = MakeShape(track.gameObject(), "Bar", {0, 0}, {barLength, kBarHeight}, kBarEmpty, kBarHeight / 2);
    Image& fill = MakeShape(bar.gameObject(), "Fill", {0, 0}, {barLength, kBarHeight}, palette::Power, kBarHeight / 2);
    // The fill keeps its full size and is revealed from one side by its amount, so the rounded
    // shape is not squeezed at low progress.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0);

    // The marker runs from the bar's left end (x 0) to its right end.
    engine::RectTransform& marker = MakeRect(bar.gameObject(), "Marker", {0, 0}, glm::vec2(96));
    marker.SetAnchors({0, 0.5f}, {0, 0.5f});
    marker.SetAnchoredPosition({0, 0});
    // The marker is a later child of the bar than the fill, so its ball lies over the fill's
    // leading edge.
    MakeShape(marker.gameObject(), "Glow", {0, 0}, glm::vec2(96), palette::PowerPale, 48);
    MakeShape(marker.gameObject(), "Ball", {0, 0}, glm::vec2(70), palette::PowerDeep, 35);
    MakeShape(marker.gameObject(), "Core", {-6, 6}, glm::vec2(34), palette::PowerHot, 17);

    engine::Text& percent = MakeTitle(root, "Percent", "0%", {0, -670}, 56, palette::Light);
    MakeTitle(root, "Caption", "Charging up...", {0, -450}, 48, kSubtitle);

    return *root.AddComponentWith<UISplashLoading>([&](UISplashLoading& splash) {
        splash.fillImg = &fill;
        splash.rect = &marker;
        splash.percentext = &percent;
    });
}
