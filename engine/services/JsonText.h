#pragma once
// JSON read from files the player or a designer can break. Nesting is capped while parsing, so
// copying, printing or freeing the value never recurses deep enough to overflow the stack, and
// every fault of the text (bad syntax, a number too large for a double, too deep) is one
// JsonTextError, whatever kind the parser would have thrown, telling where in the document it
// came: the entry ("levelInfos[3].levelInfo") and the field of that entry ("sizeX").
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::json {

// Far deeper than any of the game's files (the deepest data file nests 9 levels).
inline constexpr size_t kMaxDepth = 64;

class JsonTextError : public std::runtime_error {
public:
    JsonTextError(const std::string& problem, std::string entry, std::string field)
        : std::runtime_error(problem), entry_(std::move(entry)), field_(std::move(field)) {}
    // Where the fault came: the path of the innermost entry ("" for the top level), and the member
    // of it being read ("" inside a list or at the top level).
    const std::string& entry() const { return entry_; }
    const std::string& field() const { return field_; }

private:
    std::string entry_;
    std::string field_;
};

namespace detail {

// The parser's own tree builder, followed by where in the document it is.
template <class Json>
class LocatingBuilder {
public:
    explicit LocatingBuilder(Json& result) : builder_(result, false) {}

    bool null() { return Value(builder_.null()); }
    bool boolean(bool value) { return Value(builder_.boolean(value)); }
    bool number_integer(typename Json::number_integer_t value) { return Value(builder_.number_integer(value)); }
    bool number_unsigned(typename Json::number_unsigned_t value) { return Value(builder_.number_unsigned(value)); }
    bool number_float(typename Json::number_float_t value, const typename Json::string_t& text) {
        return Value(builder_.number_float(value, text));
    }
    bool string(typename Json::string_t& value) { return Value(builder_.string(value)); }
    bool binary(typename Json::binary_t& value) { return Value(builder_.binary(value)); }
    bool start_object(std::size_t size) { return Open(true) && builder_.start_object(size); }
    bool key(typename Json::string_t& name) {
        steps_.back().key = name;
        return builder_.key(name);
    }
    bool end_object() { return Close(builder_.end_object()); }
    bool start_array(std::size_t size) { return Open(false) && builder_.start_array(size); }
    bool end_array() { return Close(builder_.end_array()); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        problem_ = error.what();
        return false;
    }

    const std::string& problem() const { return problem_; }
    JsonTextError Error() const {
        std::string entry;
        size_t last = steps_.size();
        // The innermost member's name is the field; the steps before it are the entry.
        bool inMember = last > 0 && steps_.back().inObject && !steps_.back().key.empty();
        for (size_t i = 0; i + (inMember ? 1 : 0) < last; ++i) {
            const Step& step = steps_[i];
            if (step.inObject) entry += (entry.empty() ? "" : ".") + step.key;
            else entry += "[" + std::to_string(step.index) + "]";
        }
        return JsonTextError(problem_, entry, inMember ? steps_.back().key : "");
    }

private:
    struct Step {
        bool inObject;
        std::string key;
        size_t index = 0;
    };

    bool Value(bool ok) {
        if (!steps_.empty() && !steps_.back().inObject) ++steps_.back().index;
        return ok;
    }
    bool Open(bool object) {
        if (steps_.size() >= kMaxDepth) {
            problem_ = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
            return false;
        }
        steps_.push_back({object, {}, 0});
        return true;
    }
    bool Close(bool ok) {
        steps_.pop_back();
        return Value(ok);
    }

    nlohmann::detail::json_sax_dom_parser<Json> builder_;
    std::vector<Step> steps_;
    std::string problem_;
};

// The parser's own tree builder with the same cap on nesting and nothing else: most text is
// sound, and following where the parser is costs a good part of the parse.
template <class Json>
class CappedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
    using Base = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    explicit CappedBuilder(Json& result) : Base(result, false) {}

    bool start_object(std::size_t size) { return Open() && Base::start_object(size); }
    bool end_object() { return Close(Base::end_object()); }
    bool start_array(std::size_t size) { return Open() && Base::start_array(size); }
    bool end_array() { return Close(Base::end_array()); }
    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception&) {
        return false;
    }

private:
    bool Open() { return depth_ < kMaxDepth && ++depth_; }
    bool Close(bool ok) {
        --depth_;
        return ok;
    }

    size_t depth_ = 0;
};

}  // namespace detail

template <class Json = nlohmann::json>
Json Parse(std::string_view text) {
    Json result;
    detail::CappedBuilder<Json> quick(result);
    if (Json::sax_parse(text, &quick)) return result;
    // At fault: parsed again, following where the parser is, to tell where the fault came.
    result = Json();
    detail::LocatingBuilder<Json> builder(result);
    if (!Json::sax_parse(text, &builder) || !builder.problem().empty()) throw builder.Error();
    return result;
}

// The value's integer as an int, or nothing when it is not an integer or lies outside int's range.
// (The parser keeps large integers unsigned; reading them as signed would wrap them around.)
template <class Json>
std::optional<int> ToInt(const Json& value) {
    if (value.is_number_unsigned()) {
        auto number = value.template get<unsigned long long>();
        if (number > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    auto number = value.template get<long long>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
}

}  // namespace engine::json
