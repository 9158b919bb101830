#pragma once
// The frame-rate display of developer mode: frames per second of real time, counted over half a
// second so the figure can be read.
#include "engine/core/Component.h"
#include "engine/core/Life.h"

namespace engine {
class Text;
}  // namespace engine

class FpsCounter : public engine::Component {
public:
    static constexpr float kSampleSeconds = 0.5f;

    engine::Handle<engine::Text> label;

protected:
    void OnEnable() override;
    void Update() override;

private:
    int frames_ = 0;
    float seconds_ = 0;
};
