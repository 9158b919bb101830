/*
 * Loads the data files in order of dependence into one GameData and then checks the names that
 * cross from one file to another. Readers that need enemies, items or the number of levels get
 * them as arguments from what is already loaded. References to skeletons and audio clips can only
 * be checked at the end, once those catalogues are in.
 */
#include "Scripts/Common/Data/GameData.h"

#include "Scripts/Common/Data/DialoguesFile.h"
#include "Scripts/Common/Data/EnemiesFile.h"
#include "Scripts/Common/Data/ItemPoolsFile.h"
#include "Scripts/Common/Data/ItemsFile.h"
#include "Scripts/Common/Data/LevelsFile.h"
#include "Scripts/Common/Data/PowerCardsFile.h"
#include "Scripts/Common/Data/RewardsFile.h"
#include "Scripts/Common/Data/StartCharactersFile.h"

namespace {

// Every skeleton another file names must exist, with the animations that file relies on.
void RequireSkeleton(const SkeletonCatalogue& skeletons, const std::string& name, const std::vector<std::string>& animations,
                     const std::string& whoNamesIt) {
    // A null result means the name is unknown, so it has to be tested before any animation is
    // looked up.
    engine::SkeletonDataPtr skeleton = skeletons.Find(name);
    if (!skeleton) throw DataError(whoNamesIt + ": no skeleton \"" + name + "\" in skeletons.json");
    for (const std::string& animation : animations)
        if (!skeleton->FindAnimation(animation))
            throw DataError(whoNamesIt + ": skeleton \"" + name + "\" in skeletons.json has no animation \"" + animation +
                            "\"");
}

// Needs enemies, items, dialogues, skeletons and audio all filled in; the first name that is not
// found ends the load with a DataError.
void CheckSkeletonsAndClips(const GameData& data) {
    for (const auto& [id, enemy] : data.enemies)
        RequireSkeleton(data.skeletons, "Enemy_" + std::to_string(id),
                        {enemy.animNameIdle, enemy.animNameMove, enemy.animNameAttack, enemy.animNameDie},
                        "enemies.json: enemy " + std::to_string(id));
    // A hero with ID 7 needs a skeleton "Character7" that has all three animations.
    for (const CharacterObjectSO* hero : data.itemObjectContainer.GetItemObjects<CharacterObjectSO>(ItemType::Character))
        if (hero)
            RequireSkeleton(data.skeletons, "Character" + std::to_string(hero->ID), {"idle", "attack", "shock"},
                            "items.json: hero " + std::to_string(hero->ID));
    for (const DialogueSO& dialogue : data.dialogues) {
        std::string where = "dialogues.json: dialogue of level " + std::to_string(dialogue.level);
        for (const Dialogue& line : dialogue.dialogues) {
            // An empty avatar name is allowed. The empty list asks only that the skeleton exists,
            // with no particular animation.
            if (!line.iconAvatar.empty()) RequireSkeleton(data.skeletons, line.iconAvatar, {}, where);
            // A line may have no clip; a named one may come from either the music or the common
            // sounds.
            bool known = line.audioClip.empty() || data.audio.musics.Contains(line.audioClip) ||
                         data.audio.commonSound.Contains(line.audioClip);
            if (!known) throw DataError(where + ": no clip \"" + line.audioClip + "\" in audio.json");
        }
    }
}

}  // namespace

GameData LoadGameData(const std::string& assetsFolder) {
    GameData data;
    // Files that refer to others are read after them.
    data.enemies = ReadEnemiesFile(assetsFolder);
    data.levelContainerSO = ReadLevelsFile(assetsFolder, data.enemies);
    data.itemObjectContainer = ReadItemsFile(assetsFolder);
    data.powerCardSO = ReadPowerCardsFile(assetsFolder);
    // Taken from the loaded levels, so ReadLevelsFile has to run before the readers below that
    // receive it.
    int levelCount = static_cast<int>(data.levelContainerSO.levelInfos.size());
    // Rewards, pools and start heroes keep pointers to the items, so itemObjectContainer must not
    // be read again or replaced from here on.
    data.rewardWin = ReadRewardsFile(assetsFolder, data.itemObjectContainer, levelCount);
    data.itemPoolDirector = ReadItemPoolsFile(assetsFolder, data.itemObjectContainer, levelCount);
    data.dialogues = ReadDialoguesFile(assetsFolder, levelCount);
    data.startCharacters = ReadStartCharactersFile(assetsFolder, data.itemObjectContainer);
    data.skeletons = LoadSkeletons(assetsFolder);
    data.audio = LoadAudioCatalogues(assetsFolder);
    CheckSkeletonsAndClips(data);
    data.developerPassword = DeveloperPassword::Load(assetsFolder);
    return data;
}
