#pragma once
// Scripted pointer input: one event a line, "FRAME down|move|up ID X Y", with X and Y in window
// pixels from the top left and frames counted from 1. Blank lines and lines starting with '#' are
// skipped.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Input.h"

struct ScriptedPointer {
    int64_t frame = 1;
    engine::PointerEvent::Type type = engine::PointerEvent::Type::Down;
    int id = 0;
    glm::vec2 windowPosition{0};  // origin top left, y down
};

// Throw UsageError naming the file and line at fault ("name:line: ..."), a line longer than a
// script's lines ever are included. LoadInputScript takes only a regular file.
std::vector<ScriptedPointer> ParseInputScript(std::istream& in, const std::string& name);
std::vector<ScriptedPointer> LoadInputScript(const std::string& path);

// Queues every event at its frame, in the engine's y-up pixels.
void ScheduleInputScript(const std::vector<ScriptedPointer>& script, engine::Input& input, float screenHeight);
