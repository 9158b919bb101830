/*
 * Opens the hero details popup by clicking heroes on a board and compares its texts, skill rows
 * and skeleton picture with the hero behind it. The first test drives a played game and repeats
 * tap, check and close for ten heroes. The fixture tests place heroes directly, open the popup
 * with one click and then hand further heroes to the same popup through SetInfo, so they also show
 * whether data of the previous hero is left behind. The popup's animation and its closing take
 * time, so the tests step the runtime before they check either.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Character/Character.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Popup/UICharacterInfoPopup.h"
#include "support/PlacementScene.h"
#include "support/PlayedGame.h"
#include "support/Pointer.h"

using testing_support::PlacementScene;
using testing_support::PlayedGame;

namespace {

std::vector<UICharacterInfoPopup*> InfoPopups(engine::Scene& scene) { return scene.FindAll<UICharacterInfoPopup>(); }

// Walks the rows without asking whether they are shown, so text left in a hidden row is returned
// too. The missing-data test depends on this.
std::vector<std::string> RowTexts(const UICharacterInfoPopup& popup) {
    std::vector<std::string> texts;
    for (const auto& row : popup.skillDesc) texts.push_back(row->descText->text());
    return texts;
}

// Adds one for each true activeInHierarchy, so a row that is itself active under an inactive
// parent counts as hidden.
int ShownRows(const UICharacterInfoPopup& popup) {
    int shown = 0;
    for (const auto& row : popup.skillDesc) shown += row->gameObject().activeInHierarchy();
    return shown;
}

// GetCurrent gives null when the track is empty. That becomes "", so a comparison fails with a
// readable text instead of a null dereference.
std::string PlayingOnTrack0(const engine::SkeletonGraphic& picture) {
    engine::TrackEntry* entry = picture.state().GetCurrent(0);
    return entry ? entry->animation().name : "";
}

TEST(HeroInfoPopup, AQuickTapOnEachHeroKindShowsItsDetailsAndItsCloseButtonClosesIt) {
    struct Case {
        int id;
        Coordinate cell;
        const char* name;
        const char* kind;
        const char* power;  // the base damage of a hero that has not attacked
        const char* cost;   // half the price at level 1 without the recycling bin
        const char* charges;
    };
    // The cells all differ because the heroes stay on the board: the loop adds one per pass and
    // checks at the end that it still stands on its cell.
    const Case cases[] = {
        {1, {1, 1}, "Rookie Gunner", "Damage", "10", "5", "1"},
        {2, {2, 1}, "Forest Archer", "Damage", "8", "6", "1"},
        {3, {3, 1}, "Bomber", "Damage", "16", "10", "2"},
        {4, {1, 2}, "Boomer", "Damage", "12", "9", "2"},
        {5, {2, 2}, "Storm Mage", "Effect", "10", "12", "2"},
        {6, {3, 2}, "Laser Engineer", "Damage", "30", "15", "3"},
        {7, {1, 3}, "Frost Witch", "Effect", "9", "11", "2"},
        {8, {2, 3}, "Lumberjack", "Effect", "14", "13", "3"},
        {9, {3, 3}, "Alchemist", "Effect", "10", "12", "2"},
        {10, {1, 4}, "Drummer", "Support", "0", "15", "1"},
    };
    PlayedGame game(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.BringHero(c.id, c.cell);
        Character* hero = game.HeroOn(c.cell);
        ASSERT_NE(hero, nullptr);
        game.Tap(game.ScreenOf(c.cell));

        auto popups = InfoPopups(game.runtime().scene());
        // Also proves that the popup of the previous pass is gone, since a leftover would make the
        // count two. It is an assertion because the next line reads element 0.
        ASSERT_EQ(popups.size(), 1u);
        UICharacterInfoPopup& popup = *popups[0];
        EXPECT_TRUE(popup.isShowing());
        EXPECT_EQ(popup.nameText->text(), c.name);
        EXPECT_EQ(popup.typeText->text(), c.kind);
        EXPECT_EQ(popup.powerText->text(), c.power);
        EXPECT_EQ(popup.costText->text(), c.cost);
        EXPECT_EQ(popup.triggerText->text(), c.charges);
        // The expected texts come from the hero's own definition. Comparing whole lists also
        // requires the popup to have exactly as many rows as the hero has skills.
        std::vector<std::string> skills;
        for (const SkillInfo& skill : hero->characterObject->skillInfos) skills.push_back(skill.decs);
        EXPECT_EQ(RowTexts(popup), skills);
        EXPECT_EQ(ShownRows(popup), 3);
        EXPECT_EQ(popup.skeletonGraphic->skeletonData, hero->animationHandle->skeletonAnimation()->skeletonData);
        EXPECT_EQ(PlayingOnTrack0(*popup.skeletonGraphic), "idle");
        EXPECT_FALSE(game.run.game().isGamePaused());

        game.run.t.StepSeconds(0.5f);  // the panel has grown to its size
        testing_support::Press(game.run.t, *popup.closeButton);
        // The popup stays for kScalePunchCloseDelay after the press. The extra 0.05 s puts the
        // check clearly past that moment.
        game.run.t.StepSeconds(PopupUI::kScalePunchCloseDelay + 0.05f);
        EXPECT_TRUE(InfoPopups(game.runtime().scene()).empty());
        EXPECT_EQ(game.HeroOn(c.cell), hero);  // the tap left it where it stood
    }
}

struct HeroInfoFixture : ::testing::Test {
    PlacementScene scene;

    // Runs before the body of each test, so the board is there before PlaceHero or a click needs
    // it.
    void SetUp() override { scene.BuildBoard(); }
    // The popup a quick tap on the cell's hero opens; while it is up, presses stay off the board.
    UICharacterInfoPopup& Tap(glm::ivec2 cell) {
        scene.Click(scene.ScreenOf(glm::vec2(cell)));
        auto popups = InfoPopups(scene.run.t.scene());
        EXPECT_EQ(popups.size(), 1u);
        return *popups.back();
    }
};

TEST_F(HeroInfoFixture, PowerIsTheRunningDamageAndCostWhatSellingPaysNow) {
    Character* hero = scene.PlaceHero({0, 0}, 6, 2);  // the laser engineer: damage 30, price 30
    UICharacterInfoPopup& popup = Tap({0, 0});
    EXPECT_EQ(popup.powerText->text(), "30");  // not attacked since its level-up
    EXPECT_EQ(popup.costText->text(), "30");

    // The level 2 hero still shows 30 before this call. Afterwards the running damage is 30 x 2 =
    // 60. The sale pays 30 x 2 / 2 = 30 without the bin and the full 60 with it.
    hero->GetDamageInfo();  // what each shot does first
    scene.run.game().powerCardData.recyclingBin = 1;
    popup.SetInfo(*hero);
    EXPECT_EQ(popup.powerText->text(), "60");
    EXPECT_EQ(popup.costText->text(), "60");
}

// The drummer's popup reads Support, 0, 15 and 1 where the witch's reads Effect, 9, 11 and 2, so a
// text that was not replaced fails its check.
TEST_F(HeroInfoFixture, ShowingAnotherHeroReplacesEveryTextAndThePicture) {
    Character* drummer = scene.PlaceHero({0, 0}, 10);
    Character* witch = scene.PlaceHero({1, 1}, 7);
    UICharacterInfoPopup& popup = Tap({0, 0});
    popup.SetInfo(*witch);
    EXPECT_EQ(popup.nameText->text(), "Frost Witch");
    EXPECT_EQ(popup.typeText->text(), "Effect");
    EXPECT_EQ(popup.powerText->text(), "9");
    EXPECT_EQ(popup.costText->text(), "11");
    EXPECT_EQ(popup.triggerText->text(), "2");
    EXPECT_EQ(RowTexts(popup)[0], witch->characterObject->skillInfos[0].decs);
    EXPECT_EQ(popup.skeletonGraphic->skeletonData, witch->animationHandle->skeletonAnimation()->skeletonData);
    // Shows that the two heroes have different skeleton data. If they shared it, the check above
    // would pass even with the old picture.
    EXPECT_NE(popup.skeletonGraphic->skeletonData, drummer->animationHandle->skeletonAnimation()->skeletonData);
}

TEST_F(HeroInfoFixture, ThePictureIdlesAndNowAndThenStrikes) {
    scene.PlaceHero({0, 0}, 1);  // the gunner's attack lasts 0.5 s
    UICharacterInfoPopup& popup = Tap({0, 0});
    // Seconds after the tap: the strike comes 2.5 s into the idling and idling follows it.
    std::vector<std::string> seen;
    float now = 0;
    for (float at : {0.1f, 2.4f, 2.7f, 3.2f, 4.5f}) {
        // The sample times count from the tap, so each step is the difference to the last one:
        // 0.1, 2.3, 0.3, 0.5 and 1.3 s.
        scene.run.t.StepSeconds(at - now);
        now = at;
        seen.push_back(PlayingOnTrack0(*popup.skeletonGraphic));
    }
    // The strike lasts from 2.5 to 3.0 s, so the sample at 2.7 s falls inside it and those at 2.4
    // and 3.2 s on either side.
    EXPECT_EQ(seen, (std::vector<std::string>{"idle", "idle", "attack", "idle", "idle"}));
}

// Definitions and heroes with parts missing, each shown after a complete hero so that nothing of
// that one is left over.
TEST_F(HeroInfoFixture, MissingDataLeavesRowsAndThePictureEmptyInsteadOfFailing) {
    // The variants below are copies of this definition with only the skill list cut, so their name
    // stays "Bomber". The table keeps pointers to them, so they must live as long as the loop.
    const CharacterObjectSO& complete = scene.HeroDefinition(3);
    CharacterObjectSO oneSkill = complete;
    oneSkill.skillInfos.resize(1);
    CharacterObjectSO noSkills = complete;
    noSkills.skillInfos.clear();

    struct Case {
        const char* what;
        const CharacterObjectSO* definition;
        bool skeleton;
        int rows;
        const char* name;
    };
    const Case cases[] = {
        {"one skill", &oneSkill, true, 1, "Bomber"},
        {"no skills", &noSkills, true, 0, "Bomber"},
        {"no skeleton", &complete, false, 3, "Bomber"},
        {"no definition", nullptr, true, 0, ""},
    };
    Character* gunner = scene.PlaceHero({0, 0}, 1);
    UICharacterInfoPopup& popup = Tap({0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        popup.SetInfo(*gunner);
        Character* odd = scene.NewHero(3);
        if (c.definition) odd->Initialize(*c.definition);
        // Cleared after Initialize, because Initialize starts the idle animation through this
        // handle.
        if (!c.skeleton) odd->animationHandle = nullptr;

        popup.SetInfo(*odd);
        EXPECT_EQ(popup.nameText->text(), c.name);
        EXPECT_EQ(ShownRows(popup), c.rows);
        std::vector<std::string> texts = RowTexts(popup);
        // Rows past the expected count must be blank as well as hidden. With one skill, rows 1 and
        // 2 may not keep the gunner's texts.
        for (size_t row = c.rows; row < texts.size(); ++row) EXPECT_EQ(texts[row], "") << row;
        // The picture depends on the skeleton alone: a hero without a definition still has a valid
        // one.
        EXPECT_EQ(popup.skeletonGraphic->valid(), c.skeleton);
        scene.run.t.Step(10);  // drawn and animated without its data
        scene.run.t.scene().Destroy(&odd->gameObject());
    }
}

}  // namespace
