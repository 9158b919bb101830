#pragma once
// What the win and lose popups share until their templates exist: a panel with a title and a
// button that goes on to the stored level, which the popup also presses by itself a little after
// it is shown, so a run without a player goes on.
#include <functional>
#include <string>

#include "Scripts/UI/Base/PopupUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class UILevelEndPopup : public PopupUI {
public:
    // Real seconds from showing to going on without a press.
    static constexpr float kGoOnDelay = 2.0f;

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Button> goOnButton;

    void Initialize(UIManager* manager) override;
    void Show(std::function<void()> close) override;

protected:
    UILevelEndPopup(std::string title, std::string buttonCaption)
        : title_(std::move(title)), buttonCaption_(std::move(buttonCaption)) {}
    // Lays the view out, as its template would; the rows of the kind go on panel().
    void Awake() override;
    engine::GameObject& panel() const { return *panel_; }
    // Hides the popup and plays the stored level; once per showing.
    void GoOn();

private:
    std::string title_;
    std::string buttonCaption_;
    engine::Handle<engine::GameObject> panel_;
};
