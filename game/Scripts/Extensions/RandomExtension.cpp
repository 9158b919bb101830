/*
 * Turns a percentage into a yes or no: a chance of 30 succeeds on draws 0 to 29.
 */
#include "Scripts/Extensions/RandomExtension.h"

#include "engine/core/Runtime.h"

bool RandomExtension::TryRandom(int chance) {
    if (chance <= 0) return false;
    if (chance >= 100) return true;
    return engine::Runtime::Current().random().Range(0, 100) < chance;
}
