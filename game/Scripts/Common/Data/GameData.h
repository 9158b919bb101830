#pragma once
// Every catalogue the game reads, loaded once at start-up from the data folder and checked as a
// whole: a broken file stops the start with a DataError naming file, entry and field.
#include <map>
#include <string>
#include <vector>

#include "Scripts/Common/Data/AudioFile.h"
#include "Scripts/Common/Data/DataReader.h"
#include "Scripts/Common/Data/SkeletonFiles.h"
#include "Scripts/Common/DebugSystem/DeveloperPassword.h"
#include "Scripts/DialogueSO.h"
#include "Scripts/Enemy/EnemyDefinition.h"
#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/ItemData/ItemObjectContainerSO.h"
#include "Scripts/ItemData/PowerCardSO.h"
#include "Scripts/Level/LevelContainerSO.h"
#include "Scripts/Manager/ItemPoolDirector.h"
#include "Scripts/RewardWinSO.h"

// Owns everything it holds; rewards, pools and start heroes point into itemObjectContainer, so
// the pointers stay valid for as long as this object lives (moving it keeps them).
struct GameData {
    LevelContainerSO levelContainerSO;
    ItemObjectContainerSO itemObjectContainer;
    std::map<int, EnemyDefinition> enemies;  // by enemy id
    ItemPoolDirector itemPoolDirector;
    PowerCardSO powerCardSO;
    RewardWinSO rewardWin;
    std::vector<DialogueSO> dialogues;
    std::vector<const CharacterObjectSO*> startCharacters;  // in line-up slot order
    SkeletonCatalogue skeletons;  // hero, enemy and interface skeletons with their looks
    AudioCatalogues audio;
    DeveloperPassword developerPassword;
};

// Reads and checks the data files of assetsFolder (the folder that holds levels.json, ...).
GameData LoadGameData(const std::string& assetsFolder);
