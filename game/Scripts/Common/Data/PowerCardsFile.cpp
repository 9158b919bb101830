/*
 * Reads the power cards and makes sure that each of the ten types occurs exactly once. Duplicates
 * are caught while reading and gaps afterwards, both through one set of the types seen so far. The
 * cards stay in file order, so a card's position need not equal its type number.
 */
#include "Scripts/Common/Data/PowerCardsFile.h"

#include <array>
#include <set>

#include "Scripts/Common/Data/DataFields.h"

namespace {
constexpr int kPowerCardTypes = 10;

// Indexed by the number of the type for error messages, so the order has to follow PowerCardType.
const std::array<const char*, kPowerCardTypes> kTypeNames = {
    "IncreaseCritRate", "IncreaseCritDamage", "IncreaseDamage", "BounsCoin", "IncreaseMiss",
    "RecyclingBin", "IncreaseSpeedEletric", "IncreaseDoubleShoot", "BuffGun", "RandomUpgradeGun",
};

PowerCardInfo ReadCard(const DataReader& entry) {
    PowerCardInfo card;
    card.powerCardName = entry.String("powerCardName");
    // The count limits the value to 0 to 9, which keeps later lookups in kTypeNames within bounds.
    card.powerCardType = ReadEnum<PowerCardType>(entry, "powerCardType", kPowerCardTypes);
    card.powerCardDescription = entry.String("powerCardDescription");
    card.powerCardIcon = entry.String("powerCardIcon");
    card.powerCardValues = entry.IntArray("powerCardValues");
    // A card without values is never offered, and its value lookups have nothing to read.
    if (card.powerCardValues.empty()) entry.Fail("powerCardValues", "expected at least one value");
    return card;
}
}  // namespace

PowerCardSO ReadPowerCardsFile(const std::string& folder) {
    auto json = DataReader::ParseFile(folder, "power_cards.json");
    DataReader root(json, "power_cards.json", "");
    PowerCardSO cards;
    std::set<int> types;
    for (const auto& entry : root.Array("powerCardInfos")) {
        auto card = ReadCard(entry);
        int type = static_cast<int>(card.powerCardType);
        if (!types.insert(type).second)
            entry.Fail("powerCardType", std::string("type ") + std::to_string(type) + " (" + kTypeNames[type] +
                                            ") is already used by an earlier card");
        cards.powerCardInfos.push_back(std::move(card));
    }
    // Runs only after all cards are read. With types 3 and 7 both missing, the error names 3, the
    // lowest.
    for (int type = 0; type < kPowerCardTypes; ++type)
        if (types.count(type) == 0)
            root.Fail("powerCardInfos", std::string("no card of type ") + std::to_string(type) + " (" + kTypeNames[type] + ")");
    return cards;
}
