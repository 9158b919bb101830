#pragma once
// No window: a fixed screen size, input only from what tests or scripts schedule, and the last
// presented draw list kept for inspection. Text is measured by the deterministic approximation
// unless real font metrics are plugged in (a headless run that saves a screenshot does).
#include "engine/core/Backend.h"
#include "engine/core/DrawList.h"

namespace engine {

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(glm::ivec2 screenSize = {540, 960}) : screenSize_(screenSize) {}

    glm::ivec2 ScreenSize() const override { return screenSize_; }
    void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }
    bool PollInput(Input&) override { return true; }
    void Present(const DrawList& list) override {
        lastFrame_ = list;
        ++presented_;
    }

    const FontMetrics& Fonts() const override { return fonts_ ? *fonts_ : ApproximateFontMetrics::Shared(); }
    // Not owned; nullptr goes back to the approximation.
    void SetFonts(const FontMetrics* fonts) { fonts_ = fonts; }

    const DrawList& LastFrame() const { return lastFrame_; }
    int PresentedFrames() const { return presented_; }

private:
    glm::ivec2 screenSize_;
    DrawList lastFrame_;
    int presented_ = 0;
    const FontMetrics* fonts_ = nullptr;
};

}  // namespace engine
