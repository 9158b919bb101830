/*
 * Labels a hit; DamageInfo::DamageCalculation sets only NORMAL or CRITICAL.
 */
#pragma once

enum class DamageType { NORMAL = 0, CRITICAL = 1, TRUEDAMAGE = 2, MISSING = 3 };
