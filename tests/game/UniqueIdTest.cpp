/*
 * Generates ids in two successive runtimes sharing one data folder, and compares their device
 * halves and GUID halves.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "Scripts/Common/Helper.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

using testing_support::TempFolder;
using testing_support::TestRuntime;

TEST(UniqueId, IsTheDeviceIdFollowedByANewGuid) {
    TempFolder folder;
    std::string first;
    std::string second;
    {
        // The inner scope ends this runtime before the next one starts, so only the folder and the
        // copied strings carry over.
        TestRuntime t;
        t.runtime.SetDataFolder(folder.path());
        first = Helper::GenerateUniqueId();
        second = Helper::GenerateUniqueId();
    }
    // 64 digits: 32 for the device, then 32 for the GUID.
    EXPECT_TRUE(std::regex_match(first, std::regex("[0-9a-f]{64}"))) << first;
    EXPECT_EQ(first.substr(0, 32), second.substr(0, 32));
    EXPECT_NE(first.substr(32), second.substr(32));

    // A later run on the same data folder keeps the device part.
    TestRuntime t;
    t.runtime.SetDataFolder(folder.path());
    std::string later = Helper::GenerateUniqueId();
    EXPECT_EQ(later.substr(0, 32), first.substr(0, 32));
    EXPECT_NE(later, first);
}
