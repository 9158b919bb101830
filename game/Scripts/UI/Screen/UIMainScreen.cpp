#include "Scripts/UI/Screen/UIMainScreen.h"

#include <string>

#include "Scripts/Manager/DataManager.h"

namespace {

constexpr int kScreenLayer = 40;
const engine::Color kBackdrop = engine::Color::Rgb(0x1E2740);
const engine::Color kTitle = engine::colors::White;

}  // namespace

void UIMainScreen::Draw(engine::DrawContext& context) {
    glm::vec2 screen(context.screenSize);
    context.list.FilledRect({0, 0}, screen, kBackdrop, kScreenLayer);
    context.list.Text("Level " + std::to_string(DataManager::Level()), {screen.x / 2, screen.y * 0.6f},
                      screen.x * 0.1f, kTitle, engine::TextAlign::Center, kScreenLayer);
}
