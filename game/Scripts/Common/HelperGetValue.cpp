/*
 * Cuts single values out of JSON text by plain search and converts them to typed values. GetValue
 * finds the quoted key and returns the raw text after it; the parse functions trim such text and
 * accept it only when the whole of it is valid, throwing FormatError otherwise.
 */
#include <charconv>
#include <string>

#include "Scripts/Common/FormatError.h"
#include "Scripts/Common/Helper.h"

namespace {

// Unlike std::isspace, this does not depend on the locale and is defined for negative char values.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The text of a number: trimmed, with one leading '+' dropped (from_chars takes only '-').
std::string_view NumberText(std::string_view text) {
    text = Trim(text);
    // The second character is checked so that "+-5" keeps its plus and fails to parse instead of
    // passing as -5.
    if (text.size() > 1 && text[0] == '+' && text[1] != '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

[[noreturn]] void ThrowFormatError(std::string_view text, const char* type) {
    throw FormatError("\"" + std::string(text) + "\" is not a valid " + type);
}

template <class T>
T ParseNumber(std::string_view text, const char* type) {
    std::string_view number = NumberText(text);
    T value{};
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars stops without an error at the first character it cannot use, so "12abc" yields 12
    // and only the end check rejects it. A value out of range, such as 3000000000 for int32_t,
    // sets the error instead.
    if (error != std::errc() || end != number.data() + number.size()) ThrowFormatError(text, type);
    return value;
}

// Only text is folded to lower case, so word has to be given in lower case.
bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> Helper::GetValue(std::string_view json, std::string_view key) {
    std::string pattern = "\"";
    // The colon must follow the closing quote directly, and the first match wins at whatever depth
    // it stands.
    pattern.append(key).append("\":");
    size_t found = json.find(pattern);
    if (found == std::string_view::npos) return std::nullopt;
    std::string_view rest = Trim(json.substr(found + pattern.size()));

    if (!rest.empty() && rest.front() == '"') {
        size_t closing = rest.find('"', 1);
        // An empty quoted value falls through and comes back with its quotes.
        if (closing != std::string_view::npos && closing >= 2) return std::string(rest.substr(1, closing - 1));
    }
    // For the key level in {"level": 12, "hp": 3} the rest starts at 12 and is cut at the comma,
    // giving "12". With no delimiter left, cut is npos and substr takes everything.
    size_t cut = rest.find_first_of(",}\n\r");
    return std::string(Trim(rest.substr(0, cut)));
}

bool Helper::ParseBool(std::string_view text) {
    std::string_view word = Trim(text);
    if (EqualsIgnoringCase(word, "true")) return true;
    if (EqualsIgnoringCase(word, "false")) return false;
    ThrowFormatError(text, "boolean");
}

int32_t Helper::ParseInt32(std::string_view text) { return ParseNumber<int32_t>(text, "32-bit integer"); }
int64_t Helper::ParseInt64(std::string_view text) { return ParseNumber<int64_t>(text, "64-bit integer"); }
double Helper::ParseDouble(std::string_view text) { return ParseNumber<double>(text, "number"); }
