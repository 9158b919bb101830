/*
 * Registers two templates: the win popup and the hero icon it uses for the team row. BuildWinPopup
 * lays out the frame, the level and wave rows, the team strip, the reward box and the button from
 * top to bottom, then hands the parts that change to UIWinPopup. The reward box is built twice in
 * one place: a cheering mascot that is there from the start, and a hidden new-hero panel on top.
 */
#include "Scene/WinPopupLayout.h"

#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIPopupLayout.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "engine/animation/SkeletonGraphic.h"

using engine::GameObject;
namespace style = engine::widgets::style;

namespace {

constexpr glm::vec2 kPanelSize{900, 1260};
constexpr float kIconSize = 150;
constexpr float kIconGap = 16;
// Heroes' looks are 0.8 units across: 120 layout units inside the icon.
constexpr float kIconPixelsPerUnit = 150;
// A hero 0.8 units across becomes 240 layout units, which fits the 270-unit halo behind it.
constexpr float kNewHeroPixelsPerUnit = 300;
constexpr float kMascotPixelsPerUnit = 170;  // the 1.5-unit mascot inside the 400-high box
// The box reaches from 30 down to -370, just under the team strip, whose lower edge is at 125 - 85
// = 40.
constexpr glm::vec2 kRewardBoxCentre{0, -170};
constexpr glm::vec2 kRewardBoxSize{780, 400};

void BuildHeroIcon(GameObject& root) {
    root.AddComponent<engine::RectTransform>()->SetSizeDelta(glm::vec2(kIconSize));
    engine::Image& icon = MakeShape(root, "Icon", {0, 0}, glm::vec2(kIconSize), palette::Playground, 32);
    // Only the scale is set here; the picture has no skeleton until one is assigned to the
    // instance.
    MakeRect(icon.gameObject(), "Picture", {0, 0}, glm::vec2(kIconSize))
        .gameObject()
        .AddComponentWith<engine::SkeletonGraphic>(
            [](engine::SkeletonGraphic& graphic) { graphic.pixelsPerUnit = kIconPixelsPerUnit; });
}

// What the reward box holds when a win grants no hero: the mascot cheering. The new-hero panel,
// built after it in the same place, covers it when it shows.
void BuildCheer(GameObject& panel, const engine::SkeletonDataPtr& mascot) {
    GameObject& box = MakeShape(panel, "Cheer", kRewardBoxCentre, kRewardBoxSize, style::kField, 36).gameObject();
    MakeTitle(box, "Caption", "The village is safe!", {0, 145}, 52, style::kSecondary);
    // The mascot is 1.5 * 170 = 255 units across, so it fits this 260-unit square, which ends 50
    // units below the caption's centre.
    MakeRect(box, "Mascot", {0, -35}, glm::vec2(260))
        .gameObject()
        .AddComponentWith<engine::SkeletonGraphic>([&](engine::SkeletonGraphic& graphic) {
            graphic.skeletonData = mascot;
            graphic.pixelsPerUnit = kMascotPixelsPerUnit;
        });
}

// The panel that shows the hero a win granted; returns it with its picture.
GameObject& BuildNewItem(GameObject& panel, engine::SkeletonGraphic*& picture) {
    GameObject& box =
        MakeShape(panel, "NewItem", kRewardBoxCentre, kRewardBoxSize, style::kHighlight, 36).gameObject();
    MakeTitle(box, "Caption", "New hero unlocked!", {0, 145}, 52, style::kSecondary);
    // Made before the picture so that it lies behind the hero; a radius of 135 makes it a full
    // circle.
    MakeShape(box, "Halo", {0, -35}, glm::vec2(270), palette::PowerPale, 135);
    picture = MakeRect(box, "Picture", {0, -35}, glm::vec2(270))
                  .gameObject()
                  .AddComponentWith<engine::SkeletonGraphic>(
                      [](engine::SkeletonGraphic& graphic) { graphic.pixelsPerUnit = kNewHeroPixelsPerUnit; });
    // Starts hidden, which leaves the mascot in view until this panel is activated.
    box.SetActive(false);
    return box;
}

void BuildWinPopup(GameObject& root, const engine::Template* heroIcon, const engine::SkeletonDataPtr& mascot) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    popup_layout::Frame frame = popup_layout::BuildFrame(root, kPanelSize);
    GameObject& panel = frame.panel.gameObject();
    popup_layout::AddRibbon(panel, "Victory!", palette::PowerDeep);
    engine::Text& level = popup_layout::AddRow(panel, "Level", 420, 88);
    engine::Text& waves = popup_layout::AddRow(panel, "Wave", 335, 50, style::kMutedText);
    MakeTitle(panel, "TeamCaption", "Your team", {0, 252}, 40, style::kMutedText);
    MakeShape(panel, "Team", {0, 125}, {820, 170}, style::kField, 36);
    // Same centre as the strip but 20 units lower in height, so icons of 150 keep a margin of 10
    // above and below. It starts empty.
    engine::RectTransform& holder = MakeRect(panel, "HolderChar", {0, 125}, {820, kIconSize});
    BuildCheer(panel, mascot);
    // BuildNewItem fills this in through its reference parameter, so it has to run before the
    // popup component is wired.
    engine::SkeletonGraphic* newHero = nullptr;
    GameObject& newItem = BuildNewItem(panel, newHero);
    engine::Button& next = popup_layout::AddButton(panel, "NextButton", "Next", -520);

    root.AddComponentWith<UIWinPopup>([&](UIWinPopup& popup) {
        popup.animType = AnimShowPopUp::ScalePunch;
        popup.mainPopUp = &frame.panel.rectTransform();
        popup.fadeBG = &frame.backdrop;
        popup.nextButton = &next;
        popup.levelText = &level;
        popup.waveText = &waves;
        popup.elementPrefab = heroIcon;
        popup.holderChar = &holder;
        // The step from one icon to the next, not just the gap: 150 + 16 = 166. Five icons at this
        // step span 4 * 166 + 150 = 814, within the 820-unit holder.
        popup.iconSpacing = kIconSize + kIconGap;
        popup.newItem = &newItem;
        popup.skeletonGraphic = newHero;
    });
}

}  // namespace

void RegisterWinPopupTemplate(engine::Resources& resources, engine::SkeletonDataPtr mascot) {
    // Registered first because the popup's builder keeps this pointer; the icon template must stay
    // in place for as long as popups can be made.
    const engine::Template* heroIcon = &resources.Register(kWinHeroIconTemplate, BuildHeroIcon);
    // The path comes from UIManager's folder and the popup type's view name instead of a literal.
    // The captures are by value, since the builder runs after this function has returned.
    resources.Register(UIManager::kPopupFolder + ViewName<UIWinPopup>(),
                       [heroIcon, mascot](GameObject& root) { BuildWinPopup(root, heroIcon, mascot); });
}
