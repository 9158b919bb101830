#include "Scripts/UISplashLoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

constexpr int kSplashLayer = 100;
const engine::Color kBackdrop = engine::Color::Rgb(0x1E2740);
const engine::Color kTitle = engine::colors::White;
const engine::Color kBarBack = engine::Color::Rgb(0x0F1526);
const engine::Color kBarFill = engine::Color::Rgb(0x5FD3F3);
const engine::Color kPercent = engine::Color::Rgb(0xA9B4CC);

}  // namespace

void UISplashLoading::StartLoading(float seconds, std::function<void()> callBack) {
    onComplete = std::move(callBack);
    gameObject().SetActive(true);
    duration = seconds;
    timer = 0;
    IsActive = true;
}

void UISplashLoading::Update() {
    if (!IsActive) return;
    timer += engine::Time::DeltaTime();
    if (timer < duration) return;
    IsActive = false;
    gameObject().SetActive(false);
    if (onComplete) onComplete();
}

void UISplashLoading::Draw(engine::DrawContext& context) {
    glm::vec2 screen(context.screenSize);
    float fill = duration > 0 ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
    context.list.FilledRect({0, 0}, screen, kBackdrop, kSplashLayer);

    float titleSize = screen.x * 0.12f;
    context.list.Text("gridcharge", {screen.x / 2, screen.y * 0.62f}, titleSize, kTitle, engine::TextAlign::Center,
                      kSplashLayer);

    glm::vec2 barMin(screen.x * 0.15f, screen.y * 0.3f);
    glm::vec2 barMax(screen.x * 0.85f, barMin.y + std::max(8.0f, screen.y * 0.018f));
    float inset = 2;
    context.list.FilledRect(barMin, barMax, kBarBack, kSplashLayer);
    context.list.FilledRect(barMin + inset, {barMin.x + inset + (barMax.x - barMin.x - 2 * inset) * fill, barMax.y - inset},
                            kBarFill, kSplashLayer);
    std::string percent = std::to_string(static_cast<int>(std::lround(fill * 100))) + "%";
    context.list.Text(percent, {screen.x / 2, barMin.y - 8}, screen.x * 0.045f, kPercent, engine::TextAlign::Center,
                      kSplashLayer);
}
