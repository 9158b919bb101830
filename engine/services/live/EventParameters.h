#pragma once
// What analytics events carry. Game code hands over a ParameterMap of loosely typed values, in the
// order it made them; the analytics client takes a list of EventParameters, each an integer, a
// floating-point number or a text.
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

using AnyValue = std::variant<int32_t, int64_t, float, double, bool, std::string>;
using ParameterMap = std::vector<std::pair<std::string, AnyValue>>;

struct EventParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
};
using EventParameters = std::vector<EventParameter>;

}  // namespace engine
