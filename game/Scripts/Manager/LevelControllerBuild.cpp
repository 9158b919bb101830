/*
 * Builds the board of a level and clears the one before it. Choosing a level by number records it
 * and passes its definition to the overload that does the work: clear, set up the spawner, then
 * lay tiles, towers, decor and walls. The tiles come first because towers mark them occupied and
 * walls are placed by looking for them. The same tiles are held twice, in dicTile for lookups by
 * cell and in listTile for walks in creation order, so both must be filled and cleared together.
 */
#include <string>

#include "Scripts/HealthBar.h"
#include "Scripts/Level/SpawnEnemy.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/CameraManager.h"
#include "Scripts/Manager/DataManager.h"
#include "Scripts/Manager/LevelController.h"
#include "Scripts/TowerPower.h"
#include "Scripts/UI/Base/UIManager.h"
#include "Scripts/UI/Screen/UIIngameScreen.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

void LevelController::CreateLevel(int level) {
    engine::Log::Info(std::to_string(level));
    // Must be set before the overload runs, which picks the spawn data by currentLevel_ - 1: level
    // 3 reads index 2.
    currentLevel_ = level;
    CreateLevel(DataManager::Instance()->GetLevelInfo(level));
}

void LevelController::CreateLevel(const LevelInfo& info) {
    ClearLevel();
    levelInfo = info;
    countShuffleItem = 0;
    countNoConnector = 0;
    sizeX = levelInfo.sizeX;
    sizeY = levelInfo.sizeY;
    // The entry must exist, as the pointer is dereferenced at once. The spawner is initialised
    // here because the starting gold and the first enemy count are read from it below.
    const SpawnInfo spawnInfo = *DataManager::Instance()->GetSpawnInfo(currentLevel_ - 1);
    spawnEnemy->Initialize(spawnInfo);

    CreateTiles();
    CreateTowers();
    PlaceBoardDecor();

    canSell = false;
    isReady = true;
    levelState_ = ELevelState::Prepare;
    mainHealth = kStartHealth;
    gold_ = spawnEnemy->GoldInWave();

    ingameScreen = UIManager::Instance()->ShowScreen<UIIngameScreen>();
    ingameScreen->Setup(this);
    maxWave = static_cast<int>(spawnInfo.waveInfo.size());
    healthBar->UpdateHealthDisplay(mainHealth, kStartHealth);
    ingameScreen->UpdateGoldText(gold_, gold_, false);
    ingameScreen->UpdateWaveText(1, maxWave);
    enemyCount = spawnEnemy->MaxEnemyInWave(0);
    ingameScreen->UpdateEnemyCount(enemyCount);
    ingameScreen->UpdateExpFill(0);

    CreateWalls();
}

void LevelController::CreateTiles() {
    engine::Scene& scene = engine::Runtime::Current().scene();
    for (int x = 0; x < sizeX; ++x) {
        // Tiles are listed column by column, so with sizeY 6 the cell (2, 3) sits at index 2 * 6 +
        // 3 = 15.
        for (int y = 0; y < sizeY; ++y) {
            engine::GameObject* object = tilePrefab->Instantiate(scene, tileHolder.Get());
            object->SetName(std::to_string(x) + "-" + std::to_string(y));
            object->transform().SetLocalPosition({x, y, 0});
            TileObject* tile = object->GetComponent<TileObject>();
            listTile.emplace_back(tile);
            dicTile[Coordinate(x, y)] = tile;
        }
    }
}

void LevelController::CreateTowers() {
    // Every tower cell is taken before any tower traces, so no line runs through another tower.
    for (const TowerPowerInfo& info : levelInfo.centrePowers)
        if (TileObject* tile = GetTileObject(info.coord)) tile->isOccupied = true;

    engine::Scene& scene = engine::Runtime::Current().scene();
    for (const TowerPowerInfo& info : levelInfo.centrePowers) {
        TowerPower* tower = towerPowerPrefab->Instantiate(scene, &gameObject())->GetComponent<TowerPower>();
        tower->Setup(this, info);
        towerPowers.emplace_back(tower);
    }
}

void LevelController::PlaceBoardDecor() {
    glm::vec3 centre(sizeX * 0.5f - 0.5f, sizeY * 0.5f - 0.5f, 0);
    background->transform().SetPosition(centre);
    playground->transform().SetPosition(centre);
    playground->transform().SetLocalScale({sizeX + 0.2f, sizeY + 0.2f, 0.2f});

    healthBar->transform().SetLocalScale(glm::vec3(0.01f * sizeX));
    healthBar->transform().SetPosition(healthAnchor->transform().position());

    // The opening view has its own numbers, tighter than those used after a cleared wave: a 5 by 6
    // board is framed about (2, 1) at 6 by 7.2, with a duration of 0.
    Bounds framing{{centre.x, centre.y - 1.5f, 0}, {1.2f * sizeX, 1.2f * sizeY, 0}};
    CameraManager::Instance()->FitCameraToBounds(framing, 0);
}

// Visits the board and a ring one cell wide around it. On a 3 by 3 board that ring has 16 cells,
// 12 edges and 4 corners. Templates are picked by position, some from the front and some from the
// end, so wallImages needs at least 13 entries and appending one shifts the pieces counted from n.
void LevelController::CreateWalls() {
    int n = static_cast<int>(wallImages.size());
    auto isTile = [this](int x, int y) { return dicTile.contains(Coordinate(x, y)); };
    for (int x = -1; x <= sizeX; ++x) {
        for (int y = -1; y <= sizeY; ++y) {
            if (isTile(x, y)) continue;
            if (isTile(x + 1, y)) CreateWallPiece(n - 3, x, y);  // left edge
            if (isTile(x - 1, y)) CreateWallPiece(n - 2, x, y);  // right edge
            if (isTile(x, y + 1)) CreateWallPiece(11, x, y);     // bottom edge
            if (isTile(x, y - 1)) CreateWallPiece(12, x, y);     // top edge
            // Edge cells also touch tiles diagonally: (-1, 0) sees (0, 1). Without this test they
            // would get corner pieces on top of their edge piece.
            bool corner = !isTile(x + 1, y) && !isTile(x - 1, y) && !isTile(x, y + 1) && !isTile(x, y - 1);
            if (!corner) continue;
            if (isTile(x + 1, y + 1)) CreateWallPiece(9, x, y);       // bottom-left
            if (isTile(x - 1, y + 1)) CreateWallPiece(10, x, y);      // bottom-right
            if (isTile(x + 1, y - 1)) CreateWallPiece(n - 5, x, y);   // top-left
            if (isTile(x - 1, y - 1)) CreateWallPiece(n - 4, x, y);   // top-right
        }
    }
}

void LevelController::CreateWallPiece(int templateIndex, int x, int y) {
    engine::GameObject* piece =
        wallImages[templateIndex]->Instantiate(engine::Runtime::Current().scene(), wallsParent.Get());
    piece->transform().SetPosition({x, y, 0});
    listWallObject.emplace_back(piece);
}

void LevelController::ClearLevel() {
    // A win still waiting for a card choice belongs to the board being removed and must not be
    // granted afterwards.
    StopCoroutine(winWaitsForChoice_);
    dicTile.clear();
    for (const auto& wall : listWallObject)
        if (wall) engine::Destroy(wall.Get());
    listWallObject.clear();
    for (const auto& tile : listTile) {
        if (!tile) continue;
        tile->Dispose();
        engine::Destroy(&tile->gameObject());
    }
    for (const auto& tower : towerPowers) {
        if (!tower) continue;
        tower->Dispose();
        engine::Destroy(&tower->gameObject());
    }
    towerPowers.clear();
    listTile.clear();
}

// Cells off the board are not in the map, so the line walk and the pointer code take nullptr as
// the board's edge.
TileObject* LevelController::GetTileObject(Coordinate coord) const {
    auto found = dicTile.find(coord);
    return found == dicTile.end() ? nullptr : found->second.Get();
}

// A board 4 wide reaches from -0.5 to 3.5, so its centre is at 1.5.
Bounds LevelController::GetMapBounds() const {
    return {{sizeX / 2.0f - 0.5f, sizeY / 2.0f - 0.5f, 0}, {sizeX, sizeY, 0}};
}
