#pragma once
// The drummer: never attacks and ignores power balls. At the start of a wave it strengthens the
// heroes on the four tiles next to its own (damage, and from level 2 the critical values) and
// drums its "attack" in a loop, with a looping sound; between waves it idles in silence.
// The bonuses of every drummer on the board are handed out together by RefreshSupportBonuses,
// which first takes back all that were given before.
#include <vector>

#include "Scripts/Character/Character.h"
#include "Scripts/Enemy/Enemy.h"
#include "engine/core/Life.h"
#include "engine/core/Resources.h"

class LevelController;

class Character10 final : public Character {
public:
    // What one support hero adds to a neighbour: a share of its definition damage, and by its own
    // level the critical rate (from level 2) and the critical damage (at level 3).
    static constexpr float kDamageShare = 0.15f;
    static constexpr int kCritRateBonus = 15;
    static constexpr int kCritDamageBonus = 25;
    static constexpr float kLoopVolume = 0.5f;

    const engine::Template* projectile = nullptr;  // fires nothing; kept like the other kinds'
    engine::Handle<Enemy> target;                  // aims at nothing
    // The heroes it strengthened at the last wave start.
    std::vector<engine::Handle<Character>> listCharacterBuff;

    // The base's set-up, then "idle" looping, and no one strengthened yet.
    void Initialize(const CharacterObjectSO& characterObject) override;
    // Balls charge nothing and play nothing.
    void Trigger(float) override {}
    void StartAttack() override {}
    void Dispose() override {}
    // The fill shown, "attack" looping and the loop sound; the bonuses are already given.
    void OnStartWave() override;
    // The fill hidden, "idle" looping, the loop sound stopped.
    void OnPrepareWave() override;
    // Fires nothing: the drummer has no shot.
    void CreateBullet() {}

    // Adds this hero's bonus to each hero on the four tiles next to it, up, down, left, right,
    // each hero once, and remembers them in listCharacterBuff.
    void GiveBonuses(const LevelController& level);
};

// At a wave's start: every hero on the board goes back to its definition's damage and critical
// values, then every support hero gives its bonus to its neighbours as the board stands now, so no
// bonus outlives its giver or the adjacency, and two support heroes on one hero add up.
void RefreshSupportBonuses(const LevelController& level);
