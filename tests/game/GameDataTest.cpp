/*
 * Checks the game data loader by writing JSON files to a temporary folder and loading them from
 * there. ValidFiles builds a complete set in memory, Write puts it on disk, and LoadError turns
 * the outcome into a string to compare. One test follows the loaded values and the links between
 * files. The others spoil one thing at a time, first in the JSON values and later in the raw text,
 * and expect a message that names the file and, where it can be located, the entry and field.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <set>

#include "Scripts/Common/Data/GameData.h"
#include "Scripts/ItemData/ConnectorObjectSO.h"
#include "support/HostileFiles.h"
#include "support/TempFolder.h"

using nlohmann::json;

namespace {
// The smallest data set that loads: two levels, heroes 1 and 2, connector part 1 (sharing ID 1
// with a hero), a booster, the ten power cards, one reward, one pool, one dialogue.
std::map<std::string, json> ValidFiles() {
    // Speed has to be above 0 and armor at least 0 for an enemy to load; two of the broken cases
    // below cross exactly these limits.
    json stats = {{"id", 1}, {"level", 1}, {"exp", 10}, {"health", 30}, {"armor", 0}, {"damage", 1},
                  {"atkSpeed", 2.0}, {"range", 1.0}, {"speed", 0.5}, {"critRate", 0}, {"critDamage", 0}};
    // The four animation names must all occur in the skeleton called Enemy_1, which the loader
    // ties to the enemy with id 1.
    json enemy = {{"id", 1}, {"originalStats", stats}, {"animNameIdle", "idle"}, {"animNameMove", "move"},
                  {"animNameAttack", "attack"}, {"animNameDie", "die"}, {"eventAttack", "hit"}};
    // The same enemy may appear twice in a turn. Direction 2 is read back as Top in the loading
    // test.
    json turn = {{"levelEnemy", 1}, {"timeSpawn", 0.0}, {"idEnemys", {1, 1}}, {"directionType", 2}};
    // The board is 4 by 4, so cell coordinates run from 0 to 3. That is why a broken case that
    // puts the tower at x = 4 is told "expected 0 to 3".
    json level = {
        {"levelInfo", {{"sizeX", 4}, {"sizeY", 4}, {"listWall", json::array()},
                       {"centrePowers", {{{"coord", {{"x", 0}, {"y", 0}}}, {"directions", {0, 3}}}}}}},
        {"spawnInfo", {{"axisX", 2}, {"axisY", 2}, {"waveInfo", {{{"coinBouns", 30}, {"turnInfo", {turn}}}}}}}};
    // Level 2: no towers and a turn without enemies are allowed.
    json quiet = level;
    quiet["levelInfo"]["centrePowers"] = json::array();
    quiet["spawnInfo"]["waveInfo"][0]["turnInfo"][0]["idEnemys"] = json::array();

    // The id is used three times: as the item's ID, as the id inside its stats, which must agree
    // with it, and in the character path. Hero 1 thus goes with the skeleton Character1.
    auto hero = [](int id) {
        json heroStats = {{"id", id}, {"level", 1}, {"exp", 0}, {"health", 0}, {"armor", 0}, {"damage", 10},
                          {"atkSpeed", 1.0}, {"range", 4.5}, {"speed", 0.0}, {"critRate", 5}, {"critDamage", 150}};
        json skills = json::array();
        // Three lines are the least a hero may have, so removing one is enough for a broken case.
        // The texts run from "Skill 1" to "Skill 3".
        for (int i = 1; i <= 3; ++i) skills.push_back({{"level", i}, {"decs", "Skill " + std::to_string(i)}});
        return json{{"class", "CharacterObjectSO"}, {"ID", id}, {"itemName", "Hero"}, {"assetPath", ""},
                    {"itemType", 0}, {"icon", "Icons/Hero"}, {"price", 10}, {"characterType", 0},
                    {"orginalStat", heroStats}, {"character", "Characters/Character" + std::to_string(id)},
                    {"numTriggerAttack", 2}, {"skillInfos", skills}};
    };
    json connector = {{"class", "ConnectorObjectSO"}, {"ID", 1}, {"itemName", "Corner"}, {"assetPath", ""},
                      {"itemType", 1}, {"icon", "Icons/Corner"}, {"price", 5}, {"connector", "Connectors/Connector_LU"}};
    // Also the one catalogue item that is neither a hero nor a connector part, which a broken item
    // pool below refers to.
    json booster = {{"class", "ItemBoosterObjectSO"}, {"ID", 1}, {"itemName", "Freeze"}, {"assetPath", ""},
                    {"itemType", 2}, {"icon", ""}, {"boosterType", 0}, {"levelUnlock", 3}, {"price", 50},
                    {"description", ""}, {"tutorialDescription", ""}};

    json cards = json::array();
    // Each type from 0 to 9 occurs once and equals its index. Erasing element 6 therefore removes
    // type 6, and giving element 9 the type 3 creates a duplicate.
    for (int type = 0; type < 10; ++type)
        cards.push_back({{"powerCardName", "Card"}, {"powerCardType", type}, {"powerCardDescription", ""},
                         {"powerCardIcon", "PowerCards/Card"}, {"powerCardValues", {10, 20, 30}}});

    // References name an item by itemType and ID together, because ID 1 alone would fit a hero,
    // the connector and the booster.
    json heroRef = {{"itemType", 0}, {"ID", 2}};
    json partRef = {{"itemType", 1}, {"ID", 1}};
    // An empty audioClip is accepted, whereas a name that audio.json lacks is refused. The avatar
    // has to name a skeleton.
    json line = {{"audioClip", ""}, {"speaker", 0}, {"iconAvatar", "NPC_Mira"}, {"nameSpeaker", "Mira"}, {"content", "Hi!"}};
    // The order of the animations matters: for the characters "shock" is at index 2, the element
    // that a broken case erases.
    auto skeleton = [](const std::string& name, std::vector<std::string> animations) {
        json list = json::array();
        for (const auto& animation : animations) list.push_back({{"name", animation}, {"duration", 0.5}});
        return json{{"name", name}, {"animations", list}};
    };
    auto look = [](const std::string& name) {
        json layer = {{"color", "#336699"}, {"circle", {0, 0, 40}}};
        return json{{"name", name}, {"size", 0.8}, {"layers", {layer}}};
    };
    json skeletons = {skeleton("Enemy_1", {"idle", "move", "attack", "die"}), skeleton("Character1", {"idle", "attack", "shock"}),
                      skeleton("Character2", {"idle", "attack", "shock"}), skeleton("NPC_Mira", {"idle"})};
    // Uses the same four names as the skeletons, so each skeleton in the set has a look.
    json looks = {look("Enemy_1"), look("Character1"), look("Character2"), look("NPC_Mira")};
    json clip = {{"name", "Hello"}, {"voices", {{{"wave", "sine"}, {"notes", "C5:0.1"}}}}};
    // The broken cases address entries by position, so the order here has to stay. The container
    // holds hero 1, the connector, hero 2 and the booster at 0 to 3, and an appended copy of hero
    // 1 becomes container[4].
    return {
        {"skeletons.json", {{"skeletons", skeletons}}},
        {"looks.json", {{"looks", looks}}},
        {"audio.json", {{"commonSound", json::array()}, {"musics", {clip}}}},
        {"enemies.json", {{"enemies", {enemy}}}},
        {"levels.json", {{"levelInfos", {level, quiet}}}},
        {"items.json", {{"isMainContainer", true}, {"container", {hero(1), connector, hero(2), booster}}}},
        {"power_cards.json", {{"powerCardInfos", cards}}},
        {"rewards.json", {{"rewards", {{{"level", 2}, {"reward", {heroRef}}}}}}},
        {"item_pools.json",
         {{"poolInfos", {{{"level", 1}, {"items", {heroRef, partRef}}, {"defaultItemPools", {{{"items", {partRef}}}}}}}}}},
        {"dialogues.json", {{"dialogues", {{{"level", 1}, {"dialogues", {line}}}}}}},
        {"data_manager.json", {{"startCharacters", {1}}}},
    };
}

void Write(const testing_support::TempFolder& folder, const std::map<std::string, json>& files) {
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before a loader opens the file. A file of the same name is overwritten.
    for (const auto& [name, content] : files) std::ofstream(folder.File(name)) << content.dump(2);
}

// Gives the loader's message, or "(loaded)" when it accepts the data, which matches none of the
// expected messages. Exceptions other than DataError pass through and fail the test.
std::string LoadError(const std::string& folder) {
    try {
        LoadGameData(folder);
    } catch (const DataError& e) {
        return e.what();
    }
    return "(loaded)";
}
}  // namespace

TEST(GameData, LoadsAValidSetAndLinksItsReferences) {
    testing_support::TempFolder folder;
    Write(folder, ValidFiles());
    GameData data = LoadGameData(folder.path());

    ASSERT_EQ(data.levelContainerSO.levelInfos.size(), 2u);
    const auto& board = data.levelContainerSO.levelInfos[0].levelInfo;
    ASSERT_EQ(board.centrePowers.size(), 1u);
    // The numbers 0 and 3 in the file become UP and RIGHT, in the order listed.
    EXPECT_EQ(board.centrePowers[0].directions, (std::vector<EDirection>{EDirection::UP, EDirection::RIGHT}));
    EXPECT_TRUE(data.levelContainerSO.levelInfos[1].levelInfo.centrePowers.empty());
    EXPECT_EQ(data.levelContainerSO.GetSpawnInfo(0)->waveInfo[0].turnInfo[0].directionType, DirectionType::Top);
    EXPECT_EQ(data.enemies.at(1).eventAttack, "hit");

    // These two pointers are kept for the comparisons after the move, which test identity and not
    // just equal contents.
    auto hero2 = data.itemObjectContainer.GetItemObject<CharacterObjectSO>(2, ItemType::Character);
    // Hero 1 has the same ID, so the item type must take part in the lookup.
    auto part1 = data.itemObjectContainer.GetItemObject<ConnectorObjectSO>(1, ItemType::Connector);
    ASSERT_NE(hero2, nullptr);
    ASSERT_NE(part1, nullptr);
    EXPECT_EQ(part1->connector, "Connectors/Connector_LU");
    EXPECT_EQ(hero2->skillInfos[2].decs, "Skill 3");

    // References point at the catalogue's own objects, also after the data has been moved.
    GameData moved = std::move(data);
    // The argument is the level number as written in the file, not an index: the single reward
    // entry has level 2 and refers to hero 2.
    EXPECT_EQ(moved.rewardWin.GetReward(2)->reward, (std::vector<const ItemIngameSO*>{hero2}));
    EXPECT_EQ(moved.itemPoolDirector.poolInfos[0].defaultItemPools[0].items[0], part1);
    ASSERT_EQ(moved.startCharacters.size(), 1u);
    EXPECT_EQ(moved.startCharacters[0]->ID, 1);
    EXPECT_EQ(moved.dialogues[0].dialogues[0].speaker, CharacterSpeaker::NPC);
}

TEST(GameData, RejectsBrokenDataNamingFileEntryAndField) {
    struct Case {
        // The file that gets changed, which need not be the one blamed. Removing an animation from
        // skeletons.json is reported against the hero in items.json that needs it.
        std::string file;
        std::function<void(json&)> breakIt;
        // The complete text expected, compared for equality, so any change of wording in the
        // loader has to be repeated here.
        std::string message;
    };
    const std::string level0 = "levels.json: levelInfos[0].";
    // Some rows also fix which fault is reported first. Six start heroes with repeats are refused
    // for their number, not the repeats. A pool whose only connector is replaced by a booster is
    // refused for the booster, not for lacking a connector. Ranges follow the data: with two
    // levels, level 3 is answered by "expected 1 to 2".
    const Case cases[] = {
        {"enemies.json", [](json& j) { j["enemies"][0]["animNameDie"] = "fall"; },
         R"(enemies.json: enemy 1: skeleton "Enemy_1" in skeletons.json has no animation "fall")"},
        {"skeletons.json", [](json& j) { j["skeletons"][1]["animations"].erase(2); },
         R"(items.json: hero 1: skeleton "Character1" in skeletons.json has no animation "shock")"},
        {"dialogues.json", [](json& j) { j["dialogues"][0]["dialogues"][0]["iconAvatar"] = "Nobody"; },
         R"(dialogues.json: dialogue of level 1: no skeleton "Nobody" in skeletons.json)"},
        {"dialogues.json", [](json& j) { j["dialogues"][0]["dialogues"][0]["audioClip"] = "Missing"; },
         R"(dialogues.json: dialogue of level 1: no clip "Missing" in audio.json)"},
        {"items.json", [](json& j) { j["container"].push_back(j["container"][0]); },
         R"(items.json: container[4]: field "ID": ID 1 is already used by an earlier item of itemType 0)"},
        {"items.json", [](json& j) { j["container"][0]["itemType"] = 1; },
         R"(items.json: container[0]: field "itemType": a CharacterObjectSO has itemType 0, got 1)"},
        {"items.json", [](json& j) { j["container"][3]["class"] = "ItemHatSO"; },
         R"(items.json: container[3]: field "class": unknown item class "ItemHatSO")"},
        {"items.json", [](json& j) { j["container"][0]["numTriggerAttack"] = 0; },
         R"(items.json: container[0]: field "numTriggerAttack": expected at least 1, got 0)"},
        {"items.json", [](json& j) { j["container"][2]["orginalStat"]["id"] = 1; },
         R"(items.json: container[2].orginalStat: field "id": expected the hero's ID 2, got 1)"},
        {"items.json", [](json& j) { j["container"][0]["skillInfos"].erase(2); },
         R"(items.json: container[0]: field "skillInfos": expected at least 3 lines, got 2)"},
        {"levels.json", [](json& j) { j["levelInfos"][0]["levelInfo"]["centrePowers"][0]["directions"][1] = 4; },
         level0 + "levelInfo.centrePowers[0].directions[1]: expected 0 to 3, got 4"},
        {"levels.json", [](json& j) { j["levelInfos"][0]["levelInfo"]["centrePowers"][0]["directions"][1] = 0; },
         level0 + "levelInfo.centrePowers[0].directions[1]: direction 0 is listed twice"},
        {"levels.json", [](json& j) { j["levelInfos"][0]["spawnInfo"]["waveInfo"][0]["turnInfo"][0]["directionType"] = -1; },
         level0 + R"(spawnInfo.waveInfo[0].turnInfo[0]: field "directionType": expected 0 to 3, got -1)"},
        {"levels.json", [](json& j) { j["levelInfos"][0]["levelInfo"]["centrePowers"][0]["coord"]["x"] = 4; },
         level0 + R"(levelInfo.centrePowers[0].coord: field "x": expected 0 to 3, got 4)"},
        {"levels.json",
         [](json& j) {
             // The copy occupies the same cell as the original, and the error must point at the
             // later of the two, centrePowers[1].
             auto& towers = j["levelInfos"][0]["levelInfo"]["centrePowers"];
             towers.push_back(towers[0]);
         },
         level0 + R"(levelInfo.centrePowers[1]: field "coord": cell (0, 0) already has a tower)"},
        {"levels.json", [](json& j) { j["levelInfos"][0]["levelInfo"]["sizeY"] = 0; },
         level0 + R"(levelInfo: field "sizeY": expected at least 1, got 0)"},
        {"levels.json", [](json& j) { j["levelInfos"][0]["spawnInfo"]["waveInfo"][0]["turnInfo"][0]["idEnemys"][1] = 9; },
         level0 + "spawnInfo.waveInfo[0].turnInfo[0].idEnemys[1]: no enemy with id 9 in enemies.json"},
        {"levels.json", [](json& j) { j["levelInfos"][1]["spawnInfo"]["waveInfo"] = json::array(); },
         R"(levels.json: levelInfos[1].spawnInfo: field "waveInfo": expected at least one wave)"},
        {"levels.json", [](json& j) { j["levelInfos"] = json::array(); },
         R"(levels.json: top level: field "levelInfos": expected at least one level)"},
        {"enemies.json", [](json& j) { j["enemies"][0]["originalStats"]["speed"] = 0; },
         R"(enemies.json: enemies[0].originalStats: field "speed": expected more than 0.0, got 0.0)"},
        {"enemies.json", [](json& j) { j["enemies"][0]["originalStats"]["armor"] = -100; },
         R"(enemies.json: enemies[0].originalStats: field "armor": expected at least 0, got -100)"},
        {"enemies.json", [](json& j) { j["enemies"].push_back(j["enemies"][0]); },
         R"(enemies.json: enemies[1]: field "id": id 1 is already used by an earlier enemy)"},
        {"data_manager.json", [](json& j) { j["startCharacters"] = {1, 2, 1, 2, 1, 2}; },
         R"(data_manager.json: top level: field "startCharacters": expected at most 5 heroes, got 6)"},
        {"data_manager.json", [](json& j) { j["startCharacters"] = {2, 7}; },
         "data_manager.json: startCharacters[1]: no hero with ID 7 in items.json"},
        {"data_manager.json", [](json& j) { j["startCharacters"] = {2, 2}; },
         "data_manager.json: startCharacters[1]: hero 2 is listed twice"},
        {"rewards.json", [](json& j) { j["rewards"][0]["reward"][0]["ID"] = 42; },
         "rewards.json: rewards[0].reward[0]: no item with itemType 0 and ID 42 in items.json"},
        {"rewards.json", [](json& j) { j["rewards"][0]["level"] = 3; },
         R"(rewards.json: rewards[0]: field "level": expected 1 to 2, got 3)"},
        {"item_pools.json", [](json& j) { j["poolInfos"][0]["items"][1] = {{"itemType", 2}, {"ID", 1}}; },
         "item_pools.json: poolInfos[0].items[1]: the item with itemType 2 and ID 1 is not a hero or a connector part"},
        {"item_pools.json", [](json& j) { j["poolInfos"][0]["items"].erase(1); },
         R"(item_pools.json: poolInfos[0]: field "items": expected at least one connector part)"},
        {"item_pools.json", [](json& j) { j["poolInfos"][0]["defaultItemPools"][0]["items"][0]["ID"] = 3; },
         "item_pools.json: poolInfos[0].defaultItemPools[0].items[0]: no item with itemType 1 and ID 3 in items.json"},
        {"item_pools.json", [](json& j) { j["poolInfos"][0]["level"] = 0; },
         R"(item_pools.json: poolInfos[0]: field "level": expected 1 to 2, got 0)"},
        {"dialogues.json", [](json& j) { j["dialogues"].push_back(j["dialogues"][0]); },
         R"(dialogues.json: dialogues[1]: field "level": level 1 is already used by an earlier entry)"},
        {"dialogues.json", [](json& j) { j["dialogues"][0]["dialogues"] = json::array(); },
         R"(dialogues.json: dialogues[0]: field "dialogues": expected at least one line)"},
        {"dialogues.json", [](json& j) { j["dialogues"][0]["dialogues"][0].erase("audioClip"); },
         R"(dialogues.json: dialogues[0].dialogues[0]: field "audioClip": missing)"},
        {"power_cards.json", [](json& j) { j["powerCardInfos"][9]["powerCardType"] = 3; },
         R"(power_cards.json: powerCardInfos[9]: field "powerCardType": type 3 (BounsCoin) is already used by an earlier card)"},
        {"power_cards.json", [](json& j) { j["powerCardInfos"].erase(6); },
         R"(power_cards.json: top level: field "powerCardInfos": no card of type 6 (IncreaseSpeedEletric))"},
        {"power_cards.json", [](json& j) { j["powerCardInfos"][0]["powerCardValues"] = json::array(); },
         R"(power_cards.json: powerCardInfos[0]: field "powerCardValues": expected at least one value)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Built anew for each row, so one row's damage cannot reach the next.
        auto files = ValidFiles();
        // Using at makes a misspelt file name throw, where the index operator would quietly add an
        // empty entry.
        c.breakIt(files.at(c.file));
        testing_support::TempFolder folder;
        Write(folder, files);
        EXPECT_EQ(LoadError(folder.path()), c.message);
    }
}

TEST(GameData, AMissingOrUnreadableFileIsNamed) {
    testing_support::TempFolder folder;
    auto files = ValidFiles();
    files.erase("rewards.json");
    Write(folder, files);
    EXPECT_EQ(LoadError(folder.path()), "rewards.json: cannot read the file in " + folder.path());

    // The file now exists but ends right after the opening bracket, so the position reported is
    // the entry that was about to start, rewards[0].
    std::ofstream(folder.File("rewards.json")) << "{\"rewards\": [";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // What follows the prefix is left open.
    EXPECT_EQ(LoadError(folder.path()).rfind("rewards.json: rewards[0]: not valid JSON: ", 0), 0u) << "where it breaks off";
}

TEST(GameData, AHostileDataFileStopsTheStartNamingFileEntryAndField) {
    std::vector<testing_support::HostileFile> cases = testing_support::HostileTexts();
    for (const auto& file : testing_support::UnreadableFiles()) cases.push_back(file);
    cases.push_back(testing_support::EmptyFile());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder folder;
        Write(folder, ValidFiles());
        // Replaces the valid levels.json written just before, so the other files are in order and
        // the error has to name this one.
        c.Plant(folder.File("levels.json"));
        // These files are spoilt in different ways, so the shared check goes no further than the
        // file name.
        EXPECT_EQ(LoadError(folder.path()).rfind("levels.json: ", 0), 0u) << LoadError(folder.path());
    }
    // Here the damage sits at a known place, and the message must lead to it. The strings "@" and
    // "@@" are markers that are swapped for raw text after the JSON has been written out.
    const struct {
        std::function<void(json&)> breakIt;
        std::string message;
    } located[] = {
        {[](json& j) { j["levelInfos"][1]["levelInfo"]["sizeX"] = "@"; },
         R"(levels.json: levelInfos[1].levelInfo: field "sizeX": not valid JSON: )"},
        {[](json& j) { j["levelInfos"][0]["levelInfo"]["listWall"] = {1, 2, "@"}; },
         R"(levels.json: levelInfos[0].levelInfo.listWall[2]: not valid JSON: )"},
        {[](json& j) { j["levelInfos"][0]["levelInfo"]["listWall"] = "@@"; },
         "levels.json: levelInfos[0].levelInfo.listWall[0][0]"},
    };
    for (const auto& c : located) {
        testing_support::TempFolder folder;
        auto files = ValidFiles();
        c.breakIt(files["levels.json"]);
        Write(folder, files);
        // The marker becomes a number no double holds.
        std::string text = files["levels.json"].dump(2);
        // The JSON library cannot write such a number itself, as it dumps an infinite value as
        // null, so the text is edited. The loop ends because the replacement contains no marker.
        // It leaves "@@" alone, since the quoted single sign does not occur within it.
        for (size_t at; (at = text.find("\"@\"")) != std::string::npos;) text.replace(at, 3, "1e400");
        // Puts deeply nested brackets in place of the wall list. The expected path starts with
        // listWall[0][0], so the error has to be located inside the nesting.
        for (size_t at; (at = text.find("\"@@\"")) != std::string::npos;) text.replace(at, 4, testing_support::Nested(100, '[', ']'));
        // Overwrites the file that Write produced, which still contained the markers as ordinary
        // strings.
        std::ofstream(folder.File("levels.json")) << text;
        EXPECT_EQ(LoadError(folder.path()).rfind(c.message, 0), 0u) << LoadError(folder.path());
    }
    // Whole numbers too large for the field. The first is 2^32 + 1, which would turn into a
    // plausible size of 1 if cut to 32 bits. The second is 2^64 - 1, and the third is one below
    // the smallest signed 64-bit value.
    for (const char* number : {"4294967297", "18446744073709551615", "-9223372036854775809"}) {
        testing_support::TempFolder folder;
        auto files = ValidFiles();
        Write(folder, files);
        std::string text = files["levels.json"].dump(2);
        // The searched text is 10 characters long, key, colon, space and digit, and its first
        // occurrence belongs to level 0. If the width in ValidFiles or the dump's spacing changed,
        // find would fail and replace would throw.
        text.replace(text.find("\"sizeX\": 4"), 10, std::string("\"sizeX\": ") + number);
        std::ofstream(folder.File("levels.json")) << text;
        // The prefix ends after the field name, because the three numbers may be refused with
        // different explanations.
        EXPECT_EQ(LoadError(folder.path()).rfind("levels.json: levelInfos[0].levelInfo: field \"sizeX\": ", 0), 0u)
            << LoadError(folder.path());
    }
}
