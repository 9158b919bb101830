#pragma once
// One star of a power card's level row: its fill image shows it empty (0) or full (1).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/ui/Image.h"

class UIStar : public engine::Component {
public:
    // Real seconds a star takes to fill.
    static constexpr float kFillSeconds = 0.2f;

    engine::Handle<engine::Image> fill;

    // At once (OnComplete is not called), or animated in real time, calling OnComplete, when set,
    // once the fill is there.
    void FillImage(float amount, bool isAnim, std::function<void()> OnComplete = nullptr);

protected:
    void OnDestroy() override;
};
