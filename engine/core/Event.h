#pragma once
// Typed multicast events. Raise runs over a snapshot of the handlers, so a handler may add or
// remove handlers, or destroy the sender, while the event is being raised. A handler removed
// during a raise is not called afterwards in that raise; one added during it waits for the next.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = uint64_t;

namespace detail {
template <class... Args>
struct EventEntry {
    EventToken token;
    std::function<void(Args...)> handler;
    bool removed = false;
};
template <class... Args>
struct EventState {
    std::vector<std::shared_ptr<EventEntry<Args...>>> entries;
    EventToken nextToken = 1;
};
}  // namespace detail

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : state_(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventToken Add(Handler handler) {
        EventToken token = state_->nextToken++;
        state_->entries.push_back(std::make_shared<Entry>(Entry{token, std::move(handler)}));
        return token;
    }
    void Remove(EventToken token) { RemoveFrom(*state_, token); }
    bool HasSubscribers() const { return !state_->entries.empty(); }
    void Clear() {
        for (auto& entry : state_->entries) entry->removed = true;
        state_->entries.clear();
    }

    void Raise(Args... args) {
        auto keepAlive = state_;
        auto snapshot = keepAlive->entries;
        for (auto& entry : snapshot) {
            if (!entry->removed) entry->handler(args...);
        }
    }
    // Raises only when someone listens, as the game's own events do.
    void RaiseIfSubscribed(Args... args) {
        if (HasSubscribers()) Raise(args...);
    }

    // A subscription that ends when it goes out of scope, also after the event itself is gone.
    class Connection {
    public:
        Connection() = default;
        Connection(Event& event, Handler handler) : state_(event.state_), token_(event.Add(std::move(handler))) {}
        Connection(Connection&& other) noexcept { *this = std::move(other); }
        Connection& operator=(Connection&& other) noexcept {
            if (this != &other) {
                Disconnect();
                state_ = std::move(other.state_);
                token_ = std::exchange(other.token_, 0);
            }
            return *this;
        }
        ~Connection() { Disconnect(); }
        void Disconnect() {
            if (auto state = state_.lock()) RemoveFrom(*state, token_);
            state_.reset();
        }
        bool Connected() const { return !state_.expired(); }

    private:
        std::weak_ptr<detail::EventState<Args...>> state_;
        EventToken token_ = 0;
    };

    Connection Connect(Handler handler) { return Connection(*this, std::move(handler)); }

private:
    using Entry = detail::EventEntry<Args...>;
    using State = detail::EventState<Args...>;
    static void RemoveFrom(State& state, EventToken token) {
        auto& entries = state.entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->removed = true;
                entries.erase(it);
                return;
            }
        }
    }
    std::shared_ptr<State> state_;
};

}  // namespace engine
