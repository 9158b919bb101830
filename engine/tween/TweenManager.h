#pragma once
namespace engine {
class TweenManager {
public:
    void Update(float scaledDt, float unscaledDt) {}
    void Clear() {}
};
}  // namespace engine
