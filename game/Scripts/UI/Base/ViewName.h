#pragma once
// The name a view class goes by among the interface templates: its own class name, without any
// namespace ("UIPausePopup" for the pause popup).
#include <string>
#include <typeinfo>

std::string ClassNameOf(const std::type_info& type);

template <class T>
std::string ViewName() {
    return ClassNameOf(typeid(T));
}
