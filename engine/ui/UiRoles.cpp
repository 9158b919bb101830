#include "engine/ui/UiRoles.h"

#include <array>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

uint8_t Learn(const Component& component) {
    return (dynamic_cast<const Canvas*>(&component) ? kCanvasRole : 0) |
           (dynamic_cast<const CanvasGroup*>(&component) ? kCanvasGroupRole : 0) |
           (dynamic_cast<const RectMask*>(&component) ? kRectMaskRole : 0) |
           (dynamic_cast<const Graphic*>(&component) ? kGraphicRole : 0);
}

// Every class met, learnt on its first meeting.
uint8_t Known(const Component& component) {
    thread_local std::unordered_map<const std::type_info*, uint8_t> all;
    auto [known, added] = all.try_emplace(&typeid(component), 0);
    if (added) known->second = Learn(component);
    return known->second;
}

struct Recent {
    const std::type_info* type = nullptr;
    uint8_t roles = 0;
};

// A few classes make up an interface: a small table indexed by the class answers nearly every
// question without the map.
thread_local std::array<Recent, 64> recent;

}  // namespace

uint8_t UiRolesOf(const Component& component) {
    const std::type_info* type = &typeid(component);
    Recent& entry = recent[(reinterpret_cast<std::size_t>(type) >> 4) % recent.size()];
    if (entry.type != type) entry = {type, Known(component)};
    return entry.roles;
}

}  // namespace engine
