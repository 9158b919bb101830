// Memory over many levels played in one run: past a warm-up, the heap in use must not grow with
// the number of levels played (bytes_per_level stays near 0, within the allocator's noise).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>
#include <utility>

#include "Scene/GameScene.h"
#include "Scripts/Character/Character.h"
#include "Scripts/Common/Data/GameData.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/Manager/TutorialManager.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Popup/LevelEndGoOn.h"
#include "Scripts/UI/Popup/UIDialoguePopup.h"
#include "Scripts/UI/Popup/UILosePopup.h"
#include "Scripts/UI/Popup/UIPowerCardItem.h"
#include "Scripts/UI/Popup/UIPowerCardPopup.h"
#include "Scripts/UI/Popup/UIWinPopup.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/TempFolder.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
// Enough for every bounded record (the headless audio record) to have filled up and every pool to
// have met a busy wave.
constexpr int kWarmUpLevels = 20;
// A level that has not ended after ten minutes of game time has hung.
constexpr int kLongestLevelFrames = 60 * 600;

// Large blocks live in their own mappings, which the allocator counts apart.
size_t HeapInUse() {
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Level 1 again and again, as a player who always replays it: three heroes on the tower's line,
// each wave started at once, every power card and dialogue line taken, the level-end popup's
// button pressed.
class LevelLoop {
public:
    explicit LevelLoop(const GameData& data) {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        runtime_.SetDataFolder(folder_.path());
        DataManager::SetLevel(1);
        BuildGameScene(runtime_, data);
        items_ = &data.itemObjectContainer;
        engine::Destroy(&TutorialManager::Instance()->gameObject());
    }
    ~LevelLoop() { engine::Log::ResetSink(); }

    // Plays until the level under way has ended and the next one is built; false when it hung.
    bool PlayOneLevel() {
        for (int frame = 0; frame < kLongestLevelFrames; ++frame) {
            if (Act()) return true;
            runtime_.Frame(kStep);
        }
        return false;
    }

private:
    // One player's move for this frame; true once a level-end popup has been answered.
    bool Act() {
        UIManager& ui = *UIManager::Instance();
        PopupUI* popup = ui.CurrentPopup.Get();
        if (popup && popup->isShowing() && !ui.IsLoading()) {
            if (auto* choice = dynamic_cast<UIPowerCardPopup*>(popup); choice && !choice->IsClick) {
                auto cards = choice->contentTransform->gameObject().GetComponentsInChildren<UIPowerCardItem>();
                if (!cards.empty()) cards.front()->selectButton->onClick.Raise();
            } else if (auto* dialogue = dynamic_cast<UIDialoguePopup*>(popup)) {
                dialogue->NextDialogue();
            } else if (dynamic_cast<UIWinPopup*>(popup) || dynamic_cast<UILosePopup*>(popup)) {
                DataManager::SetLevel(1);
                GoOnAfterLevelEnd(*popup);
                return true;
            }
            return false;
        }
        LevelController* level = LevelController::Instance();
        if (!level->isReady || !level->ingameScreen || LevelController::levelState() != ELevelState::Prepare) return false;
        PlaceHeroesOnTheTowerLine(*level);
        if (level->ingameScreen->fightButton->gameObject().activeSelf()) level->ingameScreen->StartBattle();
        return false;
    }

    void PlaceHeroesOnTheTowerLine(LevelController& level) {
        for (auto [id, x] : {std::pair(1, 1), std::pair(2, 2), std::pair(1, 3)}) {
            TileObject* tile = level.GetTileObject(Coordinate(x, 2));
            if (!tile || !tile->IsEmpty()) continue;
            const auto* definition = items_->GetItemObject<CharacterObjectSO>(id, ItemType::Character);
            auto* hero = engine::Instantiate(*runtime_.resources().Load(definition->character))->GetComponent<Character>();
            hero->Initialize(*definition);
            tile->SetObject(hero);
        }
    }

    engine::TempFolder folder_{"gridcharge-bench-"};
    engine::HeadlessBackend backend_;
    engine::Runtime runtime_{backend_, 7};
    const ItemObjectContainerSO* items_ = nullptr;
};

void BM_MemoryPerLevelPlayed(benchmark::State& state) {
    static const GameData data = LoadGameData(GRIDCHARGE_DATA_DIR);
    LevelLoop loop(data);
    for (int i = 0; i < kWarmUpLevels; ++i)
        if (!loop.PlayOneLevel()) return state.SkipWithError("a warm-up level never ended");
    const size_t before = HeapInUse();
    for (auto _ : state)
        if (!loop.PlayOneLevel()) return state.SkipWithError("a level never ended");
    const double grown = static_cast<double>(HeapInUse()) - static_cast<double>(before);
    state.counters["bytes_per_level"] = grown / static_cast<double>(state.iterations());
    state.counters["heap_MiB"] = static_cast<double>(HeapInUse()) / (1 << 20);
}
BENCHMARK(BM_MemoryPerLevelPlayed)->Iterations(80)->Unit(benchmark::kMillisecond);

}  // namespace
