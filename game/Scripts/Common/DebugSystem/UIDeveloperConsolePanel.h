#pragma once
// The developer console: switch developer mode (shown only while it is on, so the switch turns it
// off), open the configuration window (the panel comes back when the window closes), and close.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Life.h"

namespace engine {
class Button;
}  // namespace engine
class UIConfigWindow;

class UIDeveloperConsolePanel : public engine::Component {
public:
    engine::Handle<engine::Button> enableLogButton;
    engine::Handle<engine::Button> openConfigWindowButton;
    engine::Handle<engine::Button> closeButton;
    engine::Handle<UIConfigWindow> configWindow;
    // Runs when the close button is pressed; each Show replaces it.
    std::function<void()> onClose;

    void Show(std::function<void()> close);
    void Hide();

    void OnCloseButtonClicked();
    void OnOpenConfigWindowButtonClicked();
    void OnEnableLogButtonClicked();

protected:
    void Start() override;
};
