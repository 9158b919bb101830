/*
 * Builds the dialogue popup from code and registers it as a template under the popup folder. The
 * popup frame comes first, then two sibling faces that fill the panel: one with text alone, one
 * with a portrait beside its text. A full-size invisible button is laid over both. The popup
 * component is added last, because it is handed pointers to the parts built before it.
 */
#include "Scene/DialoguePopupLayout.h"

#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UIDialoguePopup.h"
#include "Scripts/UI/Popup/UIPopupLayout.h"

using engine::GameObject;
namespace style = engine::widgets::style;

namespace {

constexpr glm::vec2 kPanelSize{960, 560};
constexpr float kPortraitSize = 300;
constexpr float kPortraitX = -290;
// The portrait's look is 2 units across: it fills its ring.
constexpr float kPortraitPixelsPerUnit = 130;
constexpr float kLineFont = 50;

// Both faces get their text here. It starts empty, and wraps within the given size instead of
// running out of the panel.
engine::Text& AddLine(GameObject& face, glm::vec2 position, glm::vec2 size) {
    engine::Text& text = engine::widgets::MakeLabel(face, "Context", "", kLineFont, style::kText);
    auto& rect = *text.gameObject().GetComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    text.SetAlignment(engine::TextAnchor::MiddleLeft);
    text.SetWrap(true);
    return text;
}

void BuildDialoguePopup(GameObject& root, const SkeletonCatalogue& skeletons) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    popup_layout::Frame frame = popup_layout::BuildFrame(root, kPanelSize);
    GameObject& panel = frame.panel.gameObject();

    GameObject& main = MakeStretched(panel, "Main").gameObject();
    engine::Text& mainContext = AddLine(main, {0, 30}, {kPanelSize.x - 120, 380});

    GameObject& character = MakeStretched(panel, "Character").gameObject();
    MakeShape(character, "Halo", {kPortraitX, 30}, glm::vec2(kPortraitSize), style::kField, kPortraitSize / 2);
    GameObject& portrait = MakeRect(character, "Portrait", {kPortraitX, 30}, glm::vec2(kPortraitSize)).gameObject();
    // At 130 pixels per unit, a look 2 units across is drawn 260 wide, which leaves 20 on each
    // side inside the 300 halo.
    auto* graphic = portrait.AddComponentWith<engine::SkeletonGraphic>(
        [](engine::SkeletonGraphic& g) { g.pixelsPerUnit = kPortraitPixelsPerUnit; });
    // The portrait spans x -440 to -140. This text is 520 wide and centred on 140, so it runs from
    // -120 to 400 and clears the portrait by 20.
    engine::Text& characterContext = AddLine(character, {kPortraitSize / 2 - 10, 30}, {kPanelSize.x - kPortraitSize - 140, 380});

    MakeTitle(panel, "Hint", "Tap to continue \xE2\x96\xB6", {kPanelSize.x / 2 - 230, -kPanelSize.y / 2 + 55}, 36,
              style::kMutedText);

    // Above everything, so every press on the popup goes on.
    engine::Image& catcher = *MakeStretched(root, "NextButton").gameObject().AddComponent<engine::Image>();
    // Fully transparent, yet still a raycast target, so it takes presses without hiding the panel.
    catcher.SetColor(engine::colors::White.WithAlpha(0));
    catcher.raycastTarget = true;
    auto* next = catcher.gameObject().AddComponent<engine::Button>();

    root.AddComponentWith<UIDialoguePopup>([&](UIDialoguePopup& popup) {
        popup.animType = AnimShowPopUp::ScalePunch;
        popup.mainPopUp = &frame.panel.rectTransform();
        popup.fadeBG = &frame.backdrop;
        popup.main = &main;
        popup.mainContext = &mainContext;
        popup.character = &character;
        popup.characterContext = &characterContext;
        popup.skeletonGraphic = graphic;
        popup.nextButton = next;
        popup.skeletons = &skeletons;
    });
}

}  // namespace

// The builder keeps a reference to the catalogue, not a copy, and reads it each time a popup is
// built.
void RegisterDialoguePopupTemplate(engine::Resources& resources, const SkeletonCatalogue& skeletons) {
    resources.Register(UIManager::kPopupFolder + ViewName<UIDialoguePopup>(),
                       [&skeletons](GameObject& root) { BuildDialoguePopup(root, skeletons); });
}
