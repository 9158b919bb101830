/*
 * Shows health as a bar fraction and as text: 30 of 120 fills 0.25 and reads "30/120". The casts
 * keep the division from truncating to 0.
 */
#include "Scripts/HealthBar.h"

#include <string>

void HealthBar::UpdateHealthDisplay(int current, int max) {
    fillBar->fillAmount = static_cast<float>(current) / static_cast<float>(max);
    healthText->text = std::to_string(current) + "/" + std::to_string(max);
}
