#pragma once
// What a stand-in popup shows until its template exists: the screen dimmed, a panel in the middle
// with a title and a few lines.
#include <string>
#include <vector>

#include "engine/core/Renderer.h"

class UIPopupPanel : public engine::Renderer {
public:
    std::string title;
    std::vector<std::string> lines;

    void Draw(engine::DrawContext& context) override;
};
