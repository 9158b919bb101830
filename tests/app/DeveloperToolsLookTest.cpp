
/*
 * Checks that the messages of the config window and the console request fit the labels that show
 * them, on two screen sizes. The fixture turns the debug system on in the preferences, builds the
 * whole game scene and steps it once, and the test then puts each message on the real label and
 * compares its preferred width with the label's own.
 */
#include <gtest/gtest.h>

#include "Scene/GameScene.h"
#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "Scripts/Common/DebugSystem/UIConfigWindow.h"
#include "Scripts/Common/DebugSystem/UIDeveloperConsolePanel.h"
#include "Scripts/Common/DebugSystem/UIDeveloperConsoleRequest.h"
#include "Scripts/Common/Data/GameData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TempFolder.h"
#include "support/MeasuredText.h"
#include "support/TestRuntime.h"

namespace {

// The developer tools of the whole game, with their text measured in the font they are drawn in.
class DeveloperToolsLook : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(fonts.Attach(t, GetParam()));
        t.runtime.SetDataFolder(folder.path());
        // Set before the scene is built, so the switch is already on when the scene's objects
        // first look at it.
        t.runtime.preferences().SetInt("enable_debug_system", 1);
        BuildGameScene(t.runtime, data);
        t.Step();
    }

    // The text, set on the label, takes no more than `lines` lines of the label's width.
    static void ExpectFits(engine::Text& label, const char* text, float lines = 1) {
        // The text has to be on the label before measuring, since PreferredSize is asked of the
        // label itself. A label 400 units wide allows 400 for one line and 800 for two. The
        // message stays on the label until the next call replaces it.
        label.SetText(text);
        float width = label.rectTransform().rect().width;
        EXPECT_LE(label.PreferredSize().x, width * lines) << text;
    }

    // The runtime is declared last and so destroyed first, while the data, the fonts and its data
    // folder still exist.
    const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    testing_support::MeasuredText fonts;
    testing_support::TempFolder folder;
    testing_support::TestRuntime t;
};

TEST_P(DeveloperToolsLook, EveryMessageFitsItsLabel) {
    DebugSystem& debug = *DebugSystem::Instance();
    engine::Text& notify = *debug.developerConsolePanel->configWindow->notifyText;
    for (const char* message : {UIConfigWindow::kKeyEmpty, UIConfigWindow::kValueEmpty, UIConfigWindow::kKeyExists,
                                UIConfigWindow::kAdded, UIConfigWindow::kChanged, UIConfigWindow::kDamaged})
        ExpectFits(notify, message);
    // This label may wrap onto a second line, so its messages get twice the label's width.
    engine::Text& prompt = *debug.developerConsoleRequest->text;
    for (const char* message :
         {UIDeveloperConsoleRequest::kPrompt, UIDeveloperConsoleRequest::kEnabled, UIDeveloperConsoleRequest::kWrong})
        ExpectFits(prompt, message, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, DeveloperToolsLook, ::testing::Values(glm::ivec2(540, 960), glm::ivec2(768, 1024)));

}  // namespace
