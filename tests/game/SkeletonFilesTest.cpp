/*
 * Loads skeletons and their looks from a pair of JSON files, both the shipped pair and small ones
 * written to a temporary folder. The shipped data is held to the animation names, hit events and
 * timings listed here. The other tests check how fields are turned into engine values and the
 * exact text of each error. They start from one good skeleton and one good look, which
 * LoadSkeletons joins by name, so both files are needed on every load.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/Common/Data/DataReader.h"
#include "Scripts/Common/Data/SkeletonFiles.h"
#include "engine/animation/AnimationState.h"
#include "support/TempFolder.h"

namespace {
void Write(const testing_support::TempFolder& folder, const std::string& name, const std::string& text) {
    // The temporary stream closes when the statement ends, so the loader finds the whole text on
    // disk.
    std::ofstream(folder.File(name)) << text;
}

// Gives the message of the DataError, or an empty string if the files load. No case expects an
// empty message, so broken input that is accepted by mistake fails the comparison. Any other
// exception leaves this function and fails the test.
std::string ErrorOf(const std::string& skeletons, const std::string& looks) {
    testing_support::TempFolder folder;
    Write(folder, "skeletons.json", skeletons);
    Write(folder, "looks.json", looks);
    try {
        LoadSkeletons(folder.path());
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

const engine::Animation& Expect(const engine::SkeletonData& skeleton, const char* animation) {
    const engine::Animation* found = skeleton.FindAnimation(animation);
    EXPECT_NE(found, nullptr) << skeleton.name << " lacks \"" << animation << "\"";
    static const engine::Animation none;
    return found ? *found : none;
}

const char* kGoodSkeleton = R"({"skeletons": [{"name": "Enemy_1", "animations": [
    {"name": "attack", "duration": 0.8, "motion": "Lunge", "events": [{"time": 0.4, "name": "hit"}]}]}]})";
// Lengths are written in hundredths of the unit the engine gets: the pivot 10 becomes 0.1 and the
// edge 40 becomes 0.4. The first layer leaves out its part, the second uses a lower-case colour
// and a list of levels, and the third has a notch, no rim and an animation it is limited to.
const char* kGoodLook = R"({"looks": [{"name": "Enemy_1", "size": 0.7, "pivots": {"armFront": [10, 0]},
    "layers": [{"color": "#8E2C2C", "rect": [-40, -40, 40, 40]},
               {"part": "armFront", "color": "#f2c14e", "capsule": [[10, 0], [30, 0]], "width": 10, "levels": [2, 3]},
               {"part": "head", "color": "#FFFFFF", "poly": [[0, 0], [20, 0], [20, 20], [10, 5], [0, 20]],
                "rim": false, "shownIn": ["attack"]}]}]})";
}  // namespace

TEST(SkeletonFiles, ShippedSkeletonsCoverEveryCaller) {
    SkeletonCatalogue catalogue = LoadSkeletons(GRIDCHARGE_DATA_DIR);
    auto get = [&](const std::string& name) {
        auto skeleton = catalogue.Find(name);
        EXPECT_NE(skeleton, nullptr) << name;
        // An empty skeleton instead of null, so callers can dereference the result and every
        // missing animation is still reported by name.
        return skeleton ? skeleton : std::make_shared<const engine::SkeletonData>();
    };
    for (int i = 1; i <= 10; ++i) {
        auto hero = get("Character" + std::to_string(i));
        for (const char* name : {"idle", "shock", "attack"}) EXPECT_GT(Expect(*hero, name).duration, 0);
    }
    for (int i = 1; i <= 8; ++i) {
        auto enemy = get("Enemy_" + std::to_string(i));
        for (const char* name : {"idle", "move", "die"}) Expect(*enemy, name);
        const auto& attack = Expect(*enemy, "attack");
        // Must stop the test on failure, since events[0] is read just below.
        ASSERT_EQ(attack.events.size(), 1u) << enemy->name;
        EXPECT_EQ(attack.events[0].name, "hit");
        EXPECT_GT(attack.events[0].time, 0);
        // The hit has to come strictly inside the attack, neither on its first moment nor on its
        // last.
        EXPECT_LT(attack.events[0].time, attack.duration);
    }
    for (const char* name : {"idle", "shock"}) Expect(*get("LoadingMascot"), name);
    for (const char* name : {"animation", "Idle"}) Expect(*get("LosePopup"), name);
    Expect(*get("TutorialHand"), "click");
}

TEST(SkeletonFiles, ShippedFourthHeroAttackFollowsItsShock) {
    // Its kind queues "attack" 0.6 s after the shock starts and "idle" 0.867 s after the attack
    // starts: the shock and the attack are made to fill those gaps.
    auto hero = LoadSkeletons(GRIDCHARGE_DATA_DIR).Find("Character4");
    ASSERT_NE(hero, nullptr);
    engine::AnimationState state(hero);
    state.AddAnimation(0, "shock", false, 0);
    // The delay counts from the start of the entry before it, so 0.6 places the attack where the
    // shock ends.
    engine::TrackEntry* attack = state.AddAnimation(0, "attack", false, 0.6f);
    engine::TrackEntry* idle = state.AddAnimation(0, "idle", true, 0.867f);
    ASSERT_TRUE(attack && idle);
    // Compared with the same numbers as the delays: a shorter shock would leave a gap before the
    // attack, and a longer one would be cut off.
    EXPECT_FLOAT_EQ(hero->FindAnimation("shock")->duration, 0.6f);
    EXPECT_FLOAT_EQ(attack->animation().duration, 0.867f);
    // Each update is exactly one delay long, so the change of entry must happen on the boundary
    // itself and not one frame later.
    state.Update(0.6f);
    EXPECT_EQ(state.GetCurrent(0), attack);
    state.Update(0.867f);
    EXPECT_EQ(state.GetCurrent(0), idle);
}

TEST(SkeletonFiles, ReadsAnimationsAndLooks) {
    testing_support::TempFolder folder;
    Write(folder, "skeletons.json", kGoodSkeleton);
    Write(folder, "looks.json", kGoodLook);
    // Find gives a shared pointer, so the skeleton outlives the temporary catalogue it came from.
    auto enemy = LoadSkeletons(folder.path()).Find("Enemy_1");
    ASSERT_NE(enemy, nullptr);
    const auto& attack = *enemy->FindAnimation("attack");
    EXPECT_FLOAT_EQ(attack.duration, 0.8f);
    EXPECT_EQ(attack.motion, engine::Motion::Lunge);
    // The hit at 0.4 s of a 0.8 s attack: 0.4 / 0.8 = 0.5.
    EXPECT_FLOAT_EQ(attack.StrikePhase(), 0.5f);  // on its event

    const engine::SkeletonLook& look = enemy->look;
    EXPECT_FLOAT_EQ(look.size, 0.7f);
    EXPECT_EQ(look.keyColor, engine::Color::Rgb(0x8E2C2C));  // the first layer's
    EXPECT_EQ(look.pivots[static_cast<int>(engine::LookPart::ArmFront)], glm::vec2(0.1f, 0));
    // Stops the test here if a layer is missing, before the three are read by index.
    ASSERT_EQ(look.layers.size(), 3u);
    const engine::LookLayer& body = look.layers[0];
    // What a layer gets when it names no part.
    EXPECT_EQ(body.part, engine::LookPart::Body);
    // Three entries for each triangle, and an outline of n corners makes n - 2 triangles: 4
    // corners, 2 triangles, 6 entries.
    EXPECT_EQ(body.triangles.size(), 6u);  // a square: two triangles
    ASSERT_EQ(body.rim.size(), 4u);
    // The rectangle itself ends at 0.4, so a rim corner beyond that lies outside the shape.
    EXPECT_GT(body.rim[2].x, 0.4f);  // grown outwards
    const engine::LookLayer& arm = look.layers[1];
    EXPECT_EQ(arm.part, engine::LookPart::ArmFront);
    EXPECT_EQ(arm.color, engine::Color::Rgb(0xF2C14E));
    // Level n is bit n - 1, so levels 2 and 3 set bits 1 and 2.
    EXPECT_EQ(arm.levels, 0b110u);
    const engine::LookLayer& face = look.layers[2];
    // Five corners make 3 triangles, so 9 entries. The corner at (10, 5) points inwards, so a
    // plain fan from any corner would not do for every such outline.
    EXPECT_EQ(face.triangles.size(), 9u);  // a notched five-sided outline
    EXPECT_TRUE(face.rim.empty());
    EXPECT_EQ(face.shownIn, std::vector<std::string>{"attack"});
}

TEST(SkeletonFiles, BrokenFilesNameFileEntryAndField) {
    struct Case {
        std::string skeletons, looks, message;
    };
    // Takes the inside of the animations list, so a case can pass two animations with a comma
    // between them.
    auto skeleton = [](const std::string& animations) {
        return R"({"skeletons": [{"name": "Enemy_1", "animations": [)" + animations + "]}]}";
    };
    // The good look with some fields replaced.
    auto look = [](const char* fields) {
        auto json = nlohmann::json::parse(kGoodLook);
        // update overwrites the keys it is given and keeps the others: {"size": 0} leaves the
        // name, pivots and layers as they were, so size is the only fault.
        json["looks"][0].update(nlohmann::json::parse(fields));
        return json.dump();
    };
    // The good look with its first layer replaced.
    auto layer = [](const char* fields) {
        auto json = nlohmann::json::parse(kGoodLook);
        // Replaces the whole layer without merging, so a case must list every field it needs; a
        // layer with only a colour therefore has no shape. The other two layers stay good.
        json["looks"][0]["layers"][0] = nlohmann::json::parse(fields);
        return json.dump();
    };
    // Each case pairs a broken file with a good partner and gives the full message: file, path to
    // the entry with indices from 0, field, and what was expected and found. The four-point
    // outline (0,0), (10,10), (0,10), (10,0) crosses itself, and the three points on one line
    // enclose nothing. Names are checked both ways: a look without its skeleton fails, and so does
    // a skeleton without its look.
    const Case cases[] = {
        {skeleton(R"({"name": "die", "duration": -1})"), kGoodLook,
         R"(skeletons.json: skeletons[0].animations[0]: field "duration": expected 0 or more, got -1)"},
        {skeleton(R"({"name": "attack", "duration": 0.5, "events": [{"time": 0.7, "name": "hit"}]})"), kGoodLook,
         "skeletons.json: skeletons[0].animations[0].events[0]: field \"time\": "
         "expected 0 to 0.5 (the animation's duration), got 0.7"},
        {skeleton(R"({"name": "idle", "duration": 1}, {"name": "idle", "duration": 2})"), kGoodLook,
         "skeletons.json: skeletons[0].animations[1]: field \"name\": "
         "\"idle\" is used by an earlier animation of this skeleton"},
        {skeleton(R"({"name": "idle", "duration": 1, "motion": "Spin"})"), kGoodLook,
         "skeletons.json: skeletons[0].animations[0]: field \"motion\": "
         "expected None, Sway, Lunge, Shake, Bob, Fade, Pulse or Click, got \"Spin\""},
        {R"({"skeletons": [{"name": "A", "animations": []}, {"name": "A", "animations": []}]})", kGoodLook,
         R"(skeletons.json: skeletons[1]: field "name": "A" is used by an earlier skeleton)"},
        {skeleton(R"({"name": "attack", "duration": 0.5, "strike": 0.6})"), kGoodLook,
         "skeletons.json: skeletons[0].animations[0]: field \"strike\": "
         "expected 0 to 0.5 (the animation's duration), got 0.6"},
        {kGoodSkeleton, look(R"({"size": 0})"), R"(looks.json: looks[0]: field "size": expected more than 0, got 0)"},
        {kGoodSkeleton, look(R"({"key": "red"})"),
         R"(looks.json: looks[0]: field "key": expected a colour like "#1A2B3C", got "red")"},
        {kGoodSkeleton, look(R"({"layers": []})"), R"(looks.json: looks[0]: field "layers": must hold at least one layer)"},
        {kGoodSkeleton, look(R"({"pivots": {"tail": [0, 0]}})"),
         "looks.json: looks[0].pivots: field \"tail\": "
         "expected body, head, armBack, armFront, weapon, legBack or legFront, got \"tail\""},
        {kGoodSkeleton, layer(R"({"color": "#F2C14", "circle": [0, 0, 5]})"),
         R"(looks.json: looks[0].layers[0]: field "color": expected a colour like "#1A2B3C", got "#F2C14")"},
        {kGoodSkeleton, layer(R"({"color": "#FFFFFF"})"),
         "looks.json: looks[0].layers[0]: "
         "expected exactly one shape of \"circle\", \"ellipse\", \"rect\", \"capsule\" or \"poly\""},
        {kGoodSkeleton, layer(R"({"color": "#FFFFFF", "circle": [0, 0, 5], "rect": [0, 0, 5, 5]})"),
         "looks.json: looks[0].layers[0]: "
         "expected exactly one shape of \"circle\", \"ellipse\", \"rect\", \"capsule\" or \"poly\""},
        {kGoodSkeleton, layer(R"({"color": "#FFFFFF", "circle": [0, 5]})"),
         R"(looks.json: looks[0].layers[0]: field "circle": expected 3 numbers, got [0,5])"},
        {kGoodSkeleton, layer(R"({"color": "#FFFFFF", "poly": [[0, 0], [10, 10]]})"),
         R"(looks.json: looks[0].layers[0]: field "poly": expected a list of at least 3 points, got [[0,0],[10,10]])"},
        {kGoodSkeleton, layer(R"({"color": "#FFFFFF", "poly": [[0, 0], [10, 10], [0, 10], [10, 0]]})"),
         "looks.json: looks[0].layers[0]: the shape encloses no area or crosses itself"},
        {kGoodSkeleton, layer(R"({"color": "#FFFFFF", "poly": [[0, 0], [10, 0], [20, 0]]})"),
         "looks.json: looks[0].layers[0]: the shape encloses no area or crosses itself"},
        {kGoodSkeleton, layer(R"({"part": "tail", "color": "#FFFFFF", "circle": [0, 0, 5]})"),
         "looks.json: looks[0].layers[0]: field \"part\": "
         "expected body, head, armBack, armFront, weapon, legBack or legFront, got \"tail\""},
        {kGoodSkeleton, layer(R"({"color": "#FFFFFF", "circle": [0, 0, 5], "levels": [4]})"),
         R"(looks.json: looks[0].layers[0]: field "levels": expected levels 1 to 3, got 4)"},
        {kGoodSkeleton, layer(R"({"color": "#FFFFFF", "circle": [0, 0, 5], "shownIn": "attack"})"),
         R"(looks.json: looks[0].layers[0]: field "shownIn": expected a list of animation names, got "attack")"},
        {kGoodSkeleton, look(R"({"name": "Enemy_9"})"),
         R"(looks.json: looks[0]: field "name": no skeleton "Enemy_9" in skeletons.json)"},
        {kGoodSkeleton, R"({"looks": []})", "skeletons.json: skeletons[0]: no look in looks.json"},
        {kGoodSkeleton, "{", "looks.json: not valid JSON: "},
    };
    for (const auto& c : cases) {
        // The cases have no names, so the trace shows both inputs.
        SCOPED_TRACE(c.skeletons + " / " + c.looks);
        std::string error = ErrorOf(c.skeletons, c.looks);
        // A message ending in ": " is only a beginning, as for text that is not JSON, where more
        // detail follows. All the others must match to the last character.
        if (c.message.ends_with(": ")) EXPECT_TRUE(error.starts_with(c.message)) << error;
        else EXPECT_EQ(error, c.message);
    }
}
