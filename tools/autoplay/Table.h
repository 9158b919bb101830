#pragma once
// The automatic player's figures: one row per level and strategy over the runs (seeds) played.
#include <ostream>
#include <vector>

#include "AutoPlayer.h"
#include "Strategy.h"

namespace autoplay {

void PrintHeader(std::ostream& out);
// Wins of runs; the waves cleared, the gold left, the game and run seconds as means over the
// runs; the base health left as the mean over the wins ("-" without one).
void PrintRow(std::ostream& out, int level, Strategy strategy, const std::vector<LevelResult>& runs);
// One line a run under its row: its seed, won or lost, the base's health as each wave was prepared
// and what was left at the end.
void PrintRuns(std::ostream& out, const std::vector<LevelResult>& runs);

}  // namespace autoplay
