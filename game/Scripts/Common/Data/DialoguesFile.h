#pragma once
// dialogues.json: the dialogues shown before some levels.
#include <string>
#include <vector>

#include "Scripts/DialogueSO.h"

std::vector<DialogueSO> ReadDialoguesFile(const std::string& folder, int levelCount);
