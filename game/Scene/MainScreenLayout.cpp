/*
 * Registers two templates: a button for one hero, and the team screen that uses it. The screen's
 * builder makes the five slots directly but leaves the hero holder empty, passing UIMainScreen the
 * button template with the row length and spacing to fill it. Slots and hero buttons are built
 * with the parts for all their states stacked on top of each other, and their components get
 * pointers to those parts to show or hide. Positions are measured from the centre of the parent,
 * with y growing upwards.
 */
#include "Scene/MainScreenLayout.h"

#include <array>
#include <string>

#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "Scripts/UI/Base/ButtonScaler.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Screen/UIMainScreen.h"
#include "Scripts/UI/Screen/UISelectCharacterButton.h"
#include "Scripts/UI/Screen/UITeamSlot.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Widgets.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
namespace style = engine::widgets::style;

namespace {

const Color kCardFace = style::kPanel;
const Color kCardLip = Color::Rgb(0xAFBBD3);
const Color kSpotlight = Color::Rgb(0xE3EEFF);
const Color kSlotFace = palette::Playground;
const Color kLockShade = Color::Rgb(0x0E1422, 0.84f);
const Color kChosen = style::kPrimary;
const Color kRemove = palette::Danger;
const Color kHeading = Color::Rgb(0xB8C4DE);

constexpr float kRadius = 28;
constexpr float kPanelWidth = 1020;

constexpr float kTitleY = 850;

// The team: five slots in a row on their panel.
constexpr std::array<int, 5> kSlotUnlockLevels{1, 1, 3, 8, 10};
constexpr glm::vec2 kTeamPanelCentre{0, 565};
constexpr glm::vec2 kTeamPanelSize{kPanelWidth, 420};
constexpr glm::vec2 kSlotSize{180, 250};
// Leaves 16 between slots 180 wide. Five of them take 4 * 196 + 180 = 964, inside the panel's
// 1020.
constexpr float kSlotSpacing = 196;
// Measured from the screen's centre, like the panel's; BuildSlot subtracts the panel's y, so the
// slots sit 30 below the panel's middle, clear of the heading.
constexpr float kSlotY = 535;
// The hero's look (0.8 units) about 140 layout units tall.
constexpr float kSlotPixelsPerUnit = 175;

// The heroes: rows of five buttons on the holder, from its top down.
constexpr glm::vec2 kHeroPanelCentre{0, -20};
constexpr glm::vec2 kHeroPanelSize{kPanelWidth, 640};
constexpr glm::vec2 kHolderCentre{0, -60};
// Room for two rows of hero buttons: 246 + 220 = 466 of the 500. Five in a row take 964 of the
// 980.
constexpr glm::vec2 kHolderSize{kPanelWidth - 40, 500};
constexpr int kButtonsPerRow = 5;
constexpr glm::vec2 kButtonSize{180, 220};
constexpr glm::vec2 kButtonSpacing{196, 246};
constexpr float kIconSize = 156;
// At 0.8 units a hero comes out 128 tall, within the 156 of its icon.
constexpr float kHeroPixelsPerUnit = 160;

constexpr float kHintY = -410;
constexpr glm::vec2 kPlayCentre{0, -690};
constexpr glm::vec2 kPlaySize{600, 210};

// A layer over the whole parent with the same corner radius as the cards, so that nothing of what
// lies beneath shows at the corners.
GameObject& Covering(GameObject& parent, const char* name, Color color) {
    engine::Image& image = MakeShape(parent, name, {0, 0}, {0, 0}, color, kRadius);
    image.rectTransform().StretchToParent();
    return image.gameObject();
}

void AddLip(GameObject& object, Color color) {
    object.AddComponentWith<engine::Shadow>([&](engine::Shadow& lip) {
        lip.effectColor = color;
        lip.effectDistance = {0, -style::kLip};
    });
}

// A rounded frame of this width along the edge of its parent.
void AddFrame(GameObject& parent, const char* name, Color color, float width) {
    engine::Image& frame = MakeShape(parent, name, {0, 0}, {0, 0}, color, kRadius + width / 2);
    frame.rectTransform().StretchToParent();
    // Once stretched, the size is what is added to the parent's, so the frame reaches half its
    // width beyond each side and its line runs centred on the edge. For a width of 6 that is 3
    // outside and 3 inside, and the radius grows by the same 3 to follow the corner.
    frame.rectTransform().SetSizeDelta(glm::vec2(width));
    frame.SetType(engine::ImageType::Sliced);
    frame.SetBorder(glm::vec4(width));
    // With the centre left out, just the border is drawn and the parent's content stays visible.
    frame.SetFillCenter(false);
}

// A padlock centred at the position: the shackle's arch over the gold body with its keyhole.
void AddPadlock(GameObject& parent, glm::vec2 centre, float size) {
    GameObject& lock = MakeRect(parent, "Padlock", centre, glm::vec2(size)).gameObject();
    // Built before the body, which hides its lower end: the shackle reaches down to -0.13 of the
    // size, while the body's top is at 0.15. All measures are shares of the size, so the lock
    // keeps its proportions at 80 and at 90.
    engine::Image& shackle = MakeShape(lock, "Shackle", {0, size * 0.22f}, {size * 0.62f, size * 0.7f},
                                       palette::Light, size * 0.31f);
    shackle.SetType(engine::ImageType::Sliced);
    shackle.SetBorder(glm::vec4(size * 0.12f));
    shackle.SetFillCenter(false);
    MakeShape(lock, "Body", {0, -size * 0.16f}, {size * 0.9f, size * 0.62f}, palette::Power, size * 0.14f);
    MakeShape(lock, "Keyhole", {0, -size * 0.12f}, glm::vec2(size * 0.16f), palette::PowerDeep, size * 0.08f);
    MakeShape(lock, "Slot", {0, -size * 0.24f}, {size * 0.07f, size * 0.18f}, palette::PowerDeep, size * 0.035f);
}

// A plus in the middle of the parent.
void AddPlus(GameObject& parent, Color color) {
    GameObject& plus = MakeRect(parent, "Plus", {0, 10}, glm::vec2(80)).gameObject();
    MakeShape(plus, "Across", {0, 0}, {72, 16}, color, 8);
    MakeShape(plus, "Down", {0, 0}, {16, 72}, color, 8);
}

// Builds a slot with its three looks as layers: empty, holding a hero, locked. They are left as
// made, and UITeamSlot receives all three to choose between them. The index must lie within
// kSlotUnlockLevels, which is read with it at the end.
UITeamSlot& BuildSlot(GameObject& panel, int index) {
    // Index 2 is the middle slot, at 0; index 0 lands at -392 and index 4 at 392.
    float x = (index - 2) * kSlotSpacing;
    engine::Button& button = engine::widgets::MakeButton(panel, "Slot " + std::to_string(index), "", kSlotFace);
    GameObject& slot = button.gameObject();
    slot.GetComponent<RectTransform>()->SetSizeDelta(kSlotSize);
    slot.GetComponent<RectTransform>()->SetAnchoredPosition({x, kSlotY - kTeamPanelCentre.y});
    slot.GetComponent<engine::Image>()->SetCornerRadius(kRadius);
    slot.GetComponent<engine::Shadow>()->effectColor = palette::Background;
    slot.AddComponent<ButtonScaler>();

    GameObject& empty = MakeStretched(slot, "Empty").gameObject();
    AddFrame(empty, "Frame", palette::PlateRim, 6);
    AddPlus(empty, palette::PlateRim);
    MakeTitle(empty, "Caption", "Empty", {0, -80}, 32, palette::PlateRim);

    // An opaque card over the empty look, so the plus and the frame's inner half don't show behind
    // a hero.
    GameObject& holder = Covering(slot, "Character", kCardFace);
    MakeShape(holder, "Spotlight", {0, 15}, glm::vec2(160), kSpotlight, 80);
    auto* picture = MakeRect(holder, "Picture", {0, 15}, glm::vec2(160))
                        .gameObject()
                        .AddComponentWith<engine::SkeletonGraphic>(
                            [](engine::SkeletonGraphic& graphic) { graphic.pixelsPerUnit = kSlotPixelsPerUnit; });
    // The mark that a press takes the hero out.
    engine::Image& remove = MakeShape(holder, "Remove", {62, 97}, glm::vec2(46), kRemove, 23);
    MakeTitle(remove.gameObject(), "Cross", "\xC3\x97", {0, 2}, 40, palette::Light);
    MakeShape(holder, "Bar", {0, -95}, {120, 12}, kChosen, 6);

    GameObject& locked = Covering(slot, "Lock", kLockShade);
    AddPadlock(locked, {0, 30}, 90);
    engine::Text& level = MakeTitle(locked, "Level", "", {0, -70}, 36, palette::Light);

    return *slot.AddComponentWith<UITeamSlot>([&](UITeamSlot& team) {
        team.button = &button;
        team.characterHolder = &holder;
        team.skeletonGraphic = picture;
        team.lockObj = &locked;
        team.emptyObj = &empty;
        team.levelRequireText = &level;
        team.levelUnlock = kSlotUnlockLevels[static_cast<size_t>(index)];
    });
}

// The builder of the hero button's template. The root holds the size, the button and the
// component, while everything visible hangs from the face. Which hero it shows isn't settled here:
// the picture is made without a skeleton.
void BuildHeroButton(GameObject& root) {
    root.AddComponent<RectTransform>()->SetSizeDelta(kButtonSize);
    engine::Image& face = MakeShape(root, "Face", {0, 0}, kButtonSize, kCardFace, kRadius);
    // The root has no image of its own, so the face is what a press can hit.
    face.raycastTarget = true;
    face.rectTransform().StretchToParent();
    AddLip(face.gameObject(), kCardLip);
    auto* button = root.AddComponent<engine::Button>();
    button->targetGraphic = &face;
    root.AddComponent<ButtonScaler>();

    engine::Image& icon = MakeShape(face.gameObject(), "Icon", {0, 0}, glm::vec2(kIconSize), kSpotlight, kRadius);
    MakeRect(icon.gameObject(), "Picture", {0, 0}, glm::vec2(kIconSize))
        .gameObject()
        .AddComponentWith<engine::SkeletonGraphic>(
            [](engine::SkeletonGraphic& graphic) { graphic.pixelsPerUnit = kHeroPixelsPerUnit; });

    GameObject& chosen = MakeStretched(face.gameObject(), "Selected").gameObject();
    AddFrame(chosen, "Frame", kChosen, 8);
    // Centred at {70, 90} and 50 wide, the badge sticks out 5 units past the top and right edges.
    // As a child of the selected layer, it comes and goes with the frame.
    engine::Image& badge = MakeShape(chosen, "Badge", {kButtonSize.x / 2 - 20, kButtonSize.y / 2 - 20}, glm::vec2(50),
                                     kChosen, 25);
    MakeTitle(badge.gameObject(), "Check", "\xE2\x9C\x93", {0, 0}, 36, palette::Light);

    // Made last to lie over the icon and the selection mark.
    GameObject& locked = Covering(face.gameObject(), "Lock", kLockShade);
    AddPadlock(locked, {0, 0}, 80);

    root.AddComponentWith<UISelectCharacterButton>([&](UISelectCharacterButton& hero) {
        hero.lockObj = &locked;
        hero.selectObj = &chosen;
        hero.iconImage = &icon;
        hero.button = button;
    });
}

// Returns the plate so that content can be placed on it; the heading's centre is 48 below the top
// edge whatever the height, so at 162 for 420 and at 272 for 640.
GameObject& BuildPanel(GameObject& root, const char* name, const char* heading, glm::vec2 centre, glm::vec2 size) {
    engine::Image& panel = MakeShape(root, name, centre, size, palette::Plate, 44);
    AddLip(panel.gameObject(), palette::StoneShadow);
    MakeTitle(panel.gameObject(), "Heading", heading, {0, size.y / 2 - 48}, 46, kHeading);
    return panel.gameObject();
}

// Returns the button and, through level, the line under its caption, which starts empty and is
// filled by the screen. The button's own caption is blank because the two titles replace it.
engine::Button& BuildPlayButton(GameObject& root, engine::Text*& level) {
    engine::Button& play = engine::widgets::MakeButton(root, "PlayButton", "", style::kPrimary);
    RectTransform& rect = *play.gameObject().GetComponent<RectTransform>();
    rect.SetSizeDelta(kPlaySize);
    rect.SetAnchoredPosition(kPlayCentre);
    play.gameObject().GetComponent<engine::Image>()->SetCornerRadius(48);
    play.gameObject().AddComponent<ButtonScaler>();
    MakeTitle(play.gameObject(), "Caption", "PLAY", {0, 26}, 96, palette::Light, style::LipOf(style::kPrimary), 5);
    level = &MakeTitle(play.gameObject(), "Level", "", {0, -58}, 42, Color::Rgb(0xE8FFEE));
    return play;
}

void BuildScreen(GameObject& root, const engine::Template* heroButton) {
    root.AddComponent<RectTransform>()->StretchToParent();
    engine::Image& backdrop = MakeShape(root, "Background", {0, 0}, {0, 0}, palette::Background, 0);
    backdrop.rectTransform().StretchToParent();
    backdrop.raycastTarget = true;  // nothing under the screen takes a press
    MakeTitle(root, "Title", "Your Team", {0, kTitleY}, 96, palette::Light, palette::StoneShadow, 6);

    GameObject& team = BuildPanel(root, "TeamPanel", "LINE-UP", kTeamPanelCentre, kTeamPanelSize);
    std::vector<engine::Handle<UITeamSlot>> slots;
    // The slots are collected from left to right, so a slot's place in the list matches its index
    // and unlock level.
    for (int i = 0; i < static_cast<int>(kSlotUnlockLevels.size()); ++i) slots.emplace_back(&BuildSlot(team, i));

    BuildPanel(root, "HeroPanel", "HEROES", kHeroPanelCentre, kHeroPanelSize);
    // A child of the root, not of the hero panel, so its centre is given from the screen's middle.
    // Made after the panel, it is drawn over it.
    RectTransform& holder = MakeRect(root, "Holder", kHolderCentre, kHolderSize);
    MakeTitle(root, "Hint", "Tap a hero to add it, a slot to take it out", {0, kHintY}, 36, kHeading);

    engine::Text* level = nullptr;
    engine::Button& play = BuildPlayButton(root, level);

    root.AddComponentWith<UIMainScreen>([&](UIMainScreen& screen) {
        screen.selectCharacterButton = heroButton;
        screen.holder = &holder;
        screen.playButton = &play;
        screen.slots = slots;
        screen.buttonsPerRow = kButtonsPerRow;
        screen.buttonSpacing = kButtonSpacing;
        screen.levelText = level;
    });
}

}  // namespace

void RegisterMainScreenTemplate(engine::Resources& resources) {
    // Registered first because the screen's builder captures the address of the returned template.
    // That template must stay in place for as long as screens are built from it.
    const engine::Template* heroButton = &resources.Register(kSelectCharacterButtonTemplate, BuildHeroButton);
    resources.Register(UIManager::kScreenFolder + ViewName<UIMainScreen>(),
                       [heroButton](GameObject& root) { BuildScreen(root, heroButton); });
}
