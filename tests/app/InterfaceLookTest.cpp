/*
 * Draws the whole game without a window and checks the pictures by their pixels: the splash, the
 * closed curtain, the defeat popup and the win popup, on two screen sizes. Tests step the clock to
 * a moment when the thing they look at is shown, call Draw, and compare single pixels with the
 * colours of the scene's own images. Positions come from the scene's rectangles and transforms in
 * y-up screen pixels and are passed to PixelAt unchanged. The clock only runs forward, so the
 * waits within a test add up.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "Scene/GameScene.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "engine/animation/SkeletonGraphic.h"
#include "engine/backend/sdl/ClearColor.h"
#include "engine/backend/sdl/Screenshot.h"
#include "support/KeptShot.h"
#include "support/Pixels.h"
#include "support/MeasuredText.h"
#include "support/TestRuntime.h"

namespace fs = std::filesystem;
using testing_support::PixelAt;
using testing_support::Rgba;

namespace {

// Converts a colour of 0 to 1 floats to bytes by rounding, so 0.5 gives 127.5 and then 128. Alpha
// is set to 255 whatever the colour holds, because the pixel compared with it comes from a
// finished frame.
Rgba Expected(engine::Color c) {
    auto channel = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return {channel(c.r), channel(c.g), channel(c.b), 255};
}

// The whole game drawn by the SDL painter, headless, on a phone or a tablet screen.
class InterfaceLook : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fonts.Attach(t, GetParam()));
        t.runtime.SetDataFolder((fs::path(testing::TempDir()) / ("look-" + std::to_string(::getpid()))).string());
        BuildGameScene(t.runtime, data);
    }
    void TearDown() override { fs::remove_all(t.runtime.dataFolder()); }

    // The surface RenderToSurface returns lives only until the end of this statement; the caller
    // owns the one AsRgba32 hands back. It is a snapshot, so call Draw again after stepping the
    // clock.
    engine::sdl::SurfacePtr Draw() {
        return testing_support::AsRgba32(
            engine::sdl::RenderToSurface(t.runtime.drawList(), GetParam(), engine::sdl::FrameClearColor(), fonts.font)
                .get());
    }
    UIManager& ui() { return *UIManager::Instance(); }
    // A popup shown over level 1 once its curtain has opened.
    template <class Popup>
    Popup* ShowOverTheLevel() {
        // Lets the splash finish before a level is started.
        t.StepSeconds(2.5f);
        GameManager::Instance()->PlayLevel(1);
        // The extra half second puts the popup clearly after the curtain, which would otherwise
        // still be in the picture.
        t.StepSeconds(UIManager::kCurtainOpened + 0.5f);
        return ui().ShowPopup<Popup>(nullptr);
    }
    // Every label below root fits the canvas's width.
    void ExpectLabelsFit(const engine::GameObject& root) {
        // Both widths are in canvas units, so no scaling is needed. The factor keeps a margin of 5
        // percent: on a canvas 1000 wide a label must stay under 950.
        float width = ui().GetCanvasSize().x;
        for (engine::Text* label : root.GetComponentsInChildren<engine::Text>(true))
            EXPECT_LT(label->PreferredSize().x, width * 0.95f) << label->text();
    }

    // The runtime comes last so that it is destroyed first, before the fonts and data it works
    // with.
    const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    testing_support::MeasuredText fonts;
    testing_support::TestRuntime t;
};

TEST_P(InterfaceLook, TheSplashFitsTheScreen) {
    // Long enough for the bar to be partly filled, yet before the splash goes away.
    t.StepSeconds(1.5f);
    UISplashLoading& splash = *ui().splashLoading;
    ExpectLabelsFit(splash.gameObject());
    engine::Rect screen{0, 0, float(GetParam().x), float(GetParam().y)};
    // The filled bar and the splash's own background; both may stick out at the sides by no more
    // than a pixel of rounding.
    for (engine::Image* image : {splash.fillImg.Get(), splash.gameObject().GetComponent<engine::Image>()}) {
        engine::Rect drawn = image->rectTransform().ScreenRect();
        EXPECT_GE(drawn.xMin(), screen.xMin() - 1);
        EXPECT_LE(drawn.xMax(), screen.xMax() + 1);
    }

    auto frame = Draw();
    Rgba sky = Expected(splash.gameObject().GetComponent<engine::Image>()->color());
    EXPECT_EQ(PixelAt(frame.get(), 2, GetParam().y / 2), sky) << "the splash covers the game";
    // The rectangle is that of the whole bar, not just its filled part. For a bar that starts at
    // 100 and is 200 wide, the sample is at 160, well short of the 250 where a three-quarter fill
    // ends.
    engine::Rect bar = splash.fillImg->rectTransform().ScreenRect();
    EXPECT_EQ(PixelAt(frame.get(), int(bar.xMin() + bar.width * 0.3f), int(bar.center().y)),
              Expected(splash.fillImg->color()))
        << "three quarters full: its left part is filled";
}

TEST_P(InterfaceLook, TheCurtainCoversTheScreenWhileClosed) {
    t.StepSeconds(2.5f);
    GameManager::Instance()->PlayLevel(2);
    // The curtain is closed at this point of its run; a different wait could catch it while it
    // moves.
    t.StepSeconds(1.5f);
    UILoading& curtain = *ui().loadingUI;
    ExpectLabelsFit(curtain.gameObject());

    auto frame = Draw();
    testing_support::KeepShot(frame.get(), "curtain", GetParam());
    Rgba cover = Expected(curtain.bg->color());
    glm::ivec2 size = GetParam();
    // The four corners, the middle of the top edge and two points further in, all clear of the
    // mascot, so a gap at an edge or beside the middle shows up.
    for (glm::ivec2 at : {glm::ivec2(0, 0), glm::ivec2(size.x - 1, size.y - 1), glm::ivec2(0, size.y - 1),
                          glm::ivec2(size.x - 1, 0), glm::ivec2(size.x / 2, size.y - 1), glm::ivec2(size.x / 8, size.y / 2),
                          glm::ivec2(size.x / 2, size.y / 8)})
        EXPECT_EQ(PixelAt(frame.get(), at.x, at.y), cover) << at.x << ", " << at.y;
    EXPECT_NE(PixelAt(frame.get(), size.x / 2, size.y / 2), cover) << "the mascot stands in the middle";

    // 1.5 seconds have passed since PlayLevel, so this steps just the rest of the time to
    // kCurtainOpened.
    t.StepSeconds(UIManager::kCurtainOpened - 1.5f);
    EXPECT_FALSE(curtain.gameObject().activeSelf());
    EXPECT_NE(PixelAt(Draw().get(), 0, 0), cover);
}

TEST_P(InterfaceLook, TheDefeatPopupShowsTheSadMascotInsideItsPanel) {
    UILosePopup* popup = ShowOverTheLevel<UILosePopup>();
    ASSERT_NE(popup, nullptr);
    t.StepSeconds(1.0f);
    auto frame = Draw();
    testing_support::KeepShot(frame.get(), "defeat", GetParam());

    auto* mascot = popup->gameObject().GetComponentInChildren<engine::SkeletonGraphic>();
    ASSERT_NE(mascot, nullptr);
    // The mascot's position is used directly as a screen pixel, and the comparison is with a pixel
    // near the screen's corner, outside the panel.
    glm::vec2 at = glm::vec2(mascot->transform().position());
    EXPECT_NE(PixelAt(frame.get(), int(at.x), int(at.y)), PixelAt(frame.get(), 2, 2)) << "the mascot shows";
}

TEST_P(InterfaceLook, TheWinPopupsRewardBoxShowsTheCheeringMascotWhereANewHeroWouldStand) {
    UIWinPopup* popup = ShowOverTheLevel<UIWinPopup>();
    ASSERT_NE(popup, nullptr);
    // The empty second argument means that no new hero is granted, so the reward box keeps its
    // mascot.
    popup->Setup(3, {});
    t.StepSeconds(1.0f);
    auto frame = Draw();
    testing_support::KeepShot(frame.get(), "win", GetParam());

    engine::SkeletonGraphic* mascot = nullptr;
    // Other skeletons may be in the popup, so the mascot is found by the name of its data;
    // graphics without data are skipped.
    for (auto* graphic : popup->gameObject().GetComponentsInChildren<engine::SkeletonGraphic>(true))
        if (graphic->skeletonData && graphic->skeletonData->name == "LoadingMascot") mascot = graphic;
    ASSERT_NE(mascot, nullptr);
    glm::ivec2 at(glm::vec2(mascot->transform().position()));
    // The offset follows the mascot's drawn size: at 100 pixels per unit the sample is 40 pixels
    // higher, where only the box shows.
    Rgba box = PixelAt(frame.get(), at.x, at.y + int(0.4f * mascot->pixelsPerUnit));  // above its crest
    EXPECT_NE(PixelAt(frame.get(), at.x, at.y), box) << "without a new hero the mascot fills the box";

    // A win that grants a hero shows it in a panel drawn over the cheer, covering it.
    EXPECT_FALSE(popup->newItem->activeSelf());
    // The mascot's parent is the area to cover. Position and size must match the new hero panel
    // exactly; otherwise a strip of the cheer could show beside it.
    engine::Rect cheer = mascot->transform().parent()->gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    engine::Rect newHero = popup->newItem->GetComponent<engine::RectTransform>()->ScreenRect();
    EXPECT_EQ(cheer.xMin(), newHero.xMin());
    EXPECT_EQ(cheer.yMin(), newHero.yMin());
    EXPECT_EQ(cheer.width, newHero.width);
    EXPECT_EQ(cheer.height, newHero.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, InterfaceLook, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(768, 1024)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

}  // namespace
