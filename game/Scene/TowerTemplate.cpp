/*
 * Registers the power tower as a template: three stacked sprites, a switched-off line and the
 * TowerPower component that receives the line, the ball template and the shot sound. The look and
 * the sound are fetched once at registration and shared by every tower, while the ball template is
 * looked up each time a tower is built.
 */
#include "Scene/TowerTemplate.h"

#include "Scene/BoardTemplates.h"
#include "Scene/Palette.h"
#include "Scene/SortingOrders.h"
#include "Scene/SpriteParts.h"
#include "Scripts/TowerPower.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"

using engine::GameObject;
using engine::LookShape;
using engine::MakeSprite;
using engine::SpritePtr;

namespace {

const engine::Color kConduitEnd = engine::Color::Rgb(0xA8650C);

// A stone plinth filling the cell, a gold crown and a bright core: the source of the board's power.
struct TowerLook {
    // The sprites are made by these initialisers, so creating one TowerLook makes all three, and
    // the towers then share them.
    SpritePtr plinth = MakeSprite({.shape = LookShape::Octagon,
                                   .size = {0.94f, 0.94f},
                                   .color = palette::Plate,
                                   .outlineColor = palette::PowerDeep,
                                   .outlineWidth = 0.04f});
    SpritePtr crown = MakeSprite({.shape = LookShape::Star,
                                  .size = {0.78f, 0.78f},
                                  .color = palette::Power,
                                  .outlineColor = palette::PowerDeep,
                                  .outlineWidth = 0.03f});
    SpritePtr core = MakeSprite({.shape = LookShape::Circle,
                                 .size = {0.3f, 0.3f},
                                 .color = palette::PowerHot,
                                 .outlineColor = palette::Power,
                                 .outlineWidth = 0.03f});
};

// A solid conduit, darkening toward the line's end and darker than the balls, so they stand out on it.
void StyleLine(engine::LineRenderer& line) {
    line.startWidth = 0.16f;
    line.endWidth = 0.16f;
    line.startColor = palette::PowerDeep;
    line.endColor = kConduitEnd;
    // Below sorting::Piece, so a line passes under the towers and heroes on its way, and well
    // below the balls that travel along it.
    line.sortingOrder = sorting::PowerLine;
}

void BuildTower(GameObject& root, const TowerLook& look, const engine::Template* ball,
                const engine::AudioClipPtr& shot) {
    // All three share one centre, so the orders 10, 11 and 12 keep the smaller shapes on top: 0.94
    // across, then 0.78, then 0.3.
    AddSprite(root, "Plinth", look.plinth, {0, 0}, sorting::Piece);
    AddSprite(root, "Crown", look.crown, {0, 0}, sorting::Piece + 1);
    AddSprite(root, "Core", look.core, {0, 0}, sorting::Piece + 2);

    GameObject* lineObject = root.scene().CreateGameObject("Line", &root);
    auto* line = lineObject->AddComponentWith<engine::LineRenderer>(StyleLine);
    // This line is only the pattern for the real ones, so it must not be drawn itself.
    lineObject->SetActive(false);

    root.AddComponentWith<TowerPower>([&](TowerPower& tower) {
        tower.lineRenderer = line;
        tower.powerBall = ball;
        tower.shootSFX = shot;
    });
}

}  // namespace

void RegisterTowerTemplate(engine::Resources& resources, const GameData& data) {
    // The registered builder holds a copy of this pointer, which keeps the look alive after this
    // function returns.
    auto look = std::make_shared<const TowerLook>();
    // Looked up now rather than per tower, so the sound catalogue has to be filled before this
    // call.
    engine::AudioClipPtr shot = data.audio.commonSound.GetClip(kTowerShotClip);
    // Resources is captured by reference and must outlive every use of the template. Loading the
    // ball inside the builder lets its template be registered after this one.
    resources.Register(kTowerPowerTemplate, [&resources, look, shot](GameObject& root) {
        BuildTower(root, *look, resources.Load(kPowerBallTemplate), shot);
    });
}
