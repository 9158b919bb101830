#include "Scripts/HealthBar.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace {

const engine::Color kFrame = engine::Color::Rgb(0x1A1F2E);
const engine::Color kEmpty = engine::Color::Rgb(0x4A2430);
const engine::Color kFill = engine::Color::Rgb(0xF2545B);
const engine::Color kShine = engine::Color::Rgb(0xFF8C8F);
const engine::Color kText = engine::colors::White;

}  // namespace

void HealthBar::UpdateHealthDisplay(int current, int max) {
    fillAmount = static_cast<float>(current) / static_cast<float>(max);
    healthText = std::to_string(current) + "/" + std::to_string(max);
}

void HealthBar::Draw(engine::DrawContext& context) {
    glm::vec3 scale = transform().lossyScale();
    float z = transform().position().z;
    glm::vec2 centre = context.WorldToScreen(transform().position());
    glm::vec2 half = glm::vec2(kWidth * scale.x, kHeight * scale.y) * context.Scale() * 0.5f;
    float border = std::max(2.0f, half.y * 0.2f);
    auto rect = [&](glm::vec2 min, glm::vec2 max, engine::Color color) {
        context.list.FilledRect(min, max, color, sortingLayer, z).order = sortingOrder;
    };

    rect(centre - half - border, centre + half + border, kFrame);
    rect(centre - half, centre + half, kEmpty);
    float fill = std::clamp(fillAmount, 0.0f, 1.0f);
    if (fill > 0) {
        glm::vec2 fillMax(centre.x - half.x + 2 * half.x * fill, centre.y + half.y);
        rect(centre - half, fillMax, kFill);
        rect({centre.x - half.x, centre.y + half.y * 0.3f}, fillMax, kShine);
    }
    float fontSize = half.y * 1.6f;
    context.list
        .Text(healthText, {centre.x, centre.y + fontSize * 0.6f}, fontSize, kText, engine::TextAlign::Center,
              sortingLayer, z)
        .order = sortingOrder;
}
