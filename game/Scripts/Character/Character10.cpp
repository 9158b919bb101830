/*
 * Raises the stats of neighbouring heroes and switches the drumming on and off with the waves.
 * RefreshSupportBonuses is the entry point for the bonuses: it resets every hero on the board,
 * then lets each support hero run GiveBonuses. The wave hooks only change animation, sound and the
 * charge bar, so the refresh has to be called separately.
 */
#include "Scripts/Character/Character10.h"

#include <algorithm>
#include <array>

#include "Scripts/Common/AudioManager.h"
#include "Scripts/Level/TileObject.h"
#include "Scripts/Manager/LevelController.h"

namespace {

// Up, down, left, right.
struct Step {
    int x, y;
};
constexpr std::array<Step, 4> kNeighbourSteps{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

// Null for a missing tile, an empty one, or one whose selectable is not a hero.
Character* HeroOn(const TileObject* tile) { return tile ? dynamic_cast<Character*>(tile->GetSelectable()) : nullptr; }

// Puts back just the three stats that GiveBonuses changes; the rest of the running copy is left
// alone.
void ResetToDefinition(Character& hero) {
    if (!hero.characterObject) return;
    const CharacterStats& original = hero.characterObject->orginalStat;
    hero.characterStats.damage = original.damage;
    hero.characterStats.critRate = original.critRate;
    hero.characterStats.critDamage = original.critDamage;
}

}  // namespace

void Character10::Initialize(const CharacterObjectSO& characterObject) {
    Character::Initialize(characterObject);
    if (animationHandle) animationHandle->PlayAnimation("idle", 0, 0, true, false);
    listCharacterBuff.clear();
}

void Character10::OnStartWave() {
    UpdateVisualize();
    if (animationHandle) animationHandle->PlayAnimation("attack", 0, 0, true, false);
    if (shootSFX) AudioManager::Instance()->PlayLoopSound(shootSFX, kLoopVolume, true);
}

void Character10::OnPrepareWave() {
    Character::OnPrepareWave();
    if (animationHandle) animationHandle->PlayAnimation("idle", 0, 0, true, false);
    if (shootSFX) AudioManager::Instance()->StopLoopSound();
}

void Character10::GiveBonuses(const LevelController& level) {
    glm::vec3 own = transform().position();
    // The cell is the position with its fraction cut off: (2.5, 3.5) gives cell (2, 3).
    Coordinate cell(static_cast<int>(own.x), static_cast<int>(own.y));
    for (Step step : kNeighbourSteps) {
        Character* hero = HeroOn(level.GetTileObject(Coordinate(cell.x + step.x, cell.y + step.y)));
        if (!hero || !hero->characterObject) continue;
        engine::Handle<Character> handle(hero);
        // Keeps a hero that is found on more than one neighbouring tile from being strengthened
        // twice by the same giver.
        if (std::find(listCharacterBuff.begin(), listCharacterBuff.end(), handle) != listCharacterBuff.end()) continue;
        // The share comes from the definition's damage, not the running value, so two givers add
        // up without compounding: a base of 50 gains 7 from each (7.5 truncated) and reaches 64.
        hero->characterStats.damage += static_cast<int>(hero->characterObject->orginalStat.damage * kDamageShare);
        if (this->level >= 2) hero->characterStats.critRate += kCritRateBonus;
        // The level tests build on each other: a level 3 giver adds to all three stats.
        if (this->level >= 3) hero->characterStats.critDamage += kCritDamageBonus;
        listCharacterBuff.push_back(handle);
    }
}

void RefreshSupportBonuses(const LevelController& level) {
    // The reset needs its own pass over the board. Done in the loop below, it would wipe a bonus
    // that an earlier support hero had just given to a hero on a later tile.
    for (const auto& tile : level.listTile)
        if (Character* hero = HeroOn(tile.Get())) ResetToDefinition(*hero);
    for (const auto& tile : level.listTile) {
        auto* support = dynamic_cast<Character10*>(HeroOn(tile.Get()));
        if (!support) continue;
        // GiveBonuses skips heroes already listed, so without this last wave's neighbours would
        // get nothing after the reset.
        support->listCharacterBuff.clear();
        support->GiveBonuses(level);
    }
}
