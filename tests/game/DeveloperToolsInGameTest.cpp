/*
 * Runs the gesture in the full game scene, right at the start, to prove that the request opens
 * above the splash and receives presses itself.
 */
#include <gtest/gtest.h>

#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "Scripts/Common/DebugSystem/UIDeveloperConsoleRequest.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "support/GameSceneRun.h"
#include "support/Pointer.h"

using testing_support::GameSceneRun;

TEST(DeveloperToolsInGame, TheChordOpensTheRequestOverTheSplashAndItTakesPresses) {
    GameSceneRun run;
    DebugSystem& debug = *DebugSystem::Instance();
    UIDeveloperConsoleRequest& request = *debug.developerConsoleRequest;
    engine::Input& input = run.t.runtime.input();
    // The keys are released only after the full hold, and one more frame runs before the check, so
    // the request must stay open once they are up.
    for (const char* key : {"Left Ctrl", "Left Shift", "D"}) input.SetKey(key, true);
    run.t.StepSeconds(DebugSystem::kGestureSeconds);
    for (const char* key : {"Left Ctrl", "Left Shift", "D"}) input.SetKey(key, false);
    run.t.Step();
    ASSERT_TRUE(request.gameObject().activeInHierarchy());

    glm::vec2 field = testing_support::ScreenCentreOf(*request.inputField);
    EXPECT_TRUE(engine::EventSystem::IsPointerOverUI(field));
    testing_support::TapAt(run.t, field);
    // Focus proves more than the hit test before it, which any UI element at that point would
    // satisfy.
    EXPECT_TRUE(request.inputField->isFocused()) << "nothing above the request takes the press";
    testing_support::Press(run.t, *request.closeButton);
    EXPECT_FALSE(request.gameObject().activeInHierarchy());
}
