/*
 * Fires volleys of power balls along the tower's lines of tiles and draws those lines until the
 * fight starts. Refresh looks the lines up, draws them and keeps them in dicPath; it runs from
 * Setup and again on each board change. Update counts down to the next volley and FireVolley sends
 * one ball down each kept line. The balls of a volley share one set of passed tiles, so a tile
 * they cross more than once is triggered once.
 */
#include "Scripts/TowerPower.h"

#include "Scripts/Common/AudioManager.h"
#include "Scripts/ConnectorPart.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/PowerBall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

// A new line under parent, drawn as source is.
engine::LineRenderer* CopyLine(const engine::LineRenderer& source, engine::GameObject& parent) {
    engine::GameObject* object = parent.scene().CreateGameObject(source.gameObject().name(), &parent);
    return object->AddComponentWith<engine::LineRenderer>([&](engine::LineRenderer& line) {
        line.startWidth = source.startWidth;
        line.endWidth = source.endWidth;
        line.startColor = source.startColor;
        line.endColor = source.endColor;
        line.sortingLayer = source.sortingLayer;
        line.sortingOrder = source.sortingOrder;
    });
}

}  // namespace

void TowerPower::Setup(LevelController* controller, const TowerPowerInfo& towerInfo) {
    levelController = controller;
    info = towerInfo;
    transform().SetPosition(info.coord.ToVector());
    // Serves only as the pattern for CopyLine, so it is hidden itself.
    lineRenderer->gameObject().SetActive(false);
    // Needs the controller, the info and the position set above, since the lines are looked up
    // from the coordinate and drawn from the tower's place.
    Refresh();
    isReady = true;
    // The lambda captures this, so the connection must not outlive the tower.
    boardChanged_ = controller->OnBoardChanged.Connect([this] { Refresh(); });
    speedPower = kBaseInterval;
}

void TowerPower::Refresh() {
    // A board change also sets the wait for the next volley back to the first delay.
    timer = kFirstVolleyDelay;
    ClearDrawnLines();
    dicPath.clear();
    for (EDirection direction : info.directions) {
        // The direction's enum value is the index, so the table must keep the order of EDirection.
        std::vector<PowerLine> lines =
            levelController->GetLines(info.coord, directions[static_cast<int>(direction)]);
        for (const PowerLine& line : lines) DrawLine(line);
        dicPath.emplace_back(direction, std::move(lines));
    }
}

// Removes the drawings alone; dicPath stays, because the volleys are fired from it.
void TowerPower::StartFight() { ClearDrawnLines(); }

void TowerPower::ClearDrawnLines() {
    for (const auto& line : listLine)
        if (line) engine::Destroy(&line->gameObject());
    listLine.clear();
}

void TowerPower::DrawLine(const PowerLine& line) {
    engine::LineRenderer* copy = CopyLine(*lineRenderer, gameObject());
    std::vector<glm::vec3> points{transform().position()};
    for (const auto& tile : line) points.push_back(tile->transform().position());
    copy->SetPositions(std::move(points));
    listLine.emplace_back(copy);
}

void TowerPower::Update() {
    if (GameManager::Instance()->isGamePaused() || !isReady) return;
    timer -= engine::Time::DeltaTime();
    if (timer > 0) return;
    float ballSpeed = 100.0f + GameManager::Instance()->GetPowerCardData(PowerCardType::IncreaseSpeedEletric);
    // With a card value of 25 and a reducePercent of 15, ballSpeed is 125 and the wait is
    // speedPower * 100 / 140, about 0.71 of speedPower. reducePercent shortens the wait but not
    // the flight.
    timer = speedPower * 100.0f / (ballSpeed + reducePercent);
    FireVolley(ballSpeed);
}

void TowerPower::FireVolley(float ballSpeed) {
    // New for each volley, so the next one can trigger the same tiles again. Shared ownership
    // keeps it alive for balls still flying after this call returns.
    auto tilePassed = std::make_shared<PassedTiles>();
    // The time for a whole line, long or short, so balls on longer lines move faster. A ballSpeed
    // of 125 gives 0.8 s.
    float flightSeconds = 100.0f / ballSpeed;
    for (const auto& [direction, lines] : dicPath)
        for (const PowerLine& line : lines) FireBall(line, tilePassed, flightSeconds);
}

void TowerPower::FireBall(const PowerLine& line, const std::shared_ptr<PassedTiles>& tilePassed,
                          float flightSeconds) {
    std::vector<glm::vec3> waypoints;
    waypoints.reserve(line.size());
    for (const auto& tile : line) waypoints.push_back(tile->transform().position() - glm::vec3(0, 0, kBallDepth));

    engine::GameObject* ballObject = powerBall->Instantiate(engine::Runtime::Current().scene(), &gameObject());
    PowerBall* ball = ballObject->GetComponent<PowerBall>();
    AudioManager::Instance()->PlayOneShot(shootSFX, kShootVolume, 1, 0);
    ball->ChangeLevel(1);
    ball->transform().SetPosition(transform().position());

    // The ball's power, which the connector parts on its way change.
    auto power = std::make_shared<int>(1);
    // Point i of the path is where the ball is as tile i of the line is handled: tile 0 as it
    // sets off, each later tile as the ball reaches the one before it.
    auto handleTile = [line, tilePassed, power, ball](int point) {
        // On a line of 3 tiles, reaching the last one reports point 3, which has no tile.
        if (point >= static_cast<int>(line.size())) return;
        // The handler holds its own copy of the line, because Refresh can clear dicPath while the
        // ball is flying. A tile may be gone by then, hence the check for null.
        TileObject* tile = line[point].Get();
        if (!tile) return;
        if (auto* connector = dynamic_cast<ConnectorPart*>(tile->GetSelectable())) {
            *power = connector->level;
            ball->ChangeLevel(*power);
        }
        // Comes after the connector check, so a connector's tile is triggered with that
        // connector's own level. insert reports true just for the first ball of the volley to get
        // here; later ones still take on the level but don't trigger the tile.
        if (tilePassed->insert(tile).second) tile->Trigger(static_cast<float>(*power));
    };
    engine::Tweens::Path(ball->transform(), std::move(waypoints), flightSeconds)
        .OnWaypointChange(std::move(handleTile))
        .OnComplete([ball] { engine::Destroy(&ball->gameObject()); });
}
