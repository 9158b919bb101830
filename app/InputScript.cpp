/*
 * Turns a text script into pointer events and queues them on the engine's input. LoadInputScript
 * opens the file and hands the stream to ParseInputScript, which reads bounded lines, drops blank
 * ones and comments, and parses the rest. The first bad line ends the parse with a UsageError, so
 * a caller gets the whole script or nothing. Positions stay in top-left window pixels until
 * ScheduleInputScript flips them, the one step that needs the screen height.
 */
#include "InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "UsageError.h"
#include "engine/backend/sdl/ScreenFlip.h"

namespace {

template <class Number>
bool ParseNumber(const std::string& text, Number& value) {
    // from_chars stops at the first character that does not fit, so success alone would take
    // "12abc" as 12; the whole word counts only when end reaches its last character.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseType(const std::string& word, engine::PointerEvent::Type& type) {
    using Type = engine::PointerEvent::Type;
    if (word == "down") type = Type::Down;
    else if (word == "move") type = Type::Move;
    else if (word == "up") type = Type::Up;
    else return false;
    return true;
}

// The reason a line is wrong, or empty when it is a good event.
std::string ParseLine(const std::string& line, ScriptedPointer& event) {
    std::istringstream words(line);
    std::string frame, type, id, x, y, extra;
    // The read of a sixth word must fail: "1 down 0 5 5 9" is refused rather than cut short.
    if (!(words >> frame >> type >> id >> x >> y) || (words >> extra))
        return "expected 'FRAME down|move|up ID X Y', got '" + line + "'";
    if (!ParseNumber(frame, event.frame) || event.frame < 1)
        return "frame must be a whole number of at least 1, got '" + frame + "'";
    if (!ParseType(type, event.type)) return "event must be down, move or up, got '" + type + "'";
    if (!ParseNumber(id, event.id) || event.id < 0) return "pointer id must be a whole number from 0, got '" + id + "'";
    // from_chars reads "inf" and "nan" as floats, so a parsed number still has to be finite.
    if (!ParseNumber(x, event.windowPosition.x) || !std::isfinite(event.windowPosition.x))
        return "X must be a number, got '" + x + "'";
    if (!ParseNumber(y, event.windowPosition.y) || !std::isfinite(event.windowPosition.y))
        return "Y must be a number, got '" + y + "'";
    return {};
}

// Far longer than any event line; a longer one is not a script (a binary file, a device).
constexpr size_t kLongestLine = 1024;

enum class LineRead { Line, End, TooLong };

// One line without its end, read a character at a time so that no line is read past the bound.
LineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    for (int c; (c = in.get()) != std::char_traits<char>::eof();) {
        if (c == '\n') return LineRead::Line;
        // Checked before the character is added: 1024 characters followed by a newline still pass,
        // and a 1025th makes the line too long.
        if (line.size() == kLongestLine) return LineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
    // A last line without a newline still counts as a line; the call after it finds nothing and
    // returns End.
    return line.empty() ? LineRead::End : LineRead::Line;
}

bool IsSkipped(const std::string& line) {
    auto first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

}  // namespace

std::vector<ScriptedPointer> ParseInputScript(std::istream& in, const std::string& name) {
    std::vector<ScriptedPointer> events;
    std::string line;
    // Skipped lines are counted too, so the number in a message matches the one an editor shows.
    for (int number = 1;; ++number) {
        LineRead read = ReadLine(in, line);
        if (read == LineRead::TooLong)
            throw UsageError(name + ":" + std::to_string(number) + ": a line longer than " + std::to_string(kLongestLine) +
                             " characters; not an input script");
        // A failed read looks like the end of the input to ReadLine, so this must come before the
        // End check, or a script cut off by an error would pass as complete.
        if (in.bad()) throw UsageError(name + ":" + std::to_string(number) + ": cannot be read");
        if (read == LineRead::End) break;
        // Lines may end in CRLF; ReadLine takes off only the newline.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (IsSkipped(line)) continue;
        ScriptedPointer event;
        if (std::string fault = ParseLine(line, event); !fault.empty())
            throw UsageError(name + ":" + std::to_string(number) + ": " + fault);
        events.push_back(event);
    }
    return events;
}

std::vector<ScriptedPointer> LoadInputScript(const std::string& path) {
    // A folder opens and reads as nothing, a device without end: only a plain file is a script.
    std::error_code error;
    // With the error argument a path that cannot be examined gives false instead of throwing a
    // filesystem_error, so it too ends in a UsageError.
    if (!std::filesystem::is_regular_file(path, error))
        throw UsageError("--script: '" + path + "' is not a readable text file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw UsageError("--script: cannot read '" + path + "'");
    return ParseInputScript(file, path);
}

void ScheduleInputScript(const std::vector<ScriptedPointer>& script, engine::Input& input, float screenHeight) {
    for (const ScriptedPointer& event : script)
        input.Schedule(event.frame, {event.type, event.id, engine::sdl::FlipY(event.windowPosition, screenHeight)});
}
