#pragma once
// Small shared utilities: the persistent runner and its counters, money text, unique ids, a JSON
// value scraper, a URL hash and snake-case names.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Event.h"
#include "engine/core/Life.h"
#include "engine/routine/Routine.h"

namespace Immortal {
class ImmortalObject;
}

class Helper {
public:
    Helper() = delete;

    // A countdown that raises OnComplete once when its time runs out. Counters are pooled by the
    // runner: see CreateCounter for who owns one.
    class Counter {
    public:
        Counter(float duration, std::function<void()> complete);
        // Starts over: complete replaces every earlier subscriber, the pause is lifted, and a
        // duration that is not above 0 (NaN included) becomes 0.000001, so it ends on the next tick.
        void Setup(float duration, std::function<void()> complete);
        // Counts delta seconds down unless paused, finished or cancelled.
        void UpdateCounter(float delta);
        // Stops without raising OnComplete; its subscribers stay until the next Setup.
        void Cancel();

        // Written only by the counter: true from set-up until it completes or is cancelled.
        bool IsActive = false;
        // Written only by the counter: seconds left; may end below zero.
        float Timer = 0;
        // While true the counter stands still (it stays active and is never handed out again).
        bool IsPause = false;
        engine::Event<> OnComplete;
    };

    // The persistent runner, made on first use (or again after it was destroyed) as the scene
    // object "ImmortalObject", which survives scene loads.
    static Immortal::ImmortalObject& Object();

    // Runs a frame-stepped routine on the runner, so it outlives the caller's own scene object.
    static void StartCoroutine(engine::Routine routine);

    // A counter ticked by the runner every frame with the scaled frame time. The runner keeps
    // every counter it has made and hands a finished or cancelled one to the next caller, so
    // the pointer returned here is shared: once your counter has completed or been cancelled,
    // a later CreateCounter may set it up for someone else, and your Cancel or IsPause would then
    // act on their timer. Drop the pointer when the counter is done.
    static std::shared_ptr<Counter> CreateCounter(float duration, std::function<void()> complete);

    // Shortened with integer division: 1B and up, 1M and up, 10K and up; anything below 10,000,
    // negatives included, is written in full.
    static std::string ConvertMoneyToString(int64_t money);

    // The device id followed by a new GUID, 64 lowercase hexadecimal digits in all.
    static std::string GenerateUniqueId();

    // The value written after "key": in json, found by plain text search (not a JSON parser;
    // escapes are not handled): a quoted value without its quotes, else the text up to the next
    // comma, closing brace or line break, trimmed. Nothing when the key does not occur.
    static std::optional<std::string> GetValue(std::string_view json, std::string_view key);

    // GetValue parsed as T (std::string, int32_t, int64_t, bool or double); T's default when the
    // key does not occur or T is another type. Throws FormatError when the text does not parse.
    template <class T>
    static T GetValue(std::string_view json, std::string_view key) {
        std::optional<std::string> text = GetValue(json, key);
        if (!text) return T{};
        if constexpr (std::is_same_v<T, std::string>) return *text;
        else if constexpr (std::is_same_v<T, bool>) return ParseBool(*text);
        else if constexpr (std::is_same_v<T, int32_t>) return ParseInt32(*text);
        else if constexpr (std::is_same_v<T, int64_t>) return ParseInt64(*text);
        else if constexpr (std::is_same_v<T, double>) return ParseDouble(*text);
        else return T{};
    }

    // SHA-256 of the UTF-8 bytes, as 64 lowercase hexadecimal digits.
    static std::string HashUrl(std::string_view url);

    // PlayerName -> player_name, XMLParser -> xml_parser, Level2Boss -> level2_boss. Only ASCII
    // letters are split and lowercased.
    static std::string ToSnakeCase(std::string_view input);

private:
    // Locale-independent; white space around the text is allowed, and a number may start with '+'.
    static bool ParseBool(std::string_view text);
    static int32_t ParseInt32(std::string_view text);
    static int64_t ParseInt64(std::string_view text);
    static double ParseDouble(std::string_view text);

    static engine::Handle<Immortal::ImmortalObject> _obj;
};
