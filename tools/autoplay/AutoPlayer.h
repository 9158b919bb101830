#pragma once
// The automatic player: one game of its own, headless on a fresh data folder, played only through
// the interface. It reads the dialogue on, follows the first level's lesson hand, buys cards by
// dragging them onto cells as its strategy says, presses fight, takes the first power card of
// every choice, watches which sides the enemies stand on, goes on past a win (and the main screen's play button) and stops at a loss.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Scripts/Common/Data/GameData.h"
#include "Strategy.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Runtime.h"
#include "engine/services/TempFolder.h"

namespace autoplay {

struct LevelResult {
    int level = 0;
    uint64_t seed = 0;
    bool won = false;
    int wavesCleared = 0;
    int waves = 0;
    int baseHealth = 0;
    std::vector<int> baseAtWaveStart;  // the base's health as each wave played was prepared
    int gold = 0;
    double gameSeconds = 0;  // of the level's play, its opening included
    double runSeconds = 0;   // of the machine's time
};

class AutoPlayer {
public:
    // A level that has not ended after this much game time counts as lost.
    static constexpr float kLongestLevelSeconds = 900;

    // The game starts on storedLevel, the player owning what the wins before it granted. Without
    // drawing, only the frames the interface needs are laid out; the play is the same.
    AutoPlayer(const GameData& data, int storedLevel, uint64_t seed, Strategy strategy, bool draw = false);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Plays the level the game comes to next until it is won (and the win popup pressed on) or lost.
    LevelResult PlayLevel();

    engine::Runtime& runtime() { return runtime_; }
    // Called each time the player has looked at the screen during play.
    std::function<void(engine::Runtime&)> onWatch;

private:
    bool Preparing();
    void GrantEarlierRewardsOnce();
    // One preparation: the lesson's cards if it runs, then the strategy's moves, then fight.
    void Prepare();
    void NoteBaseAtWaveStart();
    void FollowLesson();
    bool Buy(size_t card, Coordinate cell);
    // Where the enemies that stand and hit the base are, as the player watches the wave.
    void WatchEnemies();
    double GameSeconds();

    engine::TempFolder folder_{"gridcharge-autoplay-"};
    engine::HeadlessBackend backend_;
    engine::Runtime runtime_;
    const GameData& data_;
    int storedLevel_;
    uint64_t seed_;
    Strategy strategy_;
    bool rewardsGranted_ = false;
    int lessonCards_ = 0;
    std::vector<int> baseAtWaveStart_;
    std::vector<DirectionType> enemySides_;  // the sides enemies have stood on this level
};

}  // namespace autoplay
