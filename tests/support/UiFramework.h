/*
 * The UiFramework fixture sets up a canvas, two stretched holders on it and a UIManager wired to
 * them. RegisterScreen and RegisterPopup add templates under the manager's folder constants plus
 * the view's name, so a test registers its views on a live fixture before asking for them. The
 * recording views pass their calls on to the real base classes and append each one to the shared
 * list behind ViewCalls. The fixture empties that list when it is made and when it is destroyed,
 * so two fixtures alive at once would mix their records.
 */
#pragma once
// The interface's frame without the rest of the game: a headless runtime (540 x 960) with the
// scaled canvas, the screens' and popups' holders and a UIManager, plus views that write down what
// is done to them and templates to make them from.
#include <string>
#include <vector>

#include "Scene/UiParts.h"
#include "Scripts/UI/Base/UIManager.h"
#include "engine/ui/Widgets.h"
#include "support/TestRuntime.h"

namespace testing_support {

// "<class> <operation>" for every operation done to a recording view, in order.
inline std::vector<std::string>& ViewCalls() {
    // A static inside an inline function is one object for the whole program, so views and tests
    // compiled in different sources use the same list.
    static std::vector<std::string> calls;
    return calls;
}

class RecordingScreen : public ScreenUI {
public:
    void Initialize(UIManager* manager) override {
        ScreenUI::Initialize(manager);
        Note("Initialize");
    }
    // The note comes after the base call, so it stands behind anything noted while the base was at
    // work.
    void Active() override {
        ScreenUI::Active();
        Note("Active");
    }
    // Here the note comes first, so whatever the base sets off while closing is listed after it.
    void Deactive() override {
        Note("Deactive");
        ScreenUI::Deactive();
    }
    void OnScreenDestroyed() override { Note("Destroyed"); }

private:
    // The object is polymorphic, so typeid gives its dynamic type: a class derived from this one
    // is noted under its own name.
    void Note(const char* what) { ViewCalls().push_back(ClassNameOf(typeid(*this)) + " " + what); }
};

class RecordingPopup : public PopupUI {
public:
    void Initialize(UIManager* manager) override {
        PopupUI::Initialize(manager);
        Note("Initialize");
    }
    void Show(std::function<void()> close) override {
        PopupUI::Show(std::move(close));
        Note("Show");
    }
    // Noted before the base runs, as in RecordingScreen::Deactive, so a "Destroyed" that follows
    // from hiding is listed after "Hide".
    void Hide() override {
        Note("Hide");
        PopupUI::Hide();
    }
    void OnPopupDestroyed() override { Note("Destroyed"); }

private:
    void Note(const char* what) { ViewCalls().push_back(ClassNameOf(typeid(*this)) + " " + what); }
};

// How a popup template is laid out.
struct PopupLayout {
    AnimShowPopUp animType = AnimShowPopUp::None;
    bool isCache = false;
    bool isAniClose = true;
    bool panel = false;  // a mainPopUp, at anchored (0, 100)
    bool dim = false;    // a fadeBG of alpha 0.6
};

inline constexpr float kDimAlpha = 0.6f;
inline constexpr glm::vec2 kPanelPosition{0, 100};

template <class T>
void RegisterScreen(engine::Resources& resources, bool isCache) {
    // isCache is captured by value because the builder is stored and runs after this function has
    // returned.
    resources.Register(UIManager::kScreenFolder + ViewName<T>(), [isCache](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->StretchToParent();
        root.AddComponentWith<T>([&](T& screen) { screen.isCache = isCache; });
    });
}

template <class T>
void RegisterPopup(engine::Resources& resources, PopupLayout layout) {
    resources.Register(UIManager::kPopupFolder + ViewName<T>(), [layout](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>()->StretchToParent();
        // The dim and the panel are made before the popup so their pointers can be handed to it;
        // each stays null when the layout leaves it out.
        engine::Image* dim = nullptr;
        if (layout.dim) {
            dim = MakeStretched(root, "Dim").gameObject().AddComponent<engine::Image>();
            dim->SetColor({0, 0, 0, kDimAlpha});
        }
        engine::RectTransform* panel = layout.panel ? &MakeRect(root, "Panel", kPanelPosition, {600, 400}) : nullptr;
        root.AddComponentWith<T>([&](T& popup) {
            popup.animType = layout.animType;
            popup.isCache = layout.isCache;
            popup.isAniClose = layout.isAniClose;
            popup.fadeBG = dim;
            popup.mainPopUp = panel;
        });
    });
}

struct UiFramework {
    // Holds the runtime whose scene owns the objects behind the pointers below. Declared first, it
    // is built before them and destroyed last.
    TestRuntime t;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* screens = nullptr;
    engine::RectTransform* popups = nullptr;
    UIManager* ui = nullptr;

    explicit UiFramework(glm::ivec2 screenSize = {540, 960}) {
        ViewCalls().clear();
        t.backend.SetScreenSize(screenSize);
        canvas = &engine::widgets::MakeCanvas("Canvas");
        screens = &MakeStretched(canvas->gameObject(), "Screens");
        popups = &MakeStretched(canvas->gameObject(), "Popups");
        // The manager's references are filled in through the callback, so the canvas and both
        // holders have to exist by now.
        ui = t.scene().CreateGameObject("UIManager")->AddComponentWith<UIManager>([&](UIManager& manager) {
            manager.canvas = canvas;
            manager.screenHolder = screens;
            manager.popupHolder = popups;
            manager.canvasScaler = {canvas->gameObject().GetComponent<engine::CanvasScaler>()};
        });
    }
    ~UiFramework() { ViewCalls().clear(); }

    engine::Resources& resources() { return t.runtime.resources(); }
};

}  // namespace testing_support
