/*
 * Takes a popup through its whole life as a template: a builder function is registered under a
 * path, loaded, instantiated below a holder on the canvas, and tapped. The builder makes the
 * widgets and wires them into the popup's own component, which subscribes to its button in Start.
 * A frame must therefore run between instantiating and tapping, or no listener is there yet.
 */
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "support/UiScene.h"

using namespace engine;
using testing_support::UiScene;

namespace {

// What a popup's own component looks like: fields wired by its template's builder.
class TestPopup : public Component {
public:
    Handle<Button> closeButton;
    Handle<Text> title;
    // Counts the clicks that reached the listener, so a tap that misses and a tap counted twice
    // both show.
    int closed = 0;

protected:
    // The handles are used here without a check, which relies on the builder having filled them.
    // The lambda captures this; button and popup belong to the same view.
    void Start() override {
        closeButton->onClick.Add([this] { ++closed; });
    }
};

// Fills in the empty root it is given. The root stretches over its parent, so the panel is centred
// in whatever holder the view is put under.
void BuildTestPopup(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->StretchToParent();
    Image& panel = widgets::MakePanel(root, "Panel", {400, 300});
    Text& title = widgets::MakeLabel(panel.gameObject(), "Title", "Paused");
    Button& close = widgets::MakeButton(panel.gameObject(), "Close", "Close");
    close.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({0, -80});
    close.gameObject().GetComponent<RectTransform>()->SetSizeDelta({200, 80});
    // The children are built first so that their addresses can be stored while the component is
    // being added, ahead of its Start.
    root.AddComponentWith<TestPopup>([&](TestPopup& popup) {
        popup.closeButton = &close;
        popup.title = &title;
    });
}

}  // namespace

TEST(UiTemplate, AViewTemplateInstantiatesUnderACanvasAndWorks) {
    UiScene ui;
    ui.runtime.resources().Register("UI/Popups/TestPopup", BuildTestPopup);
    GameObject& holder = ui.Place("PopupHolder", ui.root(), {270, 480}, {540, 960});
    GameObject* view = Instantiate(*ui.runtime.resources().Load("UI/Popups/TestPopup"), &holder);
    // Stops on null, since everything below goes through this pointer.
    ASSERT_NE(view, nullptr);
    // The view is named after the last part of its path.
    EXPECT_EQ(view->name(), "TestPopup");
    auto* popup = view->GetComponent<TestPopup>();
    // Read before any frame has run, which shows that the wiring comes from the builder and not
    // from Start.
    EXPECT_EQ(popup->title->text(), "Paused");
    Rect panel = view->transform().Find("Panel")->gameObject().GetComponent<RectTransform>()->ScreenRect();
    EXPECT_EQ(panel, (Rect{70, 330, 400, 300})) << "centred on the screen";

    ui.Step();
    // The button is 200 x 80 about this point, so it spans (170, 360) to (370, 440).
    ui.Tap({270, 400});  // the close button, 80 below the centre
    EXPECT_EQ(popup->closed, 1);
    ui.Tap({270, 600});  // the panel, which takes the tap
    EXPECT_EQ(popup->closed, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI(glm::vec2(270, 600)));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(glm::vec2(20, 20))) << "the holder itself draws nothing";
}
