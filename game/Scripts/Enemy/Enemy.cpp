#include "Scripts/Enemy/Enemy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Scripts/Common/AudioManager.h"
#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Common/FloatingDamageNumbers.h"
#include "Scripts/Enemy/EnemyTracker.h"
#include "Scripts/ItemData/PowerCardType.h"
#include "Scripts/Manager/GameManager.h"
#include "Scripts/Manager/LevelController.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Cancellation.h"

namespace {
int RollPercent() { return engine::Runtime::Current().random().Range(0, 100); }

engine::GameObject* PoolObject() {
    engine::Pool* pool = engine::Pools().Find(Enemy::kPoolName);
    return pool ? pool->gameObject() : nullptr;
}
}  // namespace

void Enemy::Initialize() {
    SwitchState(EnemyStatus::Idle);
    EnemyTracker::aliveEnemy += 1;
    // A life that ended without dying (a direct return to the pool) kept its listener.
    if (attackListener_ != 0) animEnemy->RemoveEventListener(attackListener_);
    attackListener_ = animEnemy->AddEventListener(
        [this](engine::TrackEntry* entry, const engine::AnimationEvent& e) { Attack(entry, e); });
    FinishLeftoverEffects();
    animEnemy->SetColorMaterial(engine::colors::White);
    controllerSpeed_ = 1;
    GameManager* game = GameManager::Instance();
    paused_ = game && game->isGamePaused();
    RefreshSpeed();
}

// A life that ended without dying (a direct return to the pool) may have left effects running.
void Enemy::FinishLeftoverEffects() {
    auto leftovers = std::move(activeStatusEffects);
    activeStatusEffects.clear();
    for (const auto& effect : leftovers)
        if (effect) effect->OnFinishEffect();
}

void Enemy::SetUp(const CharacterStats& info) {
    runtimeStats = info;
    RefreshSpeed();
}

void Enemy::SwitchState(EnemyStatus status) {
    if (status == enemyStatus_) return;
    EnterState(status);
}

void Enemy::EnterState(EnemyStatus status) {
    enemyStatus_ = status;
    switch (status) {
        case EnemyStatus::Idle: animEnemy->PlayAnimation(animNameIdle, 0, 0, true, false); break;
        case EnemyStatus::Move: animEnemy->PlayAnimation(animNameMove, 0, 0, true, false); break;
        // The handle queues an empty animation after it: the setup pose shows between attacks.
        case EnemyStatus::Attack: animEnemy->PlayAnimation(animNameAttack, 0, 0, false, false); break;
        // Holds its last frame until the body goes back to the pool.
        case EnemyStatus::Die: animEnemy->PlayAnimation(animNameDie, 0, 0, false, true); break;
    }
}

void Enemy::Attack(engine::TrackEntry* entry, const engine::AnimationEvent& e) {
    if (e.name != eventAttack) return;
    int miss = GameManager::Instance()->GetPowerCardData(PowerCardType::IncreaseMiss);
    if (RollPercent() >= miss) LevelController::Instance()->TakeDamage(runtimeStats.damage);
}

void Enemy::TakeDamage(const DamageInfo& damageInfo) {
    if (damageInfo.damage < 1) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayOneShot(kHitSound, 0.4f, 1, 0);
    bool isCrit = false;
    int final = FinalDamageCalculation(damageInfo.damage, isCrit);
    SpawnHitEffect();
    runtimeStats.health -= final;
    if (FloatingDamageNumbers* numbers = FloatingDamageNumbers::Instance())
        numbers->Show(std::to_string(final), transform(), isCrit, kDamageNumberStyle);
    if (runtimeStats.health <= 0) {
        runtimeStats.health = 0;
        Die();
    }
}

void Enemy::SpawnHitEffect() {
    if (engine::SkeletonAnimation* skeleton = animEnemy ? animEnemy->skeletonAnimation() : nullptr) skeleton->Flash();
    auto* fx = FactoryObject::Spawn<engine::ParticleEffect>(kPoolName, kHitEffect, &gameObject());
    if (!fx) return;
    fx->transform().SetPosition(transform().position() + glm::vec3(0, 0.5f, 0));
    WaitForParticleAsync(*fx).Forget();
}

int Enemy::FinalDamageCalculation(int damage, bool& isCrit) {
    const GameManager& game = *GameManager::Instance();
    isCrit = false;
    int base = damage;
    if (game.powerCardData.recyclingBin > 0) {
        // The card announces hits weaker by its value in percent.
        int reduction = game.GetNextPowerCard(PowerCardType::RecyclingBin);
        base = std::max(0, damage - damage * reduction / 100);
    }
    int bonus = game.GetPowerCardData(PowerCardType::IncreaseDamage);
    base = base + (bonus * base) / 100;
    int rate = game.GetPowerCardData(PowerCardType::IncreaseCritRate);
    if (RollPercent() < rate) {
        isCrit = true;
        float multiplier = static_cast<float>(game.GetPowerCardData(PowerCardType::IncreaseCritDamage)) / 100.0f + 1.5f;
        base = static_cast<int>(multiplier * static_cast<float>(base));
    }
    float factor = 100.0f / static_cast<float>(runtimeStats.armor + 100);
    float product = factor * static_cast<float>(base);
    // Halves go to the even neighbour, as the default rounding mode does.
    return static_cast<int>(std::nearbyint(static_cast<double>(product)));
}

void Enemy::Die() {
    engine::Log::Info("Die " + ToString(enemyStatus_));
    if (enemyStatus_ == EnemyStatus::Die) return;
    SwitchState(EnemyStatus::Die);
    EnemyTracker::aliveEnemy -= 1;
    EnemyTracker::AddExp(originalStats.exp);
    animEnemy->RemoveEventListener(attackListener_);
    attackListener_ = 0;
    engine::Handle<Enemy> self(this);
    OnDie.RaiseIfSubscribed(*this);
    if (!self) return;  // a death handler ended this life already
    FactoryObject::Despawn(kPoolName, &gameObject(), kBodyLingers, PoolObject());
    auto effects = activeStatusEffects;
    for (const auto& effect : effects)
        if (effect) effect->OnFinishEffect();
}

void Enemy::SetControllerSpeed(float v) {
    controllerSpeed_ = v;
    RefreshSpeed();
}

void Enemy::SetPaused(bool paused) {
    paused_ = paused;
    RefreshSpeed();
}

void Enemy::RefreshSpeed() {
    float factor = controllerSpeed_;
    bool walkHeld = false;
    for (const auto& effect : activeStatusEffects) {
        if (!effect || effect->finished()) continue;
        factor = std::min(factor, effect->SpeedFactor());
        walkHeld = walkHeld || effect->HoldsWalk();
    }
    if (paused_) factor = 0;
    runtimeStats.speed = walkHeld ? 0.0f : originalStats.speed * factor;
    animEnemy->SetTimeScale(factor);
}

void Enemy::AddActiveStatusEffects(Moorland::StatusEffect* statusEffect) {
    activeStatusEffects.emplace_back(statusEffect);
    engine::Handle<Enemy> self(this);
    engine::Handle<Moorland::StatusEffect> effect(statusEffect);
    statusEffect->OnComplete.Add([self, effect] {
        if (self && effect) self->RemoveActiveStatusEffects(effect.Get());
    });
    RefreshSpeed();
}

void Enemy::RemoveActiveStatusEffects(Moorland::StatusEffect* statusEffect) {
    auto found = std::find_if(activeStatusEffects.begin(), activeStatusEffects.end(),
                              [&](const auto& listed) { return listed.Get() == statusEffect; });
    if (found == activeStatusEffects.end()) return;
    activeStatusEffects.erase(found);
    RefreshSpeed();
}

Moorland::StatusEffect* Enemy::GetStatusEffect(Moorland::StatusEffectType statusEffectType) const {
    for (const auto& effect : activeStatusEffects)
        if (effect && effect->statusName == statusEffectType) return effect.Get();
    return nullptr;
}

engine::Async<void> Enemy::WaitForParticleAsync(engine::ParticleEffect& ps) {
    engine::Handle<engine::ParticleEffect> effect(&ps);
    // The object's token never changes: found once, not at every hit.
    if (!destroyedToken_) destroyedToken_ = engine::CancellationToken::OnDestroy(gameObject());
    ps.Play();
    // Named, not a temporary of the co_await: g++ 12 destroys a closure made inside a co_await
    // expression twice when the frame is destroyed while it waits (the runtime ending mid-spray).
    // The handle is reached by reference (it lives in this frame), so the condition is small
    // enough to need no memory of its own.
    engine::Suspension finished =
        engine::async::WaitUntil([&effect] { return !effect || !effect->IsAlive(true); }, *destroyedToken_);
    co_await finished;
    if (effect) FactoryObject::Despawn(kPoolName, &effect->gameObject(), 0.0f, PoolObject());
}
