#pragma once
// Shows screens and popups by class and runs the loading curtain. Screens are kept once made and
// shown again when asked for; every popup request makes a new popup above the others.
#include <functional>
#include <vector>

#include "Scripts/Common/Singleton.h"
#include "Scripts/UI/Base/PopupUI.h"
#include "Scripts/UI/Base/ScreenUI.h"
#include "Scripts/UISplashLoading.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/Runtime.h"

class UIManager : public Singleton<UIManager> {
public:
    // When the curtain has covered the screen, and when it has opened again, counted in real time
    // from the request.
    static constexpr float kCurtainClosed = 1.0f;
    static constexpr float kCurtainOpened = 3.5f;

    engine::Handle<UISplashLoading> splashLoading;
    engine::Handle<engine::GameObject> screenHolder;
    engine::Handle<engine::GameObject> popupHolder;
    std::vector<engine::Handle<ScreenUI>> listScreenCached;
    engine::Handle<ScreenUI> CurrentScreen;
    engine::Handle<PopupUI> CurrentPopup;
    bool ready = false;

    void Initialize() { ready = true; }

    // Deactivates the current screen, then activates the kept T screen, made on first request.
    template <class T>
    T* ShowScreen() {
        if (CurrentScreen) CurrentScreen->Deactive();
        T* screen = FindKeptScreen<T>();
        if (!screen) screen = CreateScreen<T>();
        CurrentScreen = screen;
        screen->Active();
        screen->transform().SetAsLastSibling();
        return screen;
    }

    // A new T popup on top of every other, shown with the given close callback.
    template <class T>
    T* ShowPopup(std::function<void()> onClose) {
        GameObject* object = engine::CreateGameObject("Popup", popupHolder ? popupHolder.Get() : nullptr);
        T* popup = object->AddComponent<T>();
        popup->Initialize(this);
        popup->Show(std::move(onClose));
        CurrentPopup = popup;
        return popup;
    }

    // The curtain: callBack runs once it covers the screen, complete once it has opened; either
    // may be empty. The duration is not used.
    void Loading(float time, std::function<void()> callBack, std::function<void()> complete);

private:
    using GameObject = engine::GameObject;

    template <class T>
    T* FindKeptScreen() const {
        for (const auto& kept : listScreenCached)
            if (auto* screen = dynamic_cast<T*>(kept.Get())) return screen;
        return nullptr;
    }
    template <class T>
    T* CreateScreen() {
        GameObject* object = engine::CreateGameObject("Screen", screenHolder ? screenHolder.Get() : nullptr);
        T* screen = object->AddComponent<T>();
        listScreenCached.emplace_back(screen);
        screen->Initialize(this);
        return screen;
    }
};
