#pragma once
// The player's persisted state and the keeper of the game's catalogues: loads and saves the record
// "user_data", keeps the current level in the preference store, and answers the lookups of
// levels, spawn plans, dialogues, owned items and line-up slots.
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Common/Singleton.h"
#include "Scripts/DialogueSO.h"
#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/ItemData/ItemData.h"
#include "Scripts/ItemData/ItemObjectContainerSO.h"
#include "Scripts/Level/LevelContainerSO.h"
#include "Scripts/Manager/PlayerData.h"
#include "Scripts/RewardWinSO.h"

class DataManager : public Singleton<DataManager> {
public:
    PlayerData userData;
    // The string preferences kept inside the record; none until a record holding some is loaded.
    static std::optional<std::map<std::string, std::string>> userDicDataPref;
    static constexpr const char* DATAPATH = "user_data";
    // Shown when the record or the level could not be written, once until a write succeeds again.
    static constexpr const char* kSaveFailedNotice = "Progress could not be saved";

    // The catalogues, set by whoever builds the scene; they outlive it.
    const LevelContainerSO* levelContainerSO = nullptr;
    const RewardWinSO* rewardWin = nullptr;
    const ItemObjectContainerSO* itemObjectContainer = nullptr;
    std::vector<const CharacterObjectSO*> startCharacters;  // at most five, in slot order
    const std::vector<DialogueSO>* dialogues = nullptr;

    // Reads the record. No save, an empty one or one character: a first start, saved at once.
    // A save that is damaged, truncated or not a readable record is kept aside (never used
    // half-read), a line is logged, and the record is rebuilt as on a first start. A record
    // without a player id gets one, saved at once.
    void LoadData();
    void SaveData();

    // Stored levels are read within these bounds, so the level arithmetic (the win's raise, the
    // entry index below it) cannot overflow whatever an override stored.
    static constexpr int kHighestLevel = std::numeric_limits<int>::max() - 1;

    // The level the player plays next ("current_level", 1 when absent or below 1).
    static int Level();
    static void SetLevel(int level);

    // Merges items into the record (a matching entry is replaced whole; a hero also takes the
    // first empty line-up slot), then saves once. delayInvokeEvent is not used.
    void ModifyItemData(float delayInvokeEvent, const std::vector<ItemData>& newDatas);
    // The owned entry, or one with quantity 0.
    ItemData GetItemData(int id, ItemType itemType) const;

    int GetSlotEmpty() const;
    int GetCharacterInSlot(int index) const;
    bool IsInLineUp(int characterID) const;
    std::vector<int> GetLineUp() const;
    void AddCharacterToLineUp(int characterID, int index);
    void RemoveCharacterFromLineUp(int index);

    // Level numbers and entry indexes outside the catalogue use the nearest level there is, so
    // after the last level has been won the last level is played again.
    const LevelInfo& GetLevelInfo(int level) const;
    std::optional<SpawnInfo> GetSpawnInfo(int level) const;
    const DialogueSO* GetDialogue(int level) const;

    static std::string GetString(const std::string& key, const std::string& defaultValue);
    static int GetInt(const std::string& key, int defaultValue);
    static void SetString(const std::string& key, const std::string& newValue);
    static void SetInt(const std::string& key, int newValue);

protected:
    void Awake() override;

private:
    void StartFresh();
    // Tells the player, once per run of failures, that progress was not written (the log has why).
    static void NoteSaveResult(bool saved);
    void ReloadPref();
    int NearestEntry(int index) const;

    static bool saveFailureShown_;
};
