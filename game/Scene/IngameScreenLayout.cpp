/*
 * Registers a template whose builder assembles the in-game screen under a given root. BuildScreen
 * makes the parts first: the helpers parent their pieces under the root and return references to
 * them. It adds UIIngameScreen last and hands it those references, since the component's fields
 * point at parts that must already exist. The pieces are anchored to the edge or corner they
 * belong to and offset from there in layout units, so they keep their distance from the screen's
 * borders when its size changes.
 */
#include "Scene/IngameScreenLayout.h"

#include <string>

#include "Scene/CardLayout.h"
#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "Scripts/UI/Base/ButtonScaler.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Screen/UICardPanel.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "Scripts/UI/Screen/UITrashCan.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Widgets.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {

const Color kStrip = Color::Rgb(0x0E1422, 0.92f);
const Color kExpTrack = palette::PlateRim;
const Color kExpFill = Color::Rgb(0x8CE66B);
const Color kFight = Color::Rgb(0xFF7A3D);
const Color kRefresh = engine::widgets::style::kSecondary;
const Color kPowerUp = Color::Rgb(0x9B6BFF);
const Color kTrash = Color::Rgb(0xD94C5A);
const Color kPause = Color::Rgb(0x3FA2F7);

// ---- Top: a dark strip with the gold, the wave counter, the enemies left and pause, and the
// experience bar along its lower edge; all within 54 units of the top, above the highest health
// bar of any board (a 6 x 6 board between waves on a tablet leaves 55).
constexpr float kStripHeight = 46;
constexpr float kStripFontSize = 38;
constexpr float kStripMargin = 14;
constexpr float kExpHeight = 8;
// With the 4-unit lip set in BuildPauseButton it takes 42 of the strip's 46 units, so there is
// little room to enlarge it without raising kStripHeight.
constexpr float kPauseSize = 38;

// ---- Bottom: the buttons on the bottom edge, the card row and the trash can above them.
constexpr float kSideGap = 24;  // from the screen's sides
// The buttons end 190 units above the bottom edge (30 + 160). The card row takes its height from
// UIIngameScreen::kCardRowUpY, not from these, so a taller button needs that value checked too.
constexpr float kButtonBottom = 30;
constexpr float kButtonHeight = 160;
constexpr glm::vec2 kSideButtonSize{230, kButtonHeight};
// On the 1080-unit reference width the side buttons end 254 from either edge (24 + 230) and this
// one starts at 340, leaving 86 between neighbours.
constexpr glm::vec2 kFightSize{400, kButtonHeight};
constexpr float kCardGap = 24;
// The row's rectangle rises from its anchored y; the cards stand in its middle.
constexpr glm::vec2 kCardRowSize{3 * kCardWidth + 2 * kCardGap, kCardHeight + 40};
constexpr glm::vec2 kTrashSize{150, kCardHeight};
// The row is 40 taller than a card and centres it, so a card stands 20 above the row's bottom. The
// same 20 here, with the can as tall as a card, lines the two up.
constexpr float kTrashBottom = UIIngameScreen::kCardRowUpY + 20;

// The victory burst, over the middle of the screen.
constexpr float kWinBurstY = 200;

// Fixes a rectangle to one point of its parent by using that point as both anchor and pivot, so
// the position is the gap between the two matching corners. With corner {1, 0} and position {-24,
// 30}, the right edge stays 24 from the parent's right and the bottom 30 above its bottom. The
// size is left alone; callers set it themselves.
RectTransform& Pin(RectTransform& rect, glm::vec2 corner, glm::vec2 position) {
    rect.SetAnchors(corner, corner);
    rect.SetPivot(corner);
    rect.SetAnchoredPosition(position);
    return rect;
}

// A group in the strip, as tall as it, centred x units from one of its points (anchorX: 0 the
// left end, 0.5 the middle, 1 the right end).
RectTransform& InStrip(GameObject& strip, const char* name, float anchorX, float x, float width) {
    RectTransform& rect = MakeRect(strip, name, {0, 0}, {width, kStripHeight});
    rect.SetAnchors({anchorX, 0.5f}, {anchorX, 0.5f});
    rect.SetAnchoredPosition({x, 0});
    return rect;
}

// Starts empty, since the text is written later through the pointer kept in TopBar. Wrapping is
// off so that a long number stays on one line: the strip has height for no second one.
engine::Text& StripLabel(GameObject& parent, float x, float width, engine::TextAnchor alignment) {
    engine::Text& label = engine::widgets::MakeLabel(parent, "Text", "", kStripFontSize, palette::Light);
    label.rectTransform().SetSizeDelta({width, kStripHeight});
    label.rectTransform().SetAnchoredPosition({x, 0});
    label.SetAlignment(alignment);
    label.SetWrap(false);
    return label;
}

// Carries the parts that UIIngameScreen needs from BuildTopBar to BuildScreen. The pointers refer
// to components in the screen's own tree and are valid as long as that tree is.
struct TopBar {
    engine::Text* gold;
    engine::Text* wave;
    engine::Text* enemies;
    engine::Button* pause;
    engine::Image* expFill;
};

engine::Button& BuildPauseButton(GameObject& strip) {
    engine::Button& button = engine::widgets::MakeButton(strip, "PauseButton", "", kPause);
    RectTransform& rect = *button.gameObject().GetComponent<RectTransform>();
    rect.SetSizeDelta(glm::vec2(kPauseSize));
    // Raised by 2 to balance the lip below: the face spans 21 above to 17 below the strip's
    // middle, and the 4-unit lip brings the lower end to 21 as well.
    Pin(rect, {1, 0.5f}, {-kStripMargin, 2});
    button.gameObject().GetComponent<engine::Image>()->SetCornerRadius(10);
    button.gameObject().GetComponent<engine::Shadow>()->effectDistance = {0, -4};
    // The pause sign is two shapes rather than a character, which is why the button's caption is
    // empty. The bars are 7 wide and centred 6 either side, so 5 units stay clear between them.
    for (float x : {-6.0f, 6.0f}) MakeShape(button.gameObject(), "Bar", {x, 0}, {7, 18}, palette::Light, 2.5f);
    button.gameObject().AddComponent<ButtonScaler>();
    return button;
}

// Stretched over the screen's width, height tall, its top edge offset below the screen's.
engine::Image& AcrossTheTop(GameObject& root, const char* name, float offset, float height, Color color) {
    engine::Image& image = MakeShape(root, name, {0, 0}, {0, height}, color, 0);
    RectTransform& rect = image.rectTransform();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    // The anchors already span the parent's width, so the size's x is an addition to that width
    // and 0 means exactly as wide as the screen. The y anchors coincide, which makes height the
    // plain height.
    rect.SetSizeDelta({0, height});
    rect.SetAnchoredPosition({0, -offset});
    return image;
}

TopBar BuildTopBar(GameObject& root, const SkeletonCatalogue& skeletons) {
    engine::Image& strip = AcrossTheTop(root, "TopBar", 0, kStripHeight, kStrip);
    strip.raycastTarget = true;  // no press through it reaches the board
    GameObject& bar = strip.gameObject();

    // Centred at 114 and 200 wide, the group spans 14 to 214 from the left end, so it begins at
    // the margin. The coin, 32 wide at -84, touches that left edge.
    GameObject& gold = InStrip(bar, "Gold", 0, kStripMargin + 100, 200).gameObject();
    MakeCoin(gold, "Coin", {-84, 1}, 32);
    engine::Text& goldText = StripLabel(gold, 22, 150, engine::TextAnchor::MiddleLeft);

    GameObject& wave = InStrip(bar, "Wave", 0.5f, 0, 260).gameObject();
    engine::Text& waveText = StripLabel(wave, 0, 260, engine::TextAnchor::MiddleCenter);

    // Counted inwards from the right end: margin 14, pause button 38, a gap of 24, then half the
    // group's own width, 60. The centre lands at -136 and the group's right edge at -76, 24 clear
    // of the pause button. A change of the width 120 must change the 60 with it.
    GameObject& enemies = InStrip(bar, "Enemies", 1, -kStripMargin - kPauseSize - 24 - 60, 120).gameObject();
    GameObject& icon = MakeRect(enemies, "Enemy", {-42, 2}, glm::vec2(32)).gameObject();
    icon.AddComponentWith<engine::SkeletonGraphic>([&](engine::SkeletonGraphic& graphic) {
        graphic.skeletonData = skeletons.Find("Enemy_1");
        graphic.pixelsPerUnit = 50;  // its look, 0.7 units, about 35 layout units across
    });
    engine::Text& enemyText = StripLabel(enemies, 18, 84, engine::TextAnchor::MiddleLeft);

    engine::Image& track = AcrossTheTop(root, "ExpBar", kStripHeight, kExpHeight, kExpTrack);
    engine::Image& fill = MakeShape(track.gameObject(), "Fill", {0, 0}, {0, 0}, kExpFill, 0);
    fill.rectTransform().StretchToParent();
    // The fill always covers the whole track; progress is shown by the share of it that is drawn,
    // from 0 for none to 1 for all. It starts at 0 and is later driven through expFillImage.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    fill.SetFillAmount(0);

    return {&goldText, &waveText, &enemyText, &BuildPauseButton(bar), &fill};
}

// A bottom button with its caption, and a price under it when it costs gold.
engine::Button& BuildButton(GameObject& root, const char* name, const char* caption, Color face, glm::vec2 corner,
                            glm::vec2 position, glm::vec2 size, int price) {
    engine::Button& button = engine::widgets::MakeButton(root, name, caption, face);
    RectTransform& rect = *button.gameObject().GetComponent<RectTransform>();
    rect.SetSizeDelta(size);
    Pin(rect, corner, position);
    button.gameObject().AddComponent<ButtonScaler>();
    // Looked up before the price's label is added below, while the caption is the one text under
    // the button.
    auto* label = button.gameObject().GetComponentInChildren<engine::Text>();
    // A price of 0 means the button has no cost: the caption stays centred and large, and no price
    // pill is made.
    if (price == 0) {
        label->SetFontSize(64);
        return button;
    }
    // The caption shrinks and moves up to leave the lower half to the pill, which is centred 34
    // below the middle.
    label->SetFontSize(36);
    label->rectTransform().SetAnchoredPosition({0, 30});
    engine::Image& pill = MakeShape(button.gameObject(), "Price", {0, -34}, {170, 52},
                                    Color::Rgb(0x0E1422, 0.35f), 26);
    MakeCoin(pill.gameObject(), "Coin", {-56, 0}, 36);
    // The number is written once, when the screen is built. It comes from the same UIIngameScreen
    // constants that BuildScreen passes in, and no pointer to this label is kept for later
    // changes.
    engine::Text& cost = engine::widgets::MakeLabel(pill.gameObject(), "Text", std::to_string(price), 38,
                                                    palette::Light);
    cost.rectTransform().SetSizeDelta({110, 52});
    cost.rectTransform().SetAnchoredPosition({18, 0});
    return button;
}

// Builds the can as one rounded plate with the drawing, caption and price as children, placed from
// the plate's centre. UITrashCan sits on the plate itself and receives its rectangle, the price
// holder and the price text.
UITrashCan& BuildTrashCan(GameObject& root) {
    engine::Image& can = MakeShape(root, "TrashCan", {0, 0}, kTrashSize, kTrash, 28);
    can.raycastTarget = true;
    RectTransform& rect = Pin(can.rectTransform(), {1, 0}, {-kSideGap, kTrashBottom});
    can.gameObject().AddComponentWith<engine::Shadow>([](engine::Shadow& lip) {
        lip.effectColor = engine::widgets::style::LipOf(kTrash);
        lip.effectDistance = {0, -engine::widgets::style::kLip};
    });

    // The bin: a lid with its handle over a body with three slots.
    GameObject& bin = can.gameObject();
    MakeShape(bin, "Handle", {0, 94}, {34, 14}, palette::Light, 5);
    MakeShape(bin, "Lid", {0, 80}, {96, 16}, palette::Light, 6);
    engine::Image& body = MakeShape(bin, "Body", {0, 26}, {76, 82}, palette::Light, 10);
    // Painted in the plate's own colour, so the slots look cut through the pale body.
    for (float x : {-20.0f, 0.0f, 20.0f}) MakeShape(body.gameObject(), "Slot", {x, 0}, {8, 56}, kTrash, 4);
    MakeTitle(bin, "Caption", "SELL", {0, -40}, 36, palette::Light);

    // Shown while a lifted piece may be sold.
    engine::Image& holder = MakeShape(bin, "Price", {0, -94}, {128, 46}, palette::Power, 23);
    MakeCoin(holder.gameObject(), "Coin", {-38, 0}, 34);
    engine::Text& price = engine::widgets::MakeLabel(holder.gameObject(), "Text", "", 36, palette::Ink);
    price.rectTransform().SetSizeDelta({80, 50});
    price.rectTransform().SetAnchoredPosition({18, 0});
    // Hidden from the start; UITrashCan gets the holder, so coin and number appear and vanish
    // together.
    holder.gameObject().SetActive(false);

    return *bin.AddComponentWith<UITrashCan>([&](UITrashCan& trash) {
        trash.rectTransform = &rect;
        trash.textHolder = &holder.gameObject();
        trash.text = &price;
    });
}

// Makes an empty row: no card is created here, only the template and the spacing that UICardPanel
// needs to lay cards out.
UICardPanel& BuildCardRow(GameObject& root, const engine::Resources& resources) {
    RectTransform& row = MakeRect(root, "CardPanel", {0, 0}, kCardRowSize);
    Pin(row, {0.5f, 0}, {0, UIIngameScreen::kCardRowUpY});
    return *row.gameObject().AddComponentWith<UICardPanel>([&](UICardPanel& panel) {
        // One rectangle serves both as the panel's own and as the parent of its cards, so moving
        // the row carries the cards along.
        panel.rectTransform = &row;
        panel.cardHolder = &row;
        // Looked up when the screen is built, so the card template has to be registered by then.
        panel.cardDisplayElement = resources.Load(kCardTemplate);
        // From the centre of one card to the centre of the next, hence a card's width plus the
        // gap.
        panel.cardSpacing = kCardWidth + kCardGap;
    });
}

engine::ParticleEffect& BuildWinBurst(GameObject& root) {
    GameObject& burst = MakeRect(root, "WinBurst", {0, kWinBurstY}, {10, 10}).gameObject();
    return *burst.AddComponentWith<engine::ParticleEffect>([](engine::ParticleEffect& fx) {
        // The effect must wait for a victory; it is started through the screen's fxWin rather than
        // by its creation.
        fx.playOnAwake = false;
        fx.startLifetime = 1.4f;
        fx.color = palette::Power;
        fx.startSize = 70;
        fx.radius = 420;
        fx.count = 14;
    });
}

// Siblings made later are drawn over earlier ones, so the order of these calls is also the drawing
// order: the burst, built last, covers the bars and buttons.
void BuildScreen(GameObject& root, const engine::Resources& resources, const SkeletonCatalogue& skeletons) {
    root.AddComponent<RectTransform>()->StretchToParent();
    TopBar top = BuildTopBar(root, skeletons);
    UICardPanel& cards = BuildCardRow(root, resources);
    UITrashCan& trash = BuildTrashCan(root);
    engine::Button& refresh = BuildButton(root, "RefreshButton", "REFRESH", kRefresh, {0, 0},
                                          {kSideGap, kButtonBottom}, kSideButtonSize, UIIngameScreen::kRefreshPrice);
    engine::Button& fight =
        BuildButton(root, "FightButton", "FIGHT", kFight, {0.5f, 0}, {0, kButtonBottom}, kFightSize, 0);
    engine::Button& power = BuildButton(root, "PowerButton", "POWER UP", kPowerUp, {1, 0}, {-kSideGap, kButtonBottom},
                                        kSideButtonSize, UIIngameScreen::kPowerUpPrice);
    engine::ParticleEffect& win = BuildWinBurst(root);

    root.AddComponentWith<UIIngameScreen>([&](UIIngameScreen& screen) {
        screen.isCache = true;  // kept from level to level
        screen.cardPanel = &cards;
        screen.goldText = top.gold;
        screen.waveText = top.wave;
        screen.enemyCountText = top.enemies;
        screen.fightButton = &fight;
        screen.refreshButton = &refresh;
        screen.powerButton = &power;
        screen.expFillImage = top.expFill;
        screen.pauseButton = top.pause;
        screen.fxWin = &win;
        screen.trashCan = &trash;
    });
}

}  // namespace

void RegisterIngameScreenTemplate(engine::Resources& resources, const SkeletonCatalogue& skeletons) {
    RegisterCardTemplate(resources, skeletons);
    // The builder keeps references to both arguments and uses them whenever a screen is made, so
    // resources too must outlive the registration, not just this call.
    resources.Register(std::string(UIManager::kScreenFolder) + ViewName<UIIngameScreen>(),
                       [&resources, &skeletons](GameObject& root) { BuildScreen(root, resources, skeletons); });
}
