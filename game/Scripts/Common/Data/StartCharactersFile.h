#pragma once
// data_manager.json: the heroes a new player starts with, by hero ID, in line-up slot order.
#include <string>
#include <vector>

#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/ItemData/ItemObjectContainerSO.h"

std::vector<const CharacterObjectSO*> ReadStartCharactersFile(const std::string& folder, const ItemObjectContainerSO& items);
