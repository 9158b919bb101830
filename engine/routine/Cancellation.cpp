#include "engine/routine/Cancellation.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {

// Added to an object on the first request for its destroy token; cancels it from the destroy hook.
class DestroyCancellation final : public Component {
public:
    CancellationToken Token() const { return source_.Token(); }

protected:
    void OnDestroy() override { source_.Cancel(); }

private:
    CancellationTokenSource source_;
};

}  // namespace

CancellationToken CancellationToken::OnDestroy(GameObject& object) {
    if (!object.IsAlive()) {
        static const auto cancelled = std::make_shared<const bool>(true);
        return CancellationToken(cancelled);
    }
    auto* watcher = object.GetComponent<DestroyCancellation>();
    if (!watcher) watcher = object.AddComponent<DestroyCancellation>();
    return watcher->Token();
}

}  // namespace engine
