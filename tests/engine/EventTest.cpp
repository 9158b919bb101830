/*
 * Checks how an Event calls its handlers while subscriptions change, and how subscriptions end: by
 * token, by a connection's scope, or by a reset of the statics. Raise has to cope with handlers
 * that add, remove or destroy the event under it.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/StaticEvent.h"
#include "engine/core/Statics.h"

using engine::Event;

TEST(Event, RaisesInSubscriptionOrderAndRemoves) {
    Event<int> event;
    std::vector<int> seen;
    EXPECT_FALSE(event.HasSubscribers());
    auto first = event.Add([&](int v) { seen.push_back(v); });
    event.Add([&](int v) { seen.push_back(v * 10); });
    event.Raise(2);
    event.Remove(first);
    event.Raise(3);
    EXPECT_EQ(seen, (std::vector<int>{2, 20, 30}));
}

TEST(Event, HandlersMayChangeSubscriptionsDuringRaise) {
    Event<> event;
    std::vector<std::string> seen;
    engine::EventToken second = 0;
    // The handler captures the token by reference, because second gets its value only after this
    // handler is added. On the next Raise it removes the same token again, which must do no harm,
    // and adds one more handler that waits in turn.
    event.Add([&] {
        seen.push_back("first");
        event.Remove(second);
        event.Add([&] { seen.push_back("added"); });
    });
    second = event.Add([&] { seen.push_back("second"); });
    event.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first"})) << "removed: skipped; added: waits";
    seen.clear();
    event.Raise();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST(Event, SenderMayBeDestroyedDuringRaise) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    event->Add([&] {
        ++calls;
        // The event goes while its own Raise is running, yet the handler after this one is still
        // called, which makes 2 calls.
        event.reset();
    });
    event->Add([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 2);
}

TEST(Event, ConnectionEndsWithScopeAndSurvivesTheEvent) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    {
        auto connection = event->Connect([&] { ++calls; });
        event->Raise();
    }
    event->Raise();
    EXPECT_EQ(calls, 1);
    auto late = event->Connect([&] { ++calls; });
    event.reset();
    late.Disconnect();  // the event is gone: nothing to do, no crash
    EXPECT_FALSE(late.Connected());
}

TEST(StaticEvent, ResetDropsHandlers) {
    static engine::StaticEvent<int> onSomething;
    onSomething.Add([](int) {});
    ASSERT_TRUE(onSomething.HasSubscribers());
    engine::statics::ResetAll();
    EXPECT_FALSE(onSomething.HasSubscribers());
}
