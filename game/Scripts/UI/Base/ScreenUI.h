#pragma once
// Base of the full screens. A screen is active while it is the current one. Until the interface
// toolkit exists, a screen draws itself in screen pixels.
#include "engine/core/Renderer.h"

class UIManager;

class ScreenUI : public engine::Renderer {
public:
    UIManager* uiManager = nullptr;

    virtual void Initialize(UIManager* manager) { uiManager = manager; }
    virtual void Active();
    virtual void Deactive();

    void Draw(engine::DrawContext&) override {}
};
