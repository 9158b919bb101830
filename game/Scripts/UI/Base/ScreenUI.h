#pragma once
// Base of every full screen. A screen is active while it is the current one; when another is
// shown it is deactivated and then waits hidden when it is kept (isCache), or is destroyed.
// Screens built from templates draw through the interface canvas; a view that has no template yet
// may draw itself in screen pixels through Draw.
#include "engine/core/Life.h"
#include "engine/core/Renderer.h"
#include "engine/core/StaticEvent.h"

class UIManager;

class ScreenUI : public engine::Renderer {
public:
    // Raised when a screen that is not kept is deactivated; the UIManager forgets it.
    inline static engine::StaticEvent<ScreenUI*> OnDestroyScreen;

    bool isCache = false;  // set by the template
    engine::Handle<UIManager> uiManager;

    virtual void Initialize(UIManager* manager);
    virtual void Active();
    virtual void Deactive();
    // Called after a screen that is not kept has been destroyed.
    virtual void OnScreenDestroyed() {}

    void Draw(engine::DrawContext&) override {}
};
