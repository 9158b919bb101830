/*
 * Shows a level's sprite and a progress fill, skipping whichever of the two is not set.
 */
#include "Scripts/LevelDisplay.h"

#include "engine/core/GameObject.h"

void LevelDisplay::SetLevel(int level) {
    // A level outside 1 to the sprite count keeps the sprite already shown.
    if (!spriteRenderer || level < 1 || level > static_cast<int>(lvSprs.size())) return;
    spriteRenderer->sprite = lvSprs[static_cast<size_t>(level - 1)];
}

void LevelDisplay::SetProgress(int current, int max) {
    SetActiveFill(true);
    // A zero maximum would make the fill NaN.
    if (fill) fill->fillAmount = max > 0 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
}

void LevelDisplay::SetActiveFill(bool status) {
    if (fill) fill->gameObject().SetActive(status);
}
