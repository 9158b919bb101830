#include "Scripts/UI/Popup/LevelEndGoOn.h"

#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Base/UIManager.h"

void GoOnAfterLevelEnd(PopupUI& popup) {
    if (!popup.isShowing()) return;
    // The load could not start; the popup stays for a press once it is over.
    if (popup.uiManager && popup.uiManager->IsLoading()) return;
    popup.Hide();
    GameManager* game = GameManager::Instance();
    if (DataManager::Level() >= kLevelEndToMainScreenFrom)
        game->Continue();
    else
        game->Next();
}
