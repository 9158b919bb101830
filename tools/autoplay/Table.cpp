/*
 * Turns the results of a batch of runs into text: a header, a row of means for one level and
 * strategy, and a line for each run. The header's spacing and the row's format string are aligned
 * by hand, so a column width changed in one has to change in the other.
 */
#include "Table.h"

#include <cstdio>
#include <string>

namespace autoplay {

namespace {

template <class Pick>
double MeanOf(const std::vector<LevelResult>& runs, Pick pick) {
    double sum = 0;
    for (const LevelResult& run : runs) sum += pick(run);
    // No runs give 0, where 0 / 0 would print as nan.
    return runs.empty() ? 0 : sum / static_cast<double>(runs.size());
}

}  // namespace

void PrintHeader(std::ostream& out) {
    out << "level  strategy  wins   waves      base  gold  game_s  run_s\n";
}

void PrintRow(std::ostream& out, int level, Strategy strategy, const std::vector<LevelResult>& runs) {
    std::vector<LevelResult> wins;
    for (const LevelResult& run : runs)
        if (run.won) wins.push_back(run);
    int waves = runs.empty() ? 0 : runs.front().waves;
    std::string base = "-";
    // Two wins with 12 and 15 left print 13.5; without a win the dash stays, as a mean of 0 would
    // read like a real health.
    if (!wins.empty()) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", MeanOf(wins, [](const LevelResult& r) { return r.baseHealth; }));
        base = text;
    }
    // snprintf cuts a row that does not fit, and its newline with it, so a wider row needs a
    // larger buffer.
    char line[160];
    std::snprintf(line, sizeof line, "%5d  %-8s  %2zu/%-2zu  %4.1f/%-3d  %5s  %4.0f  %6.1f  %5.1f\n", level,
                  NameOf(strategy), wins.size(), runs.size(),
                  MeanOf(runs, [](const LevelResult& r) { return r.wavesCleared; }), waves, base.c_str(),
                  MeanOf(runs, [](const LevelResult& r) { return r.gold; }), MeanOf(runs, [](const LevelResult& r) { return r.gameSeconds; }),
                  MeanOf(runs, [](const LevelResult& r) { return r.runSeconds; }));
    out << line;
}

void PrintRuns(std::ostream& out, const std::vector<LevelResult>& runs) {
    for (const LevelResult& run : runs) {
        out << "       seed " << run.seed << (run.won ? "  won " : "  lost") << "  base at each wave";
        for (int health : run.baseAtWaveStart) out << ' ' << health;
        out << ", left " << run.baseHealth << '\n';
    }
}

}  // namespace autoplay
