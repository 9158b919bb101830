#pragma once
// The base of the ten hero kinds. A hero stands on a tile, gathers charge from the power balls
// that reach it during a wave and, once it has as many charges as its definition asks, resets and
// attacks through its kind's StartAttack. The base keeps the running stats, makes the damage
// records, prices the hero for sale, decides merges, levels it up, turns it toward a target and
// tints it while it is dragged.
#include <glm/vec2.hpp>

#include "Scripts/Character/DamageInfo.h"
#include "Scripts/Common/AnimationHandle.h"
#include "Scripts/ItemData/CharacterObjectSO.h"
#include "Scripts/ItemData/CharacterStats.h"
#include "Scripts/Level/ISelectableObject.h"
#include "Scripts/LevelDisplay.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"
#include "engine/render/ParticleEffect.h"

class Character : public engine::Component, public ISelectableObject {
public:
    static constexpr int kMaxLevel = 3;
    // Seconds of real time after an attack before the charge bar shows full again.
    static constexpr float kRefreshDelay = 0.1f;

    const CharacterObjectSO* characterObject = nullptr;  // the definition; set by Initialize
    CharacterStats characterStats;                       // the running copy of the definition's stats
    engine::Handle<AnimationHandle> animationHandle;     // set in the template
    engine::Handle<LevelDisplay> levelDisplay;           // the badge, made by Initialize
    engine::Handle<engine::GameObject> spawnPoint;       // where projectiles appear; set in the template
    engine::Handle<engine::GameObject> root;             // the picture, mirrored to face a target
    int level = 1;
    int characterID = 0;    // heroes merge only with the same ID
    int currentPower = 0;   // charge gathered since the last attack
    engine::AudioClipPtr shootSFX;                  // optional
    engine::Handle<engine::ParticleEffect> shockFX;  // optional, played on every ball

    // Once the hero bought from a card has been placed: stats copied, level 1, badge shown.
    virtual void Initialize(const CharacterObjectSO& definition);
    virtual void LevelUp();
    // Mirrors the picture toward a point on the board.
    virtual void Flip(glm::vec2 targetPostion);
    // A ball has reached the hero's tile with this much power (during a wave only).
    void Trigger(float power) override;
    virtual void StartAttack() = 0;
    // The charge bar shows the charges still missing: full when nothing has been gathered.
    virtual void UpdateVisualize();
    // A fresh record per projectile, so every shot has its own critical roll and the current level.
    virtual DamageInfo GetDamageInfo();
    virtual void Dispose() = 0;

    // Only the same hero at the same level merges, and only below the top level.
    bool CheckMerge(const Character& other) const;
    bool IsMaxLevel() const { return level > kMaxLevel - 1; }

    void SetColor(engine::Color color) override;
    // The price times the level, halved (truncated) unless the recycling-bin card is owned.
    int GetPriceSell() override;
    void OnStartWave() override;
    void OnPrepareWave() override;
    engine::Transform& transform() const override { return Component::transform(); }
private:
    void ShowLevel();
};
