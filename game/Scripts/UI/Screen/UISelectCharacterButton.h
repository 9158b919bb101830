#pragma once
// One hero of the catalogue on the main screen: locked while the player owns none, marked while it
// stands in the line-up; pressing an owned hero that is not in it puts it in the first open slot.
#include "Scripts/ItemData/CharacterObjectSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class UIMainScreen;

class UISelectCharacterButton : public engine::Component {
public:
    // Set by the template.
    engine::Handle<engine::GameObject> lockObj;
    engine::Handle<engine::GameObject> selectObj;
    engine::Handle<engine::Image> iconImage;  // a skeleton picture below it shows the hero too
    engine::Handle<engine::Button> button;

    const CharacterObjectSO* characterObject = nullptr;
    bool isUnlocked = false;  // the player owns at least one
    engine::Handle<UIMainScreen> mainScreen;

    void Initialize(UIMainScreen* screen);
    void Setup(const CharacterObjectSO* hero);
    void RefreshDisplay();
    // The press.
    void SelectCharacter();
};
