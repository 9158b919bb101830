#pragma once
// A power tower: the only source of power on the board. It traces its power lines in the
// directions of its definition, draws them while the player prepares, and on a timer fires a
// volley of power balls, one along every line. A ball hands its power to each tile it passes;
// a connector part on the way sets the power to its level.
#include <array>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>

#include "Scripts/Level/EDirection.h"
#include "Scripts/Level/TowerPowerInfo.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Life.h"
#include "engine/core/Resources.h"
#include "engine/render/LineRenderer.h"

class TowerPower : public engine::Component {
public:
    // The wait before the first volley after a refresh, and the volley interval before bonuses.
    static constexpr float kFirstVolleyDelay = 1.0f;
    static constexpr float kBaseInterval = 2.0f;
    // Balls fly this much nearer than the tiles (at a smaller depth), so they are drawn over them.
    static constexpr float kBallDepth = 0.5f;
    static constexpr float kShootVolume = 0.3f;

    TowerPowerInfo info;
    engine::Handle<LevelController> levelController;
    // Kept hidden; each drawn line is a copy.
    engine::Handle<engine::LineRenderer> lineRenderer;
    const engine::Template* powerBall = nullptr;
    engine::AudioClipPtr shootSFX;
    // The step of each EDirection, by its value.
    static constexpr std::array<glm::ivec2, 4> directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    // The traced lines of each direction, in the order the directions were traced.
    std::vector<std::pair<EDirection, std::vector<PowerLine>>> dicPath;
    std::vector<engine::Handle<engine::LineRenderer>> listLine;
    bool isReady = false;
    float timer = 0;
    float speedPower = 0;
    int reducePercent = 0;

    // Stands on info's cell, traces and draws its lines and starts firing; re-traces after every
    // change of the board.
    void Setup(LevelController* controller, const TowerPowerInfo& towerInfo);
    // Re-traces and redraws the lines; the next volley comes a second later.
    void Refresh();
    // A wave starts: the drawn lines go; the volleys go on along the traced lines.
    void StartFight();
    // A wave is over.
    void PrepareWave() { Refresh(); }
    void IncreaseSpeed(int bonusSpeed) { reducePercent += bonusSpeed; }
    // The board is being cleared: no more refreshes.
    void Dispose() { boardChanged_.Disconnect(); }

protected:
    void Update() override;

private:
    // The tiles already charged by the volley in flight; each volley has its own.
    using PassedTiles = std::unordered_set<const TileObject*>;

    void ClearDrawnLines();
    void DrawLine(const PowerLine& line);
    void FireVolley(float ballSpeed);
    void FireBall(const PowerLine& line, const std::shared_ptr<PassedTiles>& tilePassed, float flightSeconds);

    engine::Event<>::Connection boardChanged_;
};
