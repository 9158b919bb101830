#pragma once
// Cooperative cancellation for asynchronous routines.
//
// A CancellationTokenSource decides; the CancellationTokens it hands out only observe. Cancel sets a
// flag and does nothing else: a routine waiting with the token sees it at its next poll (the next
// frame) and its awaiting point throws OperationCanceled. The routine may catch it; uncaught, it
// ends a fire-and-forget task silently.
//
// Tokens share the flag with their source, so a token outlives the source it came from: a routine
// may cancel, dispose and even destroy its own source from inside itself and go on safely.
// Main thread only.
#include <exception>
#include <memory>

namespace engine {

class GameObject;

// Thrown from an awaiting point whose token was cancelled.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "operation canceled"; }
};

class CancellationToken {
public:
    // A token that is never cancelled, the same as None().
    CancellationToken() = default;
    static CancellationToken None() { return {}; }
    // Cancelled when the object is destroyed (in the end-of-frame phase, when its destroy hooks run);
    // an object that is already destroyed gives a cancelled token. Returning a pooled object to its
    // pool does not cancel it.
    static CancellationToken OnDestroy(GameObject& object);

    bool IsCancellationRequested() const { return state_ && *state_; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const bool> state) : state_(std::move(state)) {}
    std::shared_ptr<const bool> state_;  // the source's "cancelled" flag; none for None
};

// Owned by whoever may cancel; move-only.
class CancellationTokenSource {
public:
    CancellationTokenSource() : cancelled_(std::make_shared<bool>(false)) {}
    CancellationTokenSource(CancellationTokenSource&&) = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) = default;

    CancellationToken Token() const { return CancellationToken(cancelled_); }
    bool IsCancellationRequested() const { return cancelled_ && *cancelled_; }
    // Cancels every token of this source, for good. Does nothing once disposed.
    void Cancel() {
        if (cancelled_ && !disposed_) *cancelled_ = true;
    }
    // Ends the source: later Cancel calls do nothing. Tokens already handed out keep their state.
    void Dispose() { disposed_ = true; }

private:
    std::shared_ptr<bool> cancelled_;
    bool disposed_ = false;
};

}  // namespace engine
