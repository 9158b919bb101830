/*
 * Turns the argument list into an Options value, stopping with a UsageError at the first argument
 * it cannot take. ParseOptions handles the two plain switches itself and looks up the others in a
 * table from option name to setter. Numeric setters go through a Parse function that checks the
 * range and calls Reject with what was expected; paths are stored as given. Options that are not
 * named keep the defaults of the struct.
 */
#include "Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "UsageError.h"

namespace {

constexpr int kLargestScreenSide = 16384;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: the first refuses text that is no number or does not fit the type,
    // the second refuses trailing characters, as in "10s".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Never returns, which is why the callers can dereference their optional right after the check.
[[noreturn]] void Reject(const std::string& option, const std::string& expected, const std::string& value) {
    throw UsageError(option + ": expected " + expected + ", got '" + value + "'");
}

int64_t ParseFrames(const std::string& value) {
    auto frames = ParseNumber<int64_t>(value);
    if (!frames || *frames < 1) Reject("--frames", "a whole number of at least 1", value);
    return *frames;
}

float ParseStep(const std::string& value) {
    auto seconds = ParseNumber<float>(value);
    // The isfinite test also keeps out "nan", which the comparison with 0 would let through.
    if (!seconds || !std::isfinite(*seconds) || *seconds <= 0) Reject("--dt", "a positive number of seconds", value);
    return *seconds;
}

glm::ivec2 ParseSize(const std::string& value) {
    auto x = value.find('x');
    std::optional<int> width, height;
    // Without an 'x' both sides stay empty and fail the check below. Only the first 'x' splits:
    // "540x960x2" gives 540 and "960x2", and the second is no number.
    if (x != std::string::npos) {
        width = ParseNumber<int>(std::string_view(value).substr(0, x));
        height = ParseNumber<int>(std::string_view(value).substr(x + 1));
    }
    auto fits = [](std::optional<int> side) { return side && *side >= 1 && *side <= kLargestScreenSide; };
    if (!fits(width) || !fits(height)) Reject("--size", "WIDTHxHEIGHT in pixels such as 540x960", value);
    return {*width, *height};
}

uint64_t ParseSeed(const std::string& value) {
    // An unsigned type makes from_chars refuse a minus sign, so "-1" is rejected rather than
    // wrapped to a huge seed.
    auto seed = ParseNumber<uint64_t>(value);
    if (!seed) Reject("--seed", "a whole number from 0", value);
    return *seed;
}

}  // namespace

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    using Setter = std::function<void(const std::string&)>;
    // The setters write to the local options by reference, so the table must not outlive this
    // call. An option given twice keeps its last value.
    const std::map<std::string, Setter> withValue{
        {"--frames", [&](const std::string& v) { options.frames = ParseFrames(v); }},
        {"--dt", [&](const std::string& v) { options.dt = ParseStep(v); }},
        {"--data-dir", [&](const std::string& v) { options.dataDir = v; }},
        {"--assets", [&](const std::string& v) { options.assetsDir = v; }},
        {"--size", [&](const std::string& v) { options.size = ParseSize(v); }},
        {"--seed", [&](const std::string& v) { options.seed = ParseSeed(v); }},
        {"--screenshot", [&](const std::string& v) { options.screenshot = v; }},
        {"--script", [&](const std::string& v) { options.script = v; }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--help") {
            // Parsing goes on after this, so a wrong argument later in the list still throws and
            // the help is not shown.
            options.help = true;
        } else if (auto setter = withValue.find(arg); setter != withValue.end()) {
            // "--frames --headless" forgot a value; it never means a file called "--headless".
            if (i + 1 == args.size() || args[i + 1].empty() || args[i + 1].starts_with("--"))
                throw UsageError(arg + ": missing value");
            // Stepping i here keeps the loop from reading the value as an argument of its own. A
            // value with a single dash gets this far, so "--dt -1" is refused by ParseStep, which
            // says what it expects.
            setter->second(args[++i]);
        } else if (arg.starts_with("-")) {
            throw UsageError("unknown option '" + arg + "'");
        } else {
            throw UsageError("unexpected argument '" + arg + "'");
        }
    }
    return options;
}

std::string UsageText() {
    return "Usage: gridcharge [OPTIONS]\n"
           "\n"
           "  --headless         no window; frames advance by a fixed step as fast as possible\n"
           "  --frames N         stop after N frames\n"
           "  --dt SECONDS       fixed frame step (default 1/60); a window uses the real frame\n"
           "                     time unless this is given\n"
           "  --data-dir DIR     folder for saves and preferences (default: ~/.local/share/gridcharge/)\n"
           "  --assets DIR       folder of the game's data files (default: the one it was built with)\n"
           "  --size WxH         window or headless screen size in pixels (default 540x960)\n"
           "  --seed N           random seed\n"
           "  --screenshot FILE  write the last frame as PNG\n"
           "  --script FILE      scripted pointer input, one event a line: FRAME down|move|up ID X Y\n"
           "                     (X, Y in window pixels from the top left; frames count from 1)\n"
           "  --help             show this help\n";
}
