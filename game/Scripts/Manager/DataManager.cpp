/*
 * Keeps one player record in memory and writes it out whole whenever it changes here. Loading
 * parses the record and the preference text nested in it before replacing anything in memory; a
 * failure goes through KeepAside to a newly built record. SaveData turns the static preference map
 * back into text, so between saves the map counts, not prefData. The current level lives apart
 * from the record, in the preference store, and both kinds of write report to NoteSaveResult.
 */
#include "Scripts/Manager/DataManager.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "Scripts/Common/Helper.h"
#include "Scripts/Common/System/SaveSystem.h"
#include "Scripts/UI/Base/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/services/JsonText.h"
#include "engine/ui/Utf8.h"

std::optional<std::map<std::string, std::string>> DataManager::userDicDataPref;
bool DataManager::saveFailureShown_ = false;

namespace {
constexpr const char* kCurrentLevelKey = "current_level";

engine::Preferences& Prefs() { return engine::Runtime::Current().preferences(); }

// No text, an empty one and "null" all mean that there is no map, which differs from "{}", an
// empty map that can take values. Any other malformed text throws, so LoadData rejects the whole
// record.
std::optional<std::map<std::string, std::string>> ReadPreferenceMap(const std::optional<std::string>& prefData) {
    if (!prefData || prefData->empty() || *prefData == "null") return std::nullopt;
    nlohmann::json map;
    try {
        map = engine::json::Parse(*prefData);
    } catch (const engine::json::JsonTextError&) {
        throw UnreadableRecord("\"prefData\" is not JSON");
    }
    if (!map.is_object()) throw UnreadableRecord("\"prefData\" is not a JSON object");
    std::map<std::string, std::string> values;
    for (auto& [key, value] : map.items()) {
        if (!value.is_string()) throw UnreadableRecord("\"prefData\" holds a value that is not a text");
        values[key] = value.get<std::string>();
    }
    return values;
}

// "null" is the form ReadPreferenceMap reads back as no map. The replace handler substitutes
// invalid UTF-8 in a value; the default handler would throw and the save would be lost.
std::string WritePreferenceMap(const std::optional<std::map<std::string, std::string>>& map) {
    if (!map) return "null";
    return nlohmann::json(*map).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

void DataManager::Awake() {
    Singleton<DataManager>::Awake();
    // The static initialiser runs once per process, so the reset is registered a single time
    // however many managers awake.
    static const int resetId = engine::statics::RegisterReset([] {
        userDicDataPref.reset();
        saveFailureShown_ = false;
    });
    (void)resetId;
}

void DataManager::LoadData() {
    std::string text;
    try {
        text = SaveSystem::LoadFile(DATAPATH);
    } catch (const SaveFileError& error) {
        // Moved before StartFresh, which saves to the same path and would overwrite the damaged
        // file.
        std::string aside = SaveSystem::KeepAside(DATAPATH);
        engine::Log::Error(std::string("The saved game cannot be read (") + error.what() + "); it was kept as " +
                           (aside.empty() ? std::string("(could not be moved)") : aside) + " and a new one is started");
        StartFresh();
        return;
    }
    if (engine::utf8::Utf16Length(text) < 2) {  // counted in 16-bit text units
        StartFresh();
        return;
    }
    try {
        // Both parses work on locals, so an exception from either leaves userData and the map
        // untouched.
        PlayerData record = PlayerData::FromJson(text);
        auto preferences = ReadPreferenceMap(record.prefData);
        userData = std::move(record);
        // Must precede the save below: SaveData rebuilds prefData from this map and would
        // otherwise write out the old map over the loaded preferences.
        if (preferences) userDicDataPref = std::move(preferences);
        if (!userData.userID) {
            userData.userID = Helper::GenerateUniqueId();
            SaveData();
        }
    } catch (const UnreadableRecord& error) {
        std::string aside = SaveSystem::KeepAside(DATAPATH);
        engine::Log::Error(std::string("The saved game is not a readable record (") + error.what() + "); it was kept as " +
                           (aside.empty() ? std::string("(could not be moved)") : aside) + " and a new one is started");
        StartFresh();
    }
}

// Replaces the record but leaves userDicDataPref alone, so preferences already in memory are saved
// with the new record. Heroes beyond kLineUpSlots are neither owned nor placed.
void DataManager::StartFresh() {
    userData = PlayerData();
    userData.userID = Helper::GenerateUniqueId();
    for (size_t i = 0; i < startCharacters.size() && i < PlayerData::kLineUpSlots; ++i) {
        const CharacterObjectSO* hero = startCharacters[i];
        userData.listItem.emplace_back(hero->ID, hero->itemType, 1);
        userData.lineUpCharacter[i] = hero->ID;
    }
    SaveData();
}

void DataManager::SaveData() {
    userData.prefData = WritePreferenceMap(userDicDataPref);
    NoteSaveResult(SaveSystem::SaveFile(DATAPATH, userData.ToJson()));
}

// A stored 0 or -3 reads as 1, and the largest int reads as one less, so adding 1 to the result
// still fits. Only the read is clamped; SetLevel stores what it is given.
int DataManager::Level() { return std::clamp(Prefs().GetInt(kCurrentLevelKey, 1), 1, kHighestLevel); }
void DataManager::SetLevel(int level) { NoteSaveResult(Prefs().SetInt(kCurrentLevelKey, level)); }

// The flag drops on any successful write, of record or level alike, which arms the notice for the
// next failure.
void DataManager::NoteSaveResult(bool saved) {
    if (saved) {
        saveFailureShown_ = false;
        return;
    }
    if (saveFailureShown_) return;
    saveFailureShown_ = true;
    // Looked up without Instance(), whose complaint about a missing manager would add a second line.
    auto* ui = engine::Runtime::Current().scene().FindFirstActive<UIManager>();
    if (ui && ui->notifyText) ui->NotifyContent(kSaveFailedNotice);
}

// Replacing means quantities are not added up: an owned entry of 3 merged with a new one of 1 ends
// at 1. Entries match on ID and type together, since an ID alone may occur in two types.
void DataManager::ModifyItemData(float, const std::vector<ItemData>& newDatas) {
    for (const ItemData& item : newDatas) {
        auto owned = std::find_if(userData.listItem.begin(), userData.listItem.end(), [&](const ItemData& entry) {
            return entry.itemID == item.itemID && entry.itemType == item.itemType;
        });
        if (owned != userData.listItem.end()) *owned = item;
        else userData.listItem.push_back(item);
        if (item.itemType == ItemType::Character) {
            int slot = GetSlotEmpty();
            if (slot >= 0) userData.lineUpCharacter[slot] = item.itemID;
        }
    }
    SaveData();
}

ItemData DataManager::GetItemData(int id, ItemType itemType) const {
    for (const ItemData& entry : userData.listItem)
        if (entry.itemID == id && entry.itemType == itemType) return entry;
    return ItemData(id, itemType, 0);
}

// -1 marks an empty slot and is also the answer when none is empty. Slots 7, -1, 9, -1, -1 give 1.
int DataManager::GetSlotEmpty() const {
    const auto& slots = userData.lineUpCharacter;
    auto empty = std::find(slots.begin(), slots.end(), -1);
    return empty == slots.end() ? -1 : static_cast<int>(empty - slots.begin());
}

// Here and in the two line-up setters, at() throws std::out_of_range for a bad index instead of
// touching other memory.
int DataManager::GetCharacterInSlot(int index) const { return userData.lineUpCharacter.at(index); }

bool DataManager::IsInLineUp(int characterID) const {
    const auto& slots = userData.lineUpCharacter;
    return std::find(slots.begin(), slots.end(), characterID) != slots.end();
}

std::vector<int> DataManager::GetLineUp() const {
    std::vector<int> lineUp;
    for (int id : userData.lineUpCharacter)
        if (id != -1) lineUp.push_back(id);
    return lineUp;
}

void DataManager::AddCharacterToLineUp(int characterID, int index) {
    userData.lineUpCharacter.at(index) = characterID;
    SaveData();
}

void DataManager::RemoveCharacterFromLineUp(int index) {
    userData.lineUpCharacter.at(index) = -1;
    SaveData();
}

int DataManager::NearestEntry(int index) const {
    int count = static_cast<int>(levelContainerSO->levelInfos.size());
    return std::clamp(index, 0, count - 1);
}

// Levels count from 1 and entries from 0: with 10 entries, level 1 reads entry 0 and level 12
// reads entry 9. Raising the level to 1 first keeps the subtraction from overflowing.
const LevelInfo& DataManager::GetLevelInfo(int level) const {
    return levelContainerSO->levelInfos[NearestEntry(std::max(level, 1) - 1)].levelInfo;
}

// The number is clamped without the subtraction GetLevelInfo makes: with 10 entries, 3 stays 3 and
// 10 becomes 9.
std::optional<SpawnInfo> DataManager::GetSpawnInfo(int level) const {
    return levelContainerSO->GetSpawnInfo(NearestEntry(level));
}

// Needs an exact match, with no nearest level; the first match wins. The pointer refers into the
// catalogue's vector.
const DialogueSO* DataManager::GetDialogue(int level) const {
    if (!dialogues) return nullptr;
    for (const DialogueSO& dialogue : *dialogues)
        if (dialogue.level == level) return &dialogue;
    return nullptr;
}

std::string DataManager::GetString(const std::string& key, const std::string& defaultValue) {
    if (!userDicDataPref) return defaultValue;
    auto found = userDicDataPref->find(key);
    return found == userDicDataPref->end() ? defaultValue : found->second;
}

int DataManager::GetInt(const std::string& key, int defaultValue) {
    std::string text = GetString(key, "");
    int value = 0;
    // Parsing must consume the whole text: "42" gives 42, while "42a", " 42", "+42" and a number
    // too large for int give the default.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value that is not a whole decimal number reads as the default instead of failing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return defaultValue;
    return value;
}

void DataManager::SetString(const std::string& key, const std::string& newValue) {
    if (!userDicDataPref) return;
    (*userDicDataPref)[key] = newValue;
    // Every set writes the whole record; without a manager the value stays in memory only.
    if (DataManager* manager = Instance()) manager->SaveData();
}

void DataManager::SetInt(const std::string& key, int newValue) { SetString(key, std::to_string(newValue)); }

void DataManager::ReloadPref() {
    engine::Log::Info("Reload");
    userDicDataPref = ReadPreferenceMap(userData.prefData);
}
