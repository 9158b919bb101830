/*
 * Passes ball power and wave events on to the piece on the tile, and runs the timer of the power
 * bonus. The piece is looked up through its weak handle on each call, so an empty tile or a
 * destroyed piece makes the call do nothing. Update ends the bonus and its effect together.
 */
#include "Scripts/Level/TileObject.h"

#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace {
constexpr engine::Color kHighlight{0, 0, 1, 1};

bool GamePaused() {
    GameManager* manager = GameManager::Instance();
    // Without a manager the game counts as not paused.
    return manager && manager->isGamePaused();
}
}  // namespace

void TileObject::SetObject(ISelectableObject* piece) {
    selectableObject = piece;
    if (ISelectableObject* placed = GetSelectable()) placed->transform().SetPosition(transform().position());
}

void TileObject::EnableHighlight(bool status) {
    if (sprite) sprite->color = status ? kHighlight : engine::colors::White;
}

void TileObject::SetPowerBonus(int power) {
    powerBonus = power;
    PlayVFX(fx.Get(), power != 0);
}

void TileObject::PlayVFX(engine::ParticleEffect* vfx, bool isPlay) {
    if (!vfx) return;
    // Activated before Play, so the effect starts on an active object.
    vfx->gameObject().SetActive(isPlay);
    if (isPlay)
        vfx->Play();
    else
        vfx->Stop();
}

void TileObject::Trigger(float power) {
    if (LevelController::levelState() != ELevelState::Battle) return;
    // A bonus of 3 and a ball of 10 trigger the piece with 13.
    if (ISelectableObject* piece = GetSelectable()) piece->Trigger(static_cast<float>(powerBonus) + power);
}

void TileObject::OnStartWave() {
    if (ISelectableObject* piece = GetSelectable()) piece->OnStartWave();
}

void TileObject::OnPrepareWave() {
    if (ISelectableObject* piece = GetSelectable()) piece->OnPrepareWave();
}

void TileObject::Dispose() {
    if (ISelectableObject* piece = GetSelectable()) engine::Destroy(&piece->transform().gameObject());
}

void TileObject::Update() {
    if (powerBonus == 0 || GamePaused()) return;
    timePowerBonus -= engine::Time::DeltaTime();
    if (timePowerBonus > 0) return;
    powerBonus = 0;
    PlayVFX(fx.Get(), false);
    // Refilled here, ready for the next bonus.
    timePowerBonus = kPowerBonusSeconds;
}
