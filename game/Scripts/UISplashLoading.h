#pragma once
// The start-up progress bar, shown over everything while the game starts. Purely timed: it fills
// over the duration it is given, moving a marker along the bar and counting the percent, and in
// the frame it is full it hides and then calls back.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Life.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class UISplashLoading : public engine::Component {
public:
    // How far the marker travels along the bar, in layout units: the bar's length.
    static constexpr float kBarLength = 715;

    bool IsActive = false;  // filling
    float timer = 0;        // seconds since StartLoading
    float duration = 0;
    // Set in the scene.
    engine::Handle<engine::Image> fillImg;      // filled image
    engine::Handle<engine::RectTransform> rect; // the marker, anchored at the bar's left end
    engine::Handle<engine::Text> percentext;
    std::function<void()> onComplete;

    // Restarts the fill from 0; a callback given earlier is dropped and never runs.
    void StartLoading(float seconds, std::function<void()> callBack);

protected:
    void Update() override;

private:
    void ShowProgress(float progress);
};
