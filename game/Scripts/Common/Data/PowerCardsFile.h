#pragma once
// power_cards.json: one entry for each of the ten power cards.
#include <string>

#include "Scripts/ItemData/PowerCardSO.h"

PowerCardSO ReadPowerCardsFile(const std::string& folder);
