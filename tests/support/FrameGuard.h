#pragma once
// A local for coroutine tests: sets a flag when the frame that holds it is destroyed.
namespace testing_support {

struct FrameGuard {
    bool* destroyed;
    ~FrameGuard() { *destroyed = true; }
};

}  // namespace testing_support
