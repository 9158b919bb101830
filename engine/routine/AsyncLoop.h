#pragma once
namespace engine {
class AsyncLoop {
public:
    void Step() {}
    void Clear() {}
};
}  // namespace engine
