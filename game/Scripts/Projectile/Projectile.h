#pragma once
// The base of every shot. A hero (or another projectile) takes one from the pool "Projectile",
// places it at its launch point and starts it with Initialize; from then on the projectile moves
// and hits by itself in UpdateLogic, once per unpaused frame, and finally returns itself to the
// pool. Initialize starts a new flight every time, so a reused instance carries nothing over.
#include <vector>

#include "Scripts/Character/Character.h"
#include "Scripts/Character/DamageInfo.h"
#include "Scripts/Character/IDamage.h"
#include "Scripts/Enemy/Enemy.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Life.h"

class Projectile : public engine::Component {
public:
    // The body and the hit effect are children of the projectile, made with it by its template;
    // they live exactly as long as it, through all its pooled lives. Either may be absent.
    engine::GameObject* display = nullptr;
    engine::GameObject* impact = nullptr;
    engine::Handle<Enemy> target;
    engine::Handle<Character> owner;
    DamageInfo damageInfo;  // handed over at launch; every hit gives the enemy its own copy
    float speed = 20;       // world units per second
    bool isActive = false;  // from Initialize until the projectile's work ends
    float lifeTime = 3;     // seconds
    float lifeTimer = 0;    // set to lifeTime by Initialize, for the kinds that count their life down
    // Nothing in the game raises it or listens to it.
    engine::Event<const std::vector<IDamage*>&> OnContact;

    // Starts a flight: the record, target and owner are stored, the object is shown with its body
    // and without its hit effect, and the life timer is full. Kinds run this first.
    virtual void Initialize(const DamageInfo& damageInfo, Enemy* target, Character* owner);
    // Raises OnContact when anyone listens, then drops every listener.
    void OnContactCollision(const std::vector<IDamage*>& listContact);

protected:
    // One frame of flight and hits, with the scaled frame time.
    virtual void UpdateLogic() = 0;
    // The per-frame driver: a paused game freezes every projectile with all its timers.
    void Update() override;

    // Back to the pool "Projectile", after delay seconds (which also pass while paused), or at once.
    void ReturnToPool(float delay = 0);
    // The flight is over: the hit effect shows, the body goes.
    void ShowImpact();
};
