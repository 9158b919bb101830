/*
 * Connects the console's three buttons and passes control to and from its neighbours. Closing runs
 * the callback given to the latest Show, while opening the configuration window hides the panel
 * until that window's own callback brings it back. The switch acts on the DebugSystem singleton,
 * not on the panel.
 */
#include "Scripts/Common/DebugSystem/UIDeveloperConsolePanel.h"

#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "Scripts/Common/DebugSystem/UIConfigWindow.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void UIDeveloperConsolePanel::Start() {
    if (engine::Button* button = enableLogButton.Get()) button->onClick.Add([this] { OnEnableLogButtonClicked(); });
    if (engine::Button* button = openConfigWindowButton.Get())
        button->onClick.Add([this] { OnOpenConfigWindowButtonClicked(); });
    if (engine::Button* button = closeButton.Get()) button->onClick.Add([this] { OnCloseButtonClicked(); });
}

void UIDeveloperConsolePanel::Show(std::function<void()> close) {
    onClose = std::move(close);
    gameObject().SetActive(true);
}

void UIDeveloperConsolePanel::Hide() { gameObject().SetActive(false); }

void UIDeveloperConsolePanel::OnCloseButtonClicked() {
    if (onClose) onClose();
    Hide();
}

void UIDeveloperConsolePanel::OnOpenConfigWindowButtonClicked() {
    Hide();
    engine::Handle<UIDeveloperConsolePanel> self = this;
    if (UIConfigWindow* window = configWindow.Get())
        window->Show([self] {
            // Reactivated directly and not through Show, which would replace the onClose that the
            // panel's opener gave.
            if (UIDeveloperConsolePanel* panel = self.Get()) panel->gameObject().SetActive(true);
        });
}

void UIDeveloperConsolePanel::OnEnableLogButtonClicked() {
    // Asks for the opposite state: true is passed exactly when EnableCheat() is 0.
    if (DebugSystem* system = DebugSystem::Instance().Get()) system->ChangeStatusSystem(DebugSystem::EnableCheat() == 0);
}
