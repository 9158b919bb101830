#pragma once
namespace engine {
class Component;
class RoutineScheduler {
public:
    void Step() {}
    void Clear() {}
    void StopAll(const Component&) {}
};
}  // namespace engine
