/*
 * Registers a builder that stacks the lose popup's parts on a shared popup frame and then attaches
 * UILosePopup, wired to the panel, the backdrop, the picture's handle and the button. The parts
 * hang from the panel, so they move and scale with it when the popup is animated.
 */
#include "Scene/LosePopupLayout.h"

#include "Scene/Palette.h"
#include "Scene/UiParts.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIPopupLayout.h"
#include "engine/animation/SkeletonGraphic.h"

using engine::GameObject;
namespace style = engine::widgets::style;

namespace {

constexpr glm::vec2 kPanelSize{860, 1000};
// The picture's look is 2 units across: 340 layout units, inside a pale ring.
constexpr float kPicturePixelsPerUnit = 170;

void BuildLosePopup(GameObject& root, const engine::SkeletonDataPtr& skeleton) {
    root.AddComponent<engine::RectTransform>()->StretchToParent();
    popup_layout::Frame frame = popup_layout::BuildFrame(root, kPanelSize);
    GameObject& panel = frame.panel.gameObject();
    popup_layout::AddRibbon(panel, "Defeat", palette::Danger);
    popup_layout::AddRow(panel, "Caption", 330, 50, style::kMutedText).SetText("The base has fallen");
    // A radius of half the side makes the square a circle. The picture is 340 across inside these
    // 440, which leaves a ring 50 wide.
    MakeShape(panel, "Halo", {0, 40}, glm::vec2(440), style::kField, 220);
    GameObject& picture = MakeRect(panel, "Picture", {0, 40}, glm::vec2(440)).gameObject();
    picture.AddComponentWith<engine::SkeletonGraphic>([&](engine::SkeletonGraphic& graphic) {
        graphic.skeletonData = skeleton;
        graphic.pixelsPerUnit = kPicturePixelsPerUnit;
    });
    // Placed on the same object as the skeleton graphic; the popup is given this handle, not the
    // graphic.
    auto* handle = picture.AddComponent<SkeletonGraphicHandle>();
    engine::Button& button = popup_layout::AddButton(panel, "ContinueButton", "Continue", -370);

    root.AddComponentWith<UILosePopup>([&](UILosePopup& popup) {
        popup.animType = AnimShowPopUp::ScalePunch;
        popup.mainPopUp = &frame.panel.rectTransform();
        popup.fadeBG = &frame.backdrop;
        popup.graphicHandle = handle;
        popup.continueButton = &button;
    });
}

}  // namespace

void RegisterLosePopupTemplate(engine::Resources& resources, engine::SkeletonDataPtr picture) {
    // The builder holds its own copy of the picture's pointer, so the caller need not keep one.
    resources.Register(UIManager::kPopupFolder + ViewName<UILosePopup>(),
                       [picture](GameObject& root) { BuildLosePopup(root, picture); });
}
