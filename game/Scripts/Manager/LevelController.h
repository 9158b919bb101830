#pragma once
// Owns the board of the level being played: builds it from its definition (tiles, power towers,
// the wall frame, the base's health bar, the camera framing, the in-game screen), tears it down,
// traces the towers' power lines over it, and starts the level once it is ready.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Common/Bounds.h"
#include "Scripts/Common/Singleton.h"
#include "Scripts/ItemData/ItemIngameSO.h"
#include "Scripts/Level/Coordinate.h"
#include "Scripts/Level/ISelectableObject.h"
#include "Scripts/Level/LevelInfo.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/core/Renderer.h"
#include "engine/core/Resources.h"
#include "engine/core/StaticEvent.h"
#include "engine/routine/Routine.h"

class Character;
class Enemy;
class HealthBar;
class SpawnEnemy;
class TileObject;
class TowerPower;
class UIIngameScreen;

enum class ELevelState : int32_t {
    Prepare = 0,  // between waves: cards can be bought and pieces placed
    Battle = 1,   // a wave is running
    End = 2,      // the level is won or lost
};

// A power line: the tiles a ball passes, in flight order, from the tile next to the tower.
using PowerLine = std::vector<engine::Handle<TileObject>>;

class LevelController : public Singleton<LevelController> {
public:
    // One walk of a line takes at most this many steps; a branch starts its own count.
    static constexpr int kMaxTraceSteps = 2000;
    // The lines traced from one tower in one direction stop growing here. A board full of
    // splitting connectors has more lines than any volley can fly (every extra branch multiplies
    // them), so the walk ends once this many are found; sensible boards stay far below it.
    static constexpr int kMaxLinesPerTrace = 256;
    // The base's health at the start of a level, and its most.
    static constexpr int kStartHealth = 50;
    // Real seconds from the last cleared wave to the win's rewards and popup.
    static constexpr float kWinDelay = 1.5f;

    // Raised when a level is ready.
    inline static engine::StaticEvent<LevelController&> OnLoadLevel;

    engine::Handle<UIIngameScreen> ingameScreen;
    int currentLevel() const { return currentLevel_; }
    int gold() const { return gold_; }
    // Shared by all code; Prepare at the start of every runtime.
    static ELevelState levelState() { return levelState_; }
    static void SetLevelState(ELevelState state) { levelState_ = state; }
    std::vector<const engine::Template*> wallImages;
    engine::Handle<engine::GameObject> wallsParent;
    LevelInfo levelInfo;
    const engine::Template* tilePrefab = nullptr;
    // Sits at the world origin with unit scale: the tiles' local positions are their cells.
    engine::Handle<engine::GameObject> tileHolder;
    const engine::Template* towerPowerPrefab = nullptr;
    engine::Handle<engine::GameObject> background;
    engine::Handle<engine::GameObject> playground;
    engine::Handle<engine::GameObject> healthAnchor;
    engine::Handle<HealthBar> healthBar;
    engine::Handle<SpawnEnemy> spawnEnemy;
    std::vector<engine::Handle<TileObject>> listTile;
    std::unordered_map<Coordinate, engine::Handle<TileObject>> dicTile;
    std::vector<engine::Handle<engine::GameObject>> listWallObject;
    std::vector<engine::Handle<TowerPower>> towerPowers;
    engine::Handle<TileObject> currentTile;
    engine::Handle<TileObject> tileSelected;
    int sizeX = 0;
    int sizeY = 0;
    int maxWave = 0;
    bool isReady = false;
    SelectableHandle currentObject;
    // Told once how the current drag ended: true when its piece was placed or merged. One handler
    // per drag: starting a drag replaces whatever was subscribed.
    engine::Event<bool> CallBackPlacement;
    engine::Event<> OnBoardChanged;
    int mainHealth = 0;
    int countShuffleItem = 0;
    int enemyCount = 0;
    bool canSell = false;
    int countNoConnector = 0;
    float clickTimer = 0;

    // Builds level number level (1-based).
    void CreateLevel(int level);
    // Builds a board from a definition, after clearing the old one.
    void CreateLevel(const LevelInfo& info);
    // Destroys the board's tiles with their pieces, the walls and the towers.
    void ClearLevel();
    // One piece on every cell of the ring around the board.
    void CreateWalls();
    // The tile at a cell, or nullptr.
    TileObject* GetTileObject(Coordinate coord) const;
    Bounds GetMapBounds() const;

    // Shows the level's dialogue, if it has one, and then announces the level and starts the music.
    void Prepare();

    // Battle flow. Starts one wave.
    void StartBattle();
    // A wave is clean and another remains: back to preparation; obj is the next wave's number.
    void OnWaveCompleted(int obj);
    void OnEnemyDie(Enemy& enemy);
    // The last wave is clean. Win and Lose do nothing once the level has ended.
    void Win();
    void Lose();
    // An enemy's hit on the base: the health goes down, never below 0, and the bar shows it; at 0
    // the level is lost.
    void TakeDamage(int damage);
    void AddSpeedTower(int speedReduce);
    // The heroes on the board that can still level up, in tile order.
    std::vector<Character*> GetCharacters() const;
    // The tiles holding a hero and no power bonus, in tile order.
    std::vector<TileObject*> GetTileObjects() const;

    // Changes the level's gold (negative to spend); the display counts to the new value.
    void AddGold(int amount);
    // The next cards to offer: the level's scripted deals first, then random ones.
    std::vector<const ItemIngameSO*> GetItems();

    // Placement, run every frame while the board is ready and the level prepares: a press on a
    // tile lifts its piece, the pointer carries it, and the release drops it (placed, merged,
    // sold on the trash can, or sent back). A quick tap on a hero opens its information.
    void HandleSelect();
    void HandlePlacement();
    // Starts the drag of a new piece (bought from a card); callback hears how its drop went.
    void SelectPlacementObject(ISelectableObject* selectableObject, std::function<void(bool)> callback);
    // Whether an interface element lies under the pointer.
    bool IsPointerOverUIObject() const;
    // The cell coordinate of a world coordinate: the nearest integer, halves (and values within a
    // millionth of one) rounding up toward plus infinity, so 2.5 gives 3 and -2.5 gives -2.
    static int RoundToInt(float value);

    // Every line that leaves start in direction (a unit step), in the order they were completed.
    std::vector<PowerLine> GetLines(Coordinate start, glm::ivec2 direction) const;
    // Walks from currentPos by direction, appending the lines of the walk to result.
    void TraceLine(Coordinate currentPos, glm::ivec2 direction, PowerLine currentPath, std::vector<PowerLine>& result,
                   std::unordered_set<Coordinate> visited) const;

protected:
    void Start() override;
    void Update() override;

private:
    void Drop(ISelectableObject& piece);
    // The piece in the hand is drawn over the whole interface, and back in its own layers after.
    void TakeInHand(ISelectableObject& piece);
    void PutOutOfHand();
    void TellPlacement(bool placed);
    void AnnounceLevel();
    // The support heroes' drumming is a wave's sound; it ends with the level, won or lost.
    void StopSupportSound();
    // After the win's delay: the stored level goes up, the popup shows, the rewards are saved.
    void GrantWin();
    // The win after a power-card choice the last kills raised: the choice is answered first.
    engine::Routine GrantWinOnceChoiceCloses();
    static bool PowerCardChoiceOpen();
    // The camera's bounds about the board's centre, shifted in y, of the board's size scaled.
    Bounds BoardFraming(float centreShiftY, float scale) const;
    void CreateTiles();
    void CreateTowers();
    void PlaceBoardDecor();
    void CreateWallPiece(int templateIndex, int x, int y);

    int currentLevel_ = 0;
    int gold_ = 0;
    engine::RoutineHandle winWaitsForChoice_;
    // The dragged piece's renderers, with the layers they had before it was taken in the hand.
    std::vector<std::pair<engine::Handle<engine::Renderer>, int>> handLayers_;
    engine::Event<Enemy&>::Connection enemyDieConnection_;
    engine::Event<int>::Connection waveCompletedConnection_;
    engine::Event<>::Connection allWavesCompletedConnection_;
    inline static ELevelState levelState_ = ELevelState::Prepare;
    inline static const int levelStateResetId_ =
        engine::statics::RegisterReset([] { levelState_ = ELevelState::Prepare; });
};
