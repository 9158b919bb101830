/*
 * Reads the rewards for winning levels from rewards.json, one RewardInfo per entry in file order.
 * The rewards point to items of the container passed in, so it must outlive them.
 */
#include "Scripts/Common/Data/RewardsFile.h"

#include "Scripts/Common/Data/DataFields.h"

RewardWinSO ReadRewardsFile(const std::string& folder, const ItemObjectContainerSO& items, int levelCount) {
    auto json = DataReader::ParseFile(folder, "rewards.json");
    DataReader root(json, "rewards.json", "");
    RewardWinSO rewards;
    std::set<int> levels;
    for (const auto& entry : root.Array("rewards")) {
        RewardInfo info;
        info.level = ReadLevelNumber(entry, levelCount, levels);
        auto pieces = entry.Array("reward");
        // An entry has to give something; repeated items are not refused here.
        if (pieces.empty()) entry.Fail("reward", "expected at least one item");
        for (const auto& piece : pieces) info.reward.push_back(ReadPieceReference(piece, items));
        rewards.rewards.push_back(std::move(info));
    }
    return rewards;
}
