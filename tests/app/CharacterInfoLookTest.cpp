/*
 * Opens the hero info popup for hero ids 1 to 10 on two screen sizes and checks that the panel
 * stays on the screen and each label's drawn text stays on the image behind it. The fixture builds
 * the game scene with a measured font and steps it into a level before a test body runs. Each
 * round places a hero, fills the popup from it, compares rectangles in screen pixels, saves a
 * picture, then hides the popup and destroys the hero so the next id starts from the same scene.
 */
#include <filesystem>
#include <iostream>
#include <string>

#include <gtest/gtest.h>

#include "Scene/GameScene.h"
#include "Scripts/Character/Character.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UICharacterInfoPopup.h"
#include "engine/backend/sdl/ClearColor.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/ui/Image.h"
#include "support/MeasuredText.h"
#include "support/TestRuntime.h"

namespace fs = std::filesystem;

namespace {

// The hero-info popup of every hero kind, laid out in the font the pictures show, on a phone and
// a tablet screen.
class CharacterInfoLook : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fonts.Attach(t, GetParam()));
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = fs::path(testing::TempDir()) / ("hero-info-" + std::to_string(::getpid()));
        t.runtime.SetDataFolder((folder / "data").string());
        DataManager::SetLevel(5);  // a level without a dialogue
        BuildGameScene(t.runtime, data);
        t.StepSeconds(3.5f);  // past the splash, into the level
    }
    // Only the data subfolder goes; the pictures beside it stay, so they can be looked at after
    // the run.
    void TearDown() override { fs::remove_all(folder / "data"); }

    // The returned hero belongs to the scene and stays there until the caller destroys it, as the
    // test does at the end of each round.
    Character& PlacedHero(int id) {
        const auto& definition = *data.itemObjectContainer.GetItemObject<CharacterObjectSO>(id, ItemType::Character);
        auto* hero = engine::Instantiate(*t.runtime.resources().Load(definition.character))->GetComponent<Character>();
        hero->level = 1;
        hero->characterID = id;
        hero->Initialize(definition);
        return *hero;
    }
    std::string Picture(const std::string& name) {
        fs::create_directories(folder);
        std::string file = (folder / name).string();
        engine::sdl::SaveScreenshot(t.runtime.drawList(), GetParam(), engine::sdl::FrameClearColor(), fonts.font, file);
        return file;
    }

    // Members are destroyed in reverse order, so the runtime goes before the fonts attached to it
    // and the data its scene was built from. Keep t below both.
    const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    testing_support::MeasuredText fonts;
    testing_support::TestRuntime t;
    fs::path folder;
};

// The text as drawn, in screen pixels: its lines' box placed in the label's rectangle by its
// alignment.
engine::Rect DrawnText(const engine::Text& label) {
    engine::Rect box = label.rectTransform().ScreenRect();
    // Screen pixels per layout unit: a label 200 units wide that covers 150 pixels gives 0.75. The
    // label needs a width above zero.
    float scale = box.width / label.rectTransform().rect().width;
    engine::TextLayout layout = label.Layout();
    glm::vec2 size{layout.Width() * scale, layout.Height() * scale};
    // The alignment is read as a number from 0 to 8, in rows of three from the top left. Anchor 5
    // is column 2, row 1: all the spare width goes to the left of the text and half the spare
    // height below it. As y grows upwards, the row is flipped with 2 - row. Text larger than its
    // box makes the spare space negative, so it sticks out and Inside can catch it.
    int anchor = static_cast<int>(label.alignment());
    float x = box.x + (box.width - size.x) * static_cast<float>(anchor % 3) / 2;
    float y = box.y + (box.height - size.y) * static_cast<float>(2 - anchor / 3) / 2;
    return {x, y, size.x, size.y};
}

// The nearest shape the label sits on.
const engine::Image* Backing(const engine::Text& label) {
    // The search starts at the parent, so an image on the label's own object is not counted as its
    // backing.
    for (engine::Transform* at = label.transform().parent(); at; at = at->parent())
        if (auto* image = at->gameObject().GetComponent<engine::Image>()) return image;
    return nullptr;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 1;  // a pixel of rounding
    return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
           inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

TEST_P(CharacterInfoLook, EveryHerosDetailsStayOnTheirShapesAndThePanelOnTheScreen) {
    engine::Rect screen{0, 0, float(GetParam().x), float(GetParam().y)};
    std::string size = std::to_string(GetParam().x) + "x" + std::to_string(GetParam().y);
    for (int id = 1; id <= 10; ++id) {
        Character& hero = PlacedHero(id);
        UICharacterInfoPopup* popup = UIManager::Instance()->ShowPopup<UICharacterInfoPopup>(nullptr);
        popup->SetInfo(hero);
        t.StepSeconds(0.6f);  // opened

        EXPECT_TRUE(Inside(popup->mainPopUp->ScreenRect(), screen)) << id;
        for (engine::Text* label : popup->gameObject().GetComponentsInChildren<engine::Text>()) {
            const engine::Image* backing = Backing(*label);
            ASSERT_NE(backing, nullptr) << label->text();
            EXPECT_TRUE(Inside(DrawnText(*label), backing->rectTransform().ScreenRect()))
                << "hero " << id << ": \"" << label->text() << "\" spills off " << backing->gameObject().name();
        }
        std::cout << "picture: " << Picture("hero" + std::to_string(id) + "-" + size + ".png") << "\n";

        popup->Hide();
        t.scene().Destroy(&hero.gameObject());
        t.StepSeconds(0.6f);
    }
}

// The lambda turns the screen size into the test's suffix, such as 540x960, in place of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Screens, CharacterInfoLook, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(768, 1024)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
