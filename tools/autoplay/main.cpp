// autoplay: the automatic player's command line. It plays levels headless through the interface
// with the chosen strategies and seeds and prints one row per level and strategy.
#include <cstdint>
#include <exception>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AutoPlayer.h"
#include "Scripts/Common/Data/GameData.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Manager/LevelController.h"
#include "Table.h"
#include "engine/backend/sdl/ClearColor.h"
#include "engine/backend/sdl/FontFile.h"
#include "engine/backend/sdl/Screenshot.h"
#include "engine/core/Log.h"

namespace {

// Printed after the message of whatever error ended the program. The defaults quoted in it (levels
// 1-20, 10 seeds from 1) are written by hand and have to follow those in Options.
constexpr const char* kUsage =
    "usage: autoplay [--levels A[-B]] [--campaign] [--strategy none|plain|strong|all] [--seeds N]\n"
    "                [--first-seed S] [--data DIR] [--draw] [--shot FILE.png] [--runs] [--no-header]\n"
    "  --levels A-B   the levels to play, each from a fresh game owning what earlier wins grant (1-20)\n"
    "  --campaign     one game a seed from level 1 through the levels in order, stopping at a loss\n"
    "  --strategy     who plays (all: each in turn)\n"
    "  --seeds N      runs a level and strategy, on seeds S, S+1, ... (10; S is 1)\n"
    "  --data DIR     the folder of the game's data files (the one the program was built with)\n"
    "  --draw         draw every frame, as a window would\n"
    "  --shot FILE    save the most crowded moment of the battles played as a PNG\n"
    "  --runs         under each row, one line a run: the base's health as each wave was prepared\n";

// The defaults are a complete run: each strategy of kStrategies on every level from the first to
// the last. Parse replaces only what the command line names.
struct Options {
    int firstLevel = 1;
    int lastLevel = 20;
    bool campaign = false;
    std::vector<autoplay::Strategy> strategies{std::begin(autoplay::kStrategies), std::end(autoplay::kStrategies)};
    int seeds = 10;
    uint64_t firstSeed = 1;
    // A macro the build has to define as a string.
    std::string data = GRIDCHARGE_DATA_DIR;
    bool draw = false;
    std::string shot;
    bool runs = false;
    bool header = true;
};

// Goes through the arguments from left to right. Errors leave as exceptions, the ones std::stoi
// and std::stoull throw for text that is no number included, and main turns them into the usage
// text.
Options Parse(int argc, char** argv) {
    Options options;
    std::vector<std::string> args(argv + 1, argv + argc);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the option's value, which the loop's own increment then passes by. Each
        // call takes one more argument, so an option calls it once and keeps the result; arg still
        // names the option, as args itself does not change.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--levels") {
            const std::string& text = value();
            size_t dash = text.find('-');
            options.firstLevel = std::stoi(text.substr(0, dash));
            // "3-7" gives 3 and 7. "5" has no dash, so the substr above took the whole text and
            // the range is 5 to 5.
            options.lastLevel = dash == std::string::npos ? options.firstLevel : std::stoi(text.substr(dash + 1));
            if (options.firstLevel < 1 || options.lastLevel < options.firstLevel)
                throw std::invalid_argument("--levels: expected A or A-B with 1 <= A <= B, got " + text);
        } else if (arg == "--campaign") {
            options.campaign = true;
        } else if (arg == "--strategy") {
            const std::string& name = value();
            // For "all" the list is left as it stands, which by default holds every strategy.
            if (name != "all") {
                auto strategy = autoplay::StrategyNamed(name);
                if (!strategy) throw std::invalid_argument("--strategy: unknown strategy " + name);
                options.strategies = {*strategy};
            }
        } else if (arg == "--seeds") {
            options.seeds = std::stoi(value());
            if (options.seeds < 1) throw std::invalid_argument("--seeds: expected at least 1");
        } else if (arg == "--first-seed") {
            options.firstSeed = std::stoull(value());
        } else if (arg == "--data") {
            options.data = value();
        } else if (arg == "--draw") {
            options.draw = true;
        } else if (arg == "--shot") {
            options.shot = value();
        } else if (arg == "--runs") {
            options.runs = true;
        } else if (arg == "--no-header") {
            options.header = false;
        } else {
            throw std::invalid_argument("unknown option " + arg);
        }
    }
    return options;
}

// Saves the frame each time more enemies are alive in a battle than at any moment before.
class CrowdedShot {
public:
    explicit CrowdedShot(std::string file) : file_(std::move(file)) {
        // Without a file name there is no shot to take, so a missing font must not stop the
        // program. With one, the font is looked for here, so that its lack shows before any level
        // is played and not after.
        if (file_.empty()) return;
        auto font = engine::sdl::FindFontFile();
        if (!font) throw std::runtime_error("--shot: no font to draw text with");
        font_ = *font;
    }

    // The callback keeps a pointer to this object, so it has to outlive the player's play; both
    // callers create it ahead of their players. The record is held here and not per player, so one
    // picture stands for all levels, strategies and seeds of the command.
    void Watch(autoplay::AutoPlayer& player) {
        if (file_.empty()) return;
        player.onWatch = [this](engine::Runtime& runtime) {
            LevelController* level = LevelController::Instance();
            // The callback can run while there is no level or no spawner, and enemies counted
            // outside a battle would spoil the record.
            if (!level || !level->spawnEnemy || LevelController::levelState() != ELevelState::Battle) return;
            size_t alive = level->spawnEnemy->enemys.size();
            // Only a strictly larger crowd counts: for 3, 5, 5, 4, 6 the file is written at 3, at
            // the first 5 and at 6. Starting from 0, an empty battle saves nothing.
            if (alive <= mostAlive_) return;
            mostAlive_ = alive;
            // Frames are not drawn unless --draw is given, so this one is drawn before its draw
            // list is saved.
            runtime.Draw();
            engine::sdl::SaveScreenshot(runtime.drawList(), runtime.ScreenSize(), engine::sdl::FrameClearColor(), font_,
                                        file_);
        };
    }

private:
    std::string file_;
    std::string font_;
    size_t mostAlive_ = 0;
};

// Each level from a fresh game.
void PlayLevels(const Options& options, const GameData& data) {
    CrowdedShot shot(options.shot);
    for (int level = options.firstLevel; level <= options.lastLevel; ++level)
        for (autoplay::Strategy strategy : options.strategies) {
            std::vector<autoplay::LevelResult> runs;
            for (int run = 0; run < options.seeds; ++run) {
                // A new player for each run keeps the runs apart. With a first seed of 5 and 3
                // runs the seeds are 5, 6 and 7, the same for each strategy, so their rows can be
                // compared.
                autoplay::AutoPlayer player(data, level, options.firstSeed + run, strategy, options.draw);
                shot.Watch(player);
                runs.push_back(player.PlayLevel());
            }
            autoplay::PrintRow(std::cout, level, strategy, runs);
            if (options.runs) autoplay::PrintRuns(std::cout, runs);
            // Shows each row as soon as it is done, even when the output goes to a file or a pipe.
            std::cout.flush();
        }
}

// One game a seed through the levels in order; a level's row counts the games that reached it.
void PlayCampaign(const Options& options, const GameData& data) {
    CrowdedShot shot(options.shot);
    for (autoplay::Strategy strategy : options.strategies) {
        // Games end at different levels, so the results are gathered by level and printed once all
        // seeds are played. The map keeps the levels in ascending order, and a level no game
        // reached has no entry and so no row.
        std::map<int, std::vector<autoplay::LevelResult>> byLevel;
        for (int run = 0; run < options.seeds; ++run) {
            // Created outside the level loop, as the whole game is played by one player. PlayLevel
            // is given no level number: the loop's level only files the result, and the player
            // itself has to move on after a win.
            autoplay::AutoPlayer player(data, options.firstLevel, options.firstSeed + run, strategy, options.draw);
            shot.Watch(player);
            for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
                autoplay::LevelResult result = player.PlayLevel();
                byLevel[level].push_back(result);
                // The lost level is stored before the loop ends, so it counts in its row. If 4 of
                // 10 games lose level 1, its row shows 6 wins of 10 and the row of level 2 covers
                // 6 runs.
                if (!result.won) break;
            }
        }
        for (const auto& [level, runs] : byLevel) {
            autoplay::PrintRow(std::cout, level, strategy, runs);
            if (options.runs) autoplay::PrintRuns(std::cout, runs);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Options options = Parse(argc, argv);
        // The sink drops messages of every log level, not just the spawner's, so what the game
        // logs about a problem does not show either; an exception still does. It is set before the
        // data is loaded, which keeps that step quiet too.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});  // the spawner's lines
        const GameData data = LoadGameData(options.data);
        // Printed only after the options and the data are read, so an error in either leaves the
        // standard output empty.
        if (options.header) autoplay::PrintHeader(std::cout);
        if (options.campaign)
            PlayCampaign(options, data);
        else
            PlayLevels(options, data);
        return 0;
    } catch (const std::exception& error) {
        // Errors go to the standard error stream, which keeps them out of a table sent to a file.
        // Rows already printed by then remain.
        std::cerr << "autoplay: " << error.what() << "\n" << kUsage;
        return 2;
    }
}
