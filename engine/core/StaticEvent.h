#pragma once
// An Event meant to live as a static member; its handlers are dropped on every statics reset.
#include "engine/core/Event.h"
#include "engine/core/Statics.h"

namespace engine {

template <class... Args>
class StaticEvent : public Event<Args...> {
public:
    StaticEvent() : resetId_(statics::RegisterReset([this] { this->Clear(); })) {}
    ~StaticEvent() { statics::Unregister(resetId_); }

private:
    int resetId_;
};

}  // namespace engine
