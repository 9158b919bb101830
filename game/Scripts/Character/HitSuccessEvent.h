#pragma once
// The callbacks of a damage record, told whether its hit succeeded. Unlike engine::Event it is a
// value: a copied record carries the subscribers it had when it was copied, and later subscriptions
// stay with the copy they were made on.
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

class HitSuccessEvent {
public:
    using Handler = std::function<void(bool)>;

    engine::EventToken Add(Handler handler) {
        engine::EventToken token = nextToken_++;
        entries_.push_back({token, std::move(handler)});
        return token;
    }
    void Remove(engine::EventToken token) {
        std::erase_if(entries_, [token](const Entry& entry) { return entry.token == token; });
    }
    bool HasSubscribers() const { return !entries_.empty(); }
    // Over a snapshot, so a handler may subscribe or unsubscribe.
    void Raise(bool status) const {
        auto snapshot = entries_;
        for (const Entry& entry : snapshot) entry.handler(status);
    }

private:
    struct Entry {
        engine::EventToken token;
        Handler handler;
    };
    std::vector<Entry> entries_;
    engine::EventToken nextToken_ = 1;
};
