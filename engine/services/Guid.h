#pragma once
// Random (version 4) GUIDs.
#include <string>

namespace engine {

// A new GUID as 32 lowercase hexadecimal digits, without hyphens or braces.
std::string NewGuid();

}  // namespace engine
