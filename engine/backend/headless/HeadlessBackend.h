#pragma once
// No window: a fixed screen size, input only from what tests or scripts schedule, and the last
// presented draw list kept for inspection. Text is measured by the deterministic approximation
// unless real font metrics are plugged in (a headless run that saves a screenshot does).
// The list is not copied: LastFrame is the presenter's own list (the runtime's), which holds the
// frame until the next one is drawn and lives as long as the runtime.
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
        lastFrame_ = &list;
        ++presented_;
    }

    const FontMetrics& Fonts() const override { return fonts_ ? *fonts_ : ApproximateFontMetrics::Shared(); }
    // Not owned; nullptr goes back to the approximation.
    void SetFonts(const FontMetrics* fonts) { fonts_ = fonts; }

    // An empty list before the first frame.
    const DrawList& LastFrame() const { return lastFrame_ ? *lastFrame_ : nothingYet_; }
    int PresentedFrames() const { return presented_; }

private:
    glm::ivec2 screenSize_;
    const DrawList* lastFrame_ = nullptr;
    DrawList nothingYet_;
    int presented_ = 0;
    const FontMetrics* fonts_ = nullptr;
};

}  // namespace engine
