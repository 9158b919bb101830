#pragma once
namespace engine {
class PoolDirectory {
public:
    void Update(float scaledDt) {}
    void Clear() {}
};
}  // namespace engine
