#pragma once
// The stat block of heroes (their definition's base stats and the running copy) and of enemies.
struct CharacterStats {
    int id = 0;
    int level = 0;
    int exp = 0;        // an enemy's experience when it dies
    int health = 0;     // an enemy's health
    int armor = 0;      // an enemy's armour
    int damage = 0;     // a hero's base damage per hit; an enemy's damage to the base
    float atkSpeed = 0.0f;  // an enemy's seconds between attacks
    float range = 0.0f;     // a hero's targeting radius; an enemy's reach factor
    float speed = 0.0f;     // an enemy's walking speed, units per second
    int critRate = 0;       // percent, 0 to 100
    int critDamage = 0;     // damage of a critical hit, percent of the damage

    CharacterStats() = default;
    CharacterStats(int id, int level, int exp, int health, int armor, int damage, int atkSpeed, float range,
                   float speed, int critRate, int critDamage)
        : id(id), level(level), exp(exp), health(health), armor(armor), damage(damage),
          atkSpeed(static_cast<float>(atkSpeed)), range(range), speed(speed), critRate(critRate),
          critDamage(critDamage) {}
};
