#pragma once
// The screen between levels once the player is past the first ones: the hero line-up as a row of
// slots, one button per hero of the catalogue, and a play button that starts the stored level.
// Every edit of the line-up is saved at once and refreshes the whole screen.
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/UI/Base/ScreenUI.h"
#include "engine/core/Life.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UISelectCharacterButton;
class UITeamSlot;

class UIMainScreen : public ScreenUI {
public:
    // Set by the template.
    const engine::Template* selectCharacterButton = nullptr;  // one hero button
    engine::Handle<engine::RectTransform> holder;             // the hero buttons stand on it
    engine::Handle<engine::Button> playButton;
    std::vector<engine::Handle<UITeamSlot>> slots;  // slot i shows line-up entry i
    // The hero buttons fill rows of buttonsPerRow, centred on the holder, from its top down.
    int buttonsPerRow = 5;
    glm::vec2 buttonSpacing{0};
    engine::Handle<engine::Text> levelText;  // "Level {0}" of the stored level; may be absent

    // The hero buttons made by Initialize, in catalogue order.
    std::vector<engine::Handle<UISelectCharacterButton>> listButton;

    void Initialize(UIManager* manager) override;
    // Every hero button, then every slot.
    void RefreshDisplay();
    // Puts the hero into the first open empty slot; callBack, when given, hears whether one took it.
    void OnSelectCharacter(const CharacterObjectSO* character, const std::function<void(bool)>& callBack = nullptr);
    // The play button: the stored level.
    void PlayLevel();

private:
    void AddButton(const CharacterObjectSO& hero);
};
