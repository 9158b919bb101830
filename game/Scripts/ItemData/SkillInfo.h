#pragma once
#include <string>

// One skill line of a hero; the hero-info popup shows the lines by position.
struct SkillInfo {
    int level = 0;  // carried, not read
    std::string decs;
};
