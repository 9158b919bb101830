#include "Scripts/Common/Data/GameData.h"

#include "Scripts/Common/Data/DialoguesFile.h"
#include "Scripts/Common/Data/EnemiesFile.h"
#include "Scripts/Common/Data/ItemPoolsFile.h"
#include "Scripts/Common/Data/ItemsFile.h"
#include "Scripts/Common/Data/LevelsFile.h"
#include "Scripts/Common/Data/PowerCardsFile.h"
#include "Scripts/Common/Data/RewardsFile.h"
#include "Scripts/Common/Data/StartCharactersFile.h"

GameData LoadGameData(const std::string& assetsFolder) {
    GameData data;
    // Files that refer to others are read after them.
    data.enemies = ReadEnemiesFile(assetsFolder);
    data.levelContainerSO = ReadLevelsFile(assetsFolder, data.enemies);
    data.itemObjectContainer = ReadItemsFile(assetsFolder);
    data.powerCardSO = ReadPowerCardsFile(assetsFolder);
    int levelCount = static_cast<int>(data.levelContainerSO.levelInfos.size());
    data.rewardWin = ReadRewardsFile(assetsFolder, data.itemObjectContainer, levelCount);
    data.itemPoolDirector = ReadItemPoolsFile(assetsFolder, data.itemObjectContainer, levelCount);
    data.dialogues = ReadDialoguesFile(assetsFolder, levelCount);
    data.startCharacters = ReadStartCharactersFile(assetsFolder, data.itemObjectContainer);
    return data;
}
