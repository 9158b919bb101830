#pragma once
// The scene's interface manager. Everything the player sees of the interface lives on one canvas
// with two layers: the screens' holder below, the popups' holder above. A view is asked for by
// class and comes back live: a kept view of that class is reused, else a new one is made from the
// template "UI/Screens/" or "UI/Popups/" plus the class name, initialised, shown and put on top.
// A class whose template is missing gets a bare view object of its own (a kept screen, or a popup
// that is not kept), and the missing template is logged as an error.
// The manager also fits the canvas scalers to the screen's shape (a phone matches the reference
// width, a tablet the reference height) and runs the loading curtain.
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Common/Singleton.h"
#include "Scripts/UI/Base/PopupUI.h"
#include "Scripts/UI/Base/ScreenUI.h"
#include "Scripts/UI/Base/ViewName.h"
#include "Scripts/UI/UILoading.h"
#include "Scripts/UISplashLoading.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/Runtime.h"
#include "engine/core/StaticEvent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UIManager : public Singleton<UIManager> {
public:
    static constexpr const char* kScreenFolder = "UI/Screens/";
    static constexpr const char* kPopupFolder = "UI/Popups/";
    // A screen whose long side is less than this many times its short side is tablet-shaped.
    static constexpr float kTabletAspect = 1.65f;
    // When the curtain has covered the screen, and when it has opened again with the shipped
    // mascot (whose "shock" lasts 0.5 s), counted from the request.
    static constexpr float kCurtainClosed = UILoading::kCloseSeconds;
    static constexpr float kCurtainOpened = UILoading::kOpenAt + 0.5f + UILoading::kOpenSeconds;

    // Set in the scene.
    engine::Handle<UISplashLoading> splashLoading;
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::RectTransform> screenHolder;
    engine::Handle<engine::RectTransform> popupHolder;  // drawn above the screens
    std::vector<engine::Handle<engine::CanvasScaler>> canvasScaler;
    engine::Handle<engine::Text> notifyText;
    engine::Handle<UILoading> loadingUI;

    std::vector<engine::Handle<PopupUI>> listPopupCached;  // kept, reused when asked for again
    std::vector<engine::Handle<PopupUI>> listPopupExist;   // every live popup
    std::vector<engine::Handle<ScreenUI>> listScreenCached;
    std::vector<engine::Handle<ScreenUI>> listScreenExist;
    engine::Handle<ScreenUI> CurrentScreen;  // shown last
    engine::Handle<PopupUI> CurrentPopup;    // shown last; stays while it hides, empty once destroyed

    // Raised after a refit with the screen's new width and height in pixels.
    inline static engine::StaticEvent<glm::vec2> OnChangeScreen;
    glm::vec2 currentScreenSize{0};  // pixels, at the last fit
    // The last fit found 0.8 < width / height < 1.
    static bool IsFoldScreen() { return isFoldScreen_; }
    bool ready = false;  // Initialize has run: the screen-size watch is on

    // Takes over the views the scene holds under the holders (all kept at first, inactive ones
    // included), fits the scalers, initialises every view and starts watching the screen size.
    void Initialize();

    // Deactivates the current screen, then shows a kept T or a new one, above the other screens.
    template <class T>
    T* ShowScreen() {
        if (CurrentScreen) CurrentScreen->Deactive();
        T* screen = FindFirst<T>(listScreenCached);
        if (!screen) screen = CreateScreen<T>();
        CurrentScreen = screen;
        screen->Active();
        screen->transform().SetAsLastSibling();
        return screen;
    }
    // Shows a kept T or a new one with the close callback, above every other popup. Popups
    // already open stay open beneath it.
    template <class T>
    T* ShowPopup(std::function<void()> onClose) {
        if (T* kept = FindFirst<T>(listPopupCached)) {
            CurrentPopup = kept;
            kept->Show(std::move(onClose));
            kept->transform().SetAsLastSibling();
            return kept;
        }
        T* popup = CreatePopup<T>();
        popup->Show(std::move(onClose));
        popup->transform().SetAsLastSibling();
        CurrentPopup = popup;
        return popup;
    }

    // The first live T screen, else a new one; neither activated nor made current.
    template <class T>
    T* GetScreen() {
        T* screen = FindFirst<T>(listScreenExist);
        return screen ? screen : CreateScreen<T>();
    }
    template <class T>
    T* GetScreenActive() {
        return FindFirst<T>(listScreenExist);
    }
    // The first kept T popup, else a new hidden one.
    template <class T>
    T* GetPopup() {
        T* popup = FindFirst<T>(listPopupCached);
        return popup ? popup : CreatePopup<T>();
    }
    template <class T>
    T* GetPopupActive() {
        return FindFirst<T>(listPopupCached);
    }

    // A new view as the last child of its holder, listed and initialised (a popup comes hidden).
    template <class T>
    T* CreateScreen() {
        T* screen = FromTemplate<T>(kScreenFolder, screenHolder.Get());
        if (!screen) {
            screen = BareView<T>(screenHolder.Get());
            screen->isCache = true;  // as screens were kept before they had templates
        }
        listScreenExist.emplace_back(screen);
        if (screen->isCache) listScreenCached.emplace_back(screen);
        screen->Initialize(this);
        return screen;
    }
    template <class T>
    T* CreatePopup() {
        T* popup = FromTemplate<T>(kPopupFolder, popupHolder.Get());
        if (!popup) popup = BareView<T>(popupHolder.Get());
        listPopupExist.emplace_back(popup);
        if (popup->isCache) listPopupCached.emplace_back(popup);
        popup->Initialize(this);
        return popup;
    }

    // The loading curtain: callBack runs once it covers the screen, complete once it has opened
    // again; either may be empty. The duration is not used. While a cover runs, another request
    // is ignored.
    void Loading(float time, std::function<void()> callBack, std::function<void()> complete);
    // A loading cover runs: from a request until its complete step.
    bool IsLoading() const;

    // Hides every kept popup, then every live one (each once).
    void CloseAllPopup();
    // Hides every live T without running its close callback.
    template <class T>
    void DismissPopups() {
        for (const auto& popup : std::vector(listPopupExist)) {
            auto* found = dynamic_cast<T*>(popup.Get());
            if (!found || !found->isShowing()) continue;
            found->onClose = nullptr;
            found->Hide();
        }
    }
    bool HasPopupShowing() const;
    // A short toast that rises and fades.
    void NotifyContent(const std::string& content);
    // The canvas's size in layout units.
    glm::vec2 GetCanvasSize() const;
    void Pause() {}
    void Resume() {}

    // Whether a screen of this size is tablet-shaped (the canvas then matches the height).
    static bool isiPad(glm::vec2 screenSize);

protected:
    // Fits the scalers at once, so what shows before Initialize (the splash) is laid out for the
    // screen's shape from the first frame.
    void Awake() override;
    void Update() override;

private:
    template <class T, class View>
    static T* FindFirst(const std::vector<engine::Handle<View>>& views) {
        for (const auto& view : views)
            if (T* found = dynamic_cast<T*>(view.Get())) return found;
        return nullptr;
    }
    // The view made from the class's template, or nullptr (logged) when it has none.
    template <class T>
    T* FromTemplate(const std::string& folder, engine::RectTransform* holder) {
        std::string path = folder + ViewName<T>();
        engine::GameObject* root = InstantiateTemplate(path, holder);
        if (!root) return nullptr;
        if (T* view = root->GetComponent<T>()) return view;
        DiscardTemplate(*root, path);
        return nullptr;
    }
    template <class T>
    T* BareView(engine::RectTransform* holder) {
        return MakeViewObject(ViewName<T>(), holder).template AddComponent<T>();
    }
    static engine::GameObject* InstantiateTemplate(const std::string& path, engine::RectTransform* holder);
    static void DiscardTemplate(engine::GameObject& root, const std::string& path);
    static engine::GameObject& MakeViewObject(const std::string& name, engine::RectTransform* holder);

    void FitCanvasScalers();
    void SetScreenSize(glm::vec2 size);
    void ForgetPopup(PopupUI* popup);
    void ForgetScreen(ScreenUI* screen);

    engine::Event<PopupUI*>::Connection popupDestroyed_;
    engine::Event<ScreenUI*>::Connection screenDestroyed_;

    inline static bool isFoldScreen_ = false;
    inline static const int foldResetId_ = engine::statics::RegisterReset([] { isFoldScreen_ = false; });
};
