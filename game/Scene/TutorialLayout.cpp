#include "Scene/TutorialLayout.h"

#include "Scene/UiParts.h"
#include "Scripts/UI/UITutorialPanel.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/core/GameObject.h"

using engine::Color;
using engine::GameObject;

namespace {

constexpr float kHandPixelsPerUnit = 160;
// The hand's look is 0.9 units tall. It points down from above, its fingertip on the point it
// shows, so it stays on the screen over the controls along the bottom edge.
constexpr float kFingerToCentre = 0.9f * kHandPixelsPerUnit / 2;
constexpr glm::vec3 kPointingDown{1, -1, 1};
constexpr glm::vec2 kHandSize{200, 200};
constexpr glm::vec2 kShadowDrop{10, -14};
const Color kShadow{0, 0, 0, 0.35f};
constexpr float kTapRing = 110;
const Color kTapColour{1, 1, 1, 0.22f};
const Color kTapRim{1, 1, 1, 0.45f};
const Color kOverlay{0.02f, 0.03f, 0.08f, 0.7f};
const Color kFocusColour = Color::Rgb(0xFFE8A3);
constexpr float kFocusSize = 320;
constexpr float kFocusBorder = 14;

// A hand with its fingertip at the rectangle's centre, and a soft ring where it taps.
engine::RectTransform& MakeHand(GameObject& parent, const char* name, engine::SkeletonDataPtr look,
                                engine::SkeletonGraphic** graphic) {
    engine::RectTransform& hand = MakeRect(parent, name, {0, 0}, kHandSize);
    engine::Image& rim = MakeShape(hand.gameObject(), "TapRim", {0, 0}, glm::vec2(kTapRing + 8), kTapRim, kTapRing / 2 + 4);
    MakeShape(rim.gameObject(), "Tap", {0, 0}, glm::vec2(kTapRing), kTapColour, kTapRing / 2);
    // A still shadow below and to the right: the hand lifts off the screen, and a tap presses it down.
    GameObject& shadow =
        MakeRect(hand.gameObject(), "Shadow", glm::vec2(0, kFingerToCentre) + kShadowDrop, kHandSize).gameObject();
    shadow.transform().SetLocalScale(kPointingDown);
    shadow.AddComponentWith<engine::SkeletonGraphic>([&](engine::SkeletonGraphic& g) {
        g.skeletonData = look;
        g.pixelsPerUnit = kHandPixelsPerUnit;
        g.tint = kShadow;
    });
    GameObject& figure = MakeRect(hand.gameObject(), "Figure", {0, kFingerToCentre}, kHandSize).gameObject();
    figure.transform().SetLocalScale(kPointingDown);
    *graphic = figure.AddComponentWith<engine::SkeletonGraphic>([&](engine::SkeletonGraphic& g) {
        g.skeletonData = look;
        g.pixelsPerUnit = kHandPixelsPerUnit;
    });
    return hand;
}

UITutorialPanel& BuildPanel(GameObject& layer, engine::SkeletonDataPtr look) {
    GameObject& root = MakeStretched(layer, "TutorialPanel").gameObject();
    GameObject& overlay = MakeStretched(root, "Overlay").gameObject();
    auto* dim = overlay.AddComponent<engine::Image>();
    dim->SetColor(kOverlay);  // takes the presses that miss the lifted button
    overlay.SetActive(false);

    engine::Image& focus = MakeShape(root, "Focus", {0, 0}, glm::vec2(kFocusSize), kFocusColour, kFocusSize / 2);
    focus.SetType(engine::ImageType::Sliced);
    focus.SetBorder(glm::vec4(kFocusBorder));
    focus.SetFillCenter(false);
    focus.SetEnabled(false);

    engine::SkeletonGraphic* graphic = nullptr;
    engine::RectTransform& hand = MakeHand(root, "Hand", look, &graphic);
    hand.gameObject().SetActive(false);

    return *root.AddComponentWith<UITutorialPanel>([&](UITutorialPanel& panel) {
        panel.handAnim = graphic;
        panel.hand = &hand;
        panel.imgFocus = &focus;
        panel.holder = &overlay;
    });
}

}  // namespace

TutorialManager* BuildTutorial(engine::Scene& scene, UIManager& ui, const SkeletonCatalogue& skeletons) {
    engine::SkeletonDataPtr look = skeletons.Find("TutorialHand");
    GameObject& canvas = ui.screenHolder->gameObject().transform().parent()->gameObject();
    GameObject& layer = MakeStretched(canvas, "Tutorial").gameObject();
    layer.transform().SetSiblingIndex(ui.screenHolder->transform().GetSiblingIndex() + 1);
    BuildPanel(layer, look);

    engine::SkeletonGraphic* graphic = nullptr;
    engine::RectTransform& hand = MakeHand(layer, "TutorialHand", look, &graphic);
    auto* handle = graphic->gameObject().AddComponent<SkeletonGraphicHandle>();
    return scene.CreateGameObject("TutorialManager")->AddComponentWith<TutorialManager>([&](TutorialManager& manager) {
        manager.handRect = &hand;
        manager.skeletonGraphic = handle;
    });
}
