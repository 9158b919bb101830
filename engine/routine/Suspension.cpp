/*
 * Builds the waits that both schedulers poll and turns their outcome into exceptions. A factory
 * stamps the current frame and, for timed waits, an absolute deadline; IsOver is then tested once
 * per frame, and ThrowIfFailed runs inside the resumed coroutine, so cancellation and condition
 * errors surface at its co_await. ReportUncaught deals with those that no routine caught.
 */
#include "engine/routine/Suspension.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

FrameWait Begin(FrameWait::Until until, double deadline, CancellationToken token) {
    const Clock& clock = Runtime::Current().clock();
    FrameWait wait;
    wait.until = until;
    wait.beganInFrame = clock.frameCount;
    wait.deadline = deadline;
    wait.token = std::move(token);
    return wait;
}

}  // namespace

FrameWait FrameWait::NextFrame(CancellationToken token) { return Begin(Until::NextFrame, 0, std::move(token)); }

FrameWait FrameWait::GameSeconds(float seconds, CancellationToken token) {
    return Begin(Until::GameTime, Runtime::Current().clock().gameTime + seconds, std::move(token));
}

FrameWait FrameWait::RealSeconds(float seconds, CancellationToken token) {
    return Begin(Until::RealTime, Runtime::Current().clock().realTime + seconds, std::move(token));
}

FrameWait FrameWait::Condition(std::function<bool()> isMet, CancellationToken token) {
    FrameWait wait = Begin(Until::Condition, 0, std::move(token));
    wait.isMet = std::move(isMet);
    return wait;
}

bool FrameWait::IsOver(const Clock& clock) {
    // A wait begun in frame 10 can end in frame 11 at the earliest, even one of 0 seconds.
    if (clock.frameCount <= beganInFrame) return false;
    if (token.IsCancellationRequested()) return true;
    switch (until) {
    case Until::NextFrame: return true;
    case Until::GameTime: return clock.gameTime >= deadline;
    case Until::RealTime: return clock.realTime >= deadline;
    case Until::Condition:
        try {
            return isMet();
        } catch (...) {
            // Kept rather than thrown, since this runs in the scheduler's loop; ending the wait
            // lets ThrowIfFailed raise it inside the routine.
            error = std::current_exception();
            return true;
        }
    }
    return true;
}

void FrameWait::ThrowIfFailed() const {
    if (token.IsCancellationRequested()) throw OperationCanceled();
    if (error) std::rethrow_exception(error);
}

void ReportUncaught(const char* kind) {
    try {
        // Rethrows the exception being handled to sort it by type, so with none active this would
        // terminate the program.
        throw;
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        Log::Error(std::string(kind) + " ended by an uncaught exception: " + e.what());
    } catch (...) {
        Log::Error(std::string(kind) + " ended by an uncaught exception");
    }
}

}  // namespace engine
