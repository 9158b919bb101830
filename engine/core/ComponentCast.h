#pragma once
// A component's type test that learns once per concrete class whether it is a T. A failed
// dynamic_cast walks the class's whole tree comparing type names, and the interface's walks and
// GetComponent ask it of every component of every object they pass, every frame.
#include <typeinfo>
#include <unordered_map>

namespace engine {

template <class T, class C>
T* ComponentAs(C* component) {
    thread_local std::unordered_map<const std::type_info*, bool> isT;
    auto [known, added] = isT.try_emplace(&typeid(*component), false);
    if (added) known->second = dynamic_cast<T*>(component) != nullptr;
    if (!known->second) return nullptr;
    if constexpr (requires { static_cast<T*>(component); }) return static_cast<T*>(component);
    else return dynamic_cast<T*>(component);
}

}  // namespace engine
