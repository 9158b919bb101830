// The in-game screen around the board: on a phone and on a tablet, for every shipped level, in the
// framing of the level's build and in that of a later preparation, nothing the screen draws lies
// over the board's frame or the base's health bar above it.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/HealthBar.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/core/Camera.h"
#include "engine/ui/Image.h"
#include "support/GameSceneRun.h"

using testing_support::GameSceneRun;
using testing_support::ShippedData;

namespace {

// Long steps: the camera's framings (a second long) are over after two.
constexpr float kLongStep = 0.6f;

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// The board with its wall frame and the health bar, in screen pixels.
engine::Rect BoardOnScreen(LevelController& level, glm::ivec2 screen) {
    const engine::Camera& camera = *engine::Camera::main();
    auto at = [&](float x, float y) { return camera.WorldToScreenPoint(glm::vec3(x, y, 0), screen); };
    const engine::Transform& bar = level.healthBar->transform();
    float barTop = bar.position().y + 0.5f * (HealthBar::kHeight + 3) * bar.lossyScale().y;
    float top = std::max(level.sizeY + 0.5f, barTop);
    glm::vec2 lo = at(-1.5f, -1.5f), hi = at(level.sizeX + 0.5f, top);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ExpectClearOfTheBoard(LevelController& level, glm::ivec2 screen, const char* framing) {
    engine::Rect board = BoardOnScreen(level, screen);
    for (engine::Image* image : level.ingameScreen->gameObject().GetComponentsInChildren<engine::Image>()) {
        if (!image->gameObject().activeInHierarchy()) continue;
        EXPECT_FALSE(Overlap(image->rectTransform().ScreenRect(), board))
            << framing << ": " << image->gameObject().name() << " over the board";
    }
}

}  // namespace

TEST(IngameScreenLayout, NothingOfTheScreenCoversTheBoardOnAnyLevelOrScreen) {
    for (glm::ivec2 screen : {glm::ivec2{540, 960}, glm::ivec2{768, 1024}}) {
        GameSceneRun run(2);  // the trash can and the refresh button are out
        run.t.backend.SetScreenSize(screen);
        run.t.StepSeconds(3);
        int levels = static_cast<int>(ShippedData().levelContainerSO.levelInfos.size());
        for (int number = 1; number <= levels; ++number) {
            SCOPED_TRACE("level " + std::to_string(number) + " on " + std::to_string(screen.x));
            LevelController& level = run.level();
            level.CreateLevel(number);
            run.t.Step(2, kLongStep);
            ExpectClearOfTheBoard(level, screen, "built");
            level.OnWaveCompleted(2);
            run.t.Step(2, kLongStep);
            ExpectClearOfTheBoard(level, screen, "between waves");
        }
    }
}
