/*
 * Builds the interface from the bottom layer up, then creates the UIManager and gives it pointers
 * to the finished parts. Siblings are drawn in the order they are made, so moving a line here
 * changes what covers what.
 */
#include "Scene/InterfaceScene.h"

#include "Scene/CurtainLayout.h"
#include "Scene/SplashLayout.h"
#include "Scene/UiParts.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Widgets.h"

using engine::GameObject;

namespace {

constexpr float kNotifyFontSize = 56;

engine::Text& BuildNotify(GameObject& canvas) {
    engine::Text& label = MakeTitle(canvas, "Notify", "", {0, -300}, kNotifyFontSize, engine::colors::White);
    // Hidden until there is something to say; UIManager reaches it through notifyText.
    label.gameObject().SetActive(false);
    return label;
}

}  // namespace

UIManager* BuildInterface(engine::Scene& scene, const SkeletonCatalogue& skeletons) {
    scene.CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
    engine::Canvas& canvas = engine::widgets::MakeCanvas("Canvas");
    GameObject& root = canvas.gameObject();
    engine::RectTransform& screens = MakeStretched(root, "Screens");
    engine::RectTransform& popups = MakeStretched(root, "Popups");
    UILoading& curtain = BuildCurtain(root, skeletons.Find("LoadingMascot"));
    UISplashLoading& splash = BuildSplash(root);
    // Last, so a notice (a save that failed at start-up) shows over the splash and the curtain too.
    engine::Text& notify = BuildNotify(root);

    // Added last because its fields point at the parts above. The component belongs to the scene's
    // new object, so the returned pointer is for use, not for deletion.
    return scene.CreateGameObject("UIManager")->AddComponentWith<UIManager>([&](UIManager& manager) {
        manager.splashLoading = &splash;
        manager.canvas = &canvas;
        manager.screenHolder = &screens;
        manager.popupHolder = &popups;
        manager.canvasScaler = {root.GetComponent<engine::CanvasScaler>()};
        manager.notifyText = &notify;
        manager.loadingUI = &curtain;
    });
}
