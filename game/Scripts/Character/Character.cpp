/*
 * Keeps a hero's level, charge and stats, and turns incoming power into attacks. Initialize must
 * run first, because charging, the charge bar and the sale price all need characterObject. Trigger
 * collects power until the definition's threshold is reached, resets the charge and hands over to
 * the kind's StartAttack. A level gained changes no stats at once: damage and price are worked out
 * from the level when they are asked for.
 */
#include "Scripts/Character/Character.h"

#include "Scripts/Manager/GameManager.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void Character::Initialize(const CharacterObjectSO& definition) {
    characterID = definition.ID;
    characterObject = &definition;
    characterStats = definition.orginalStat;
    level = 1;
    ShowLevel();
    const engine::Template* badge = engine::Runtime::Current().resources().Load(LevelDisplay::kResourcePath);
    // With no badge template the hero simply has no levelDisplay, which is why its users test it
    // first.
    if (!badge) return;
    levelDisplay = engine::Instantiate(*badge, &gameObject())->GetComponent<LevelDisplay>();
    if (levelDisplay) levelDisplay->SetLevel(level);
}

void Character::LevelUp() {
    level += 1;
    if (levelDisplay) levelDisplay->SetLevel(level);
    ShowLevel();
}

// The picture shows the level too, so a merge reads at once and not only on the badge.
void Character::ShowLevel() {
    if (engine::SkeletonAnimation* skeleton = animationHandle ? animationHandle->skeletonAnimation() : nullptr)
        skeleton->level = level;
}

void Character::Flip(glm::vec2 targetPostion) {
    if (!root) return;
    bool targetOnTheLeft = targetPostion.x < transform().position().x;
    // An enemy straight above or below counts as being on the right. The whole local scale is
    // overwritten, so any other scale set on root is lost.
    root->transform().SetLocalScale(targetOnTheLeft ? glm::vec3(-1, 1, 1) : glm::vec3(1, 1, 1));
}

void Character::Trigger(float power) {
    if (!characterObject) return;
    // The fraction is cut off: a power of 1.9 adds 1, and 0.5 adds nothing though the shake still
    // plays.
    currentPower += static_cast<int>(power);
    if (animationHandle) {
        // Clearing makes the shake start now instead of waiting behind the queue. It also drops an
        // attack animation still on the track, but not a shot already timed for it.
        animationHandle->ClearTrack(0);
        animationHandle->AddAnimation("shock", 0, false, 0);
    }
    if (shockFX) shockFX->Play();
    UpdateVisualize();
    // With a threshold of 3 and balls of power 1, the first two return to idle here and the third
    // goes on to attack.
    if (currentPower < characterObject->numTriggerAttack) {
        if (animationHandle) animationHandle->AddAnimation("idle", 0, true, 0);
        return;
    }
    // Any surplus is dropped. The bar shows what is missing (nothing, now) until the refresh.
    currentPower = 0;
    engine::Tweens::DelayedCall(kRefreshDelay, [this] { UpdateVisualize(); }).SetRealTime().SetTag(this).SetLink(this);
    StartAttack();
}

void Character::UpdateVisualize() {
    if (!levelDisplay || !characterObject) return;
    int needed = characterObject->numTriggerAttack;
    levelDisplay->SetProgress(needed - currentPower, needed);
}

DamageInfo Character::GetDamageInfo() {
    // Computed from the definition each time, so repeated shots do not compound: a base of 10 at
    // level 3 gives 30 on every call.
    if (characterObject) characterStats.damage = characterObject->orginalStat.damage * level;
    DamageInfo damageInfo;
    damageInfo.DamageCalculation(characterStats);
    return damageInfo;
}

bool Character::CheckMerge(const Character& other) const {
    // Two heroes of level 2 pass and can make a level 3; two of level 3 fail, as 3 is above
    // kMaxLevel - 1.
    return level <= kMaxLevel - 1 && characterID == other.characterID && level == other.level;
}

void Character::SetColor(engine::Color color) {
    if (animationHandle) animationHandle->SetColorMaterial(color);
}

int Character::GetPriceSell() {
    if (!characterObject) return 0;
    int price = characterObject->price * level;
    GameManager* manager = GameManager::Instance();
    // A price of 25 at level 3 makes 75, or 37 when halved. A missing GameManager counts as not
    // owning the card.
    return manager && manager->HashBecyclingBin() ? price : price / 2;
}

// Neither wave hook touches currentPower, so charge left over from one wave carries into the next.
void Character::OnStartWave() { UpdateVisualize(); }

void Character::OnPrepareWave() {
    if (levelDisplay) levelDisplay->SetActiveFill(false);
}
