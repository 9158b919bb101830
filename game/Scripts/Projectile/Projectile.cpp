/*
 * Holds the life cycle the kinds share: Initialize resets a pooled instance, Update gates
 * UpdateLogic on the pause, and ShowImpact and ReturnToPool end the flight.
 */
#include "Scripts/Projectile/Projectile.h"

#include "Scripts/Common/FactoryObject.h"
#include "Scripts/Manager/GameManager.h"

void Projectile::Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner) {
    this->damageInfo = damageInfo;
    this->target = target;
    this->owner = owner;
    gameObject().SetActive(true);
    if (display) display->SetActive(true);
    // A reused instance may still show the effect of its last impact.
    if (impact) impact->SetActive(false);
    isActive = true;
    lifeTimer = lifeTime;
}

void Projectile::OnContactCollision(const std::vector<IDamage*>& listContact) {
    OnContact.RaiseIfSubscribed(listContact);
    OnContact.Clear();
}

void Projectile::Update() {
    GameManager* game = GameManager::Instance();
    // Without a GameManager nothing counts as paused, and the projectile keeps running.
    if (game && game->isGamePaused()) return;
    UpdateLogic();
}

void Projectile::ReturnToPool(float delay) {
    FactoryObject::Despawn(FactoryObject::Projectile, &gameObject(), delay);
}

void Projectile::ShowImpact() {
    if (impact) impact->SetActive(true);
    if (display) display->SetActive(false);
}
