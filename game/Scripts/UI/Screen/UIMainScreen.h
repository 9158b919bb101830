#pragma once
// The screen between levels: the stored level to play next.
#include "Scripts/UI/Base/ScreenUI.h"

class UIMainScreen : public ScreenUI {
public:
    void Draw(engine::DrawContext& context) override;
};
