/*
 * Wraps a node of a parsed JSON document together with its file name and path, so that a failed
 * read can say where it happened. A reader built on the root hands out readers for nested objects
 * and list elements, each with a longer path. Required values are fetched through Field, which
 * rejects a missing field or a node that is no object, and are then checked for type and range.
 * Readers keep a pointer into the document, so it has to outlive them.
 */
#include "Scripts/Common/Data/DataReader.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/services/FileStore.h"
#include "engine/services/JsonText.h"

namespace {
// Renders a value for a message. The replace handler keeps dump from throwing on invalid UTF-8,
// which would hide the real problem. A dump of 50 bytes is cut to 37 plus three dots, 40 in all.
std::string Describe(const nlohmann::json& value) {
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text.size() > 40 ? text.substr(0, 37) + "..." : text;
}

std::string RangeProblem(int min, int max, int value) {
    return "expected " + std::to_string(min) + " to " + std::to_string(max) + ", got " + std::to_string(value);
}
}  // namespace

nlohmann::json DataReader::ParseFile(const std::string& folder, const std::string& fileName) {
    engine::files::FileRead read = engine::files::Read(engine::files::Join(folder, fileName));
    if (read.status == engine::files::FileRead::Status::Missing)
        throw DataError(fileName + ": cannot read the file in " + folder);
    if (read.status == engine::files::FileRead::Status::Failed)
        throw DataError(fileName + ": cannot read the file in " + folder + ": " + read.error);
    try {
        return engine::json::Parse(read.bytes);
    } catch (const engine::json::JsonTextError& e) {
        // Builds the same form of location as Fail: entry and field when both are known, "top
        // level" when only the field is, and just the file name when neither is.
        std::string where = e.entry().empty() ? "" : ": " + e.entry();
        if (!e.field().empty()) where += (e.entry().empty() ? ": top level" : "") + (": field \"" + e.field() + "\"");
        throw DataError(fileName + where + ": not valid JSON: " + e.what());
    }
}

void DataReader::Fail(const std::string& field, const std::string& problem) const {
    std::string where = file_ + ": " + (path_.empty() ? std::string("top level") : path_);
    if (!field.empty()) where += ": field \"" + field + "\"";
    throw DataError(where + ": " + problem);
}

// A field holding null counts as present, so getters with a default then fail on its type instead
// of using the default. On a node that is no object the answer is false, and the default is used.
bool DataReader::Has(const std::string& field) const { return node_->is_object() && node_->contains(field); }

const nlohmann::json& DataReader::Field(const std::string& field) const {
    if (!node_->is_object()) Fail("", "expected an object, got " + Describe(*node_));
    auto it = node_->find(field);
    if (it == node_->end()) Fail(field, "missing");
    return *it;
}

// Wraps the value in a temporary reader that keeps this entry's path, so ToInt can serve both
// named fields and bare list elements with the right location in its message.
int DataReader::Int(const std::string& field) const { return DataReader(Field(field), file_, path_).ToInt(field); }

int DataReader::ToInt(const std::string& field) const {
    // A number stored as floating point is rejected even when it is whole, such as 3.0.
    if (!node_->is_number_integer()) Fail(field, "expected an integer, got " + Describe(*node_));
    // The type test also lets through integers too large for an int, such as 3000000000; those end
    // up in the range message.
    std::optional<int> value = engine::json::ToInt(*node_);
    if (!value) Fail(field, "integer out of range: " + Describe(*node_));
    return *value;
}

int DataReader::AsInt() const { return ToInt(""); }

int DataReader::AsIntInRange(int min, int max) const {
    int value = AsInt();
    if (value < min || value > max) Fail("", RangeProblem(min, max, value));
    return value;
}

int DataReader::Int(const std::string& field, int defaultValue) const {
    return Has(field) ? Int(field) : defaultValue;
}

int DataReader::IntInRange(const std::string& field, int min, int max) const {
    int value = Int(field);
    if (value < min || value > max) Fail(field, RangeProblem(min, max, value));
    return value;
}

int DataReader::IntAtLeast(const std::string& field, int min) const {
    int value = Int(field);
    if (value < min) Fail(field, "expected at least " + std::to_string(min) + ", got " + std::to_string(value));
    return value;
}

float DataReader::FloatAtLeast(const std::string& field, float min) const {
    float value = Float(field);
    // The negated comparison would make a NaN fail as well.
    if (!(value >= min)) Fail(field, "expected at least " + Describe(min) + ", got " + Describe(value));
    return value;
}

float DataReader::FloatAbove(const std::string& field, float min) const {
    float value = Float(field);
    if (!(value > min)) Fail(field, "expected more than " + Describe(min) + ", got " + Describe(value));
    return value;
}

float DataReader::Float(const std::string& field) const {
    const auto& value = Field(field);
    // Integers pass too, so a float field may be written as 2.
    if (!value.is_number()) Fail(field, "expected a number, got " + Describe(value));
    double number = value.get<double>();
    // Tested as a double, before narrowing, because converting a value beyond float's range is
    // undefined: 1e39 is rejected, float ending near 3.4e38.
    if (std::fabs(number) > std::numeric_limits<float>::max()) Fail(field, "number out of range: " + Describe(value));
    return static_cast<float>(number);
}

float DataReader::Float(const std::string& field, float defaultValue) const {
    return Has(field) ? Float(field) : defaultValue;
}

bool DataReader::Bool(const std::string& field) const {
    const auto& value = Field(field);
    if (!value.is_boolean()) Fail(field, "expected true or false, got " + Describe(value));
    return value.get<bool>();
}

bool DataReader::Bool(const std::string& field, bool defaultValue) const {
    return Has(field) ? Bool(field) : defaultValue;
}

std::string DataReader::String(const std::string& field) const {
    const auto& value = Field(field);
    if (!value.is_string()) Fail(field, "expected a text, got " + Describe(value));
    return value.get<std::string>();
}

std::string DataReader::NonEmptyString(const std::string& field) const {
    std::string value = String(field);
    if (value.empty()) Fail(field, "expected a non-empty text");
    return value;
}

std::string DataReader::String(const std::string& field, const std::string& defaultValue) const {
    return Has(field) ? String(field) : defaultValue;
}

std::vector<int> DataReader::IntArray(const std::string& field) const {
    std::vector<int> values;
    // Each element is read through its own reader, so a bad one is reported by its index and not
    // just by the list's name.
    for (const auto& element : Array(field)) values.push_back(element.AsInt());
    return values;
}

DataReader DataReader::Object(const std::string& field) const {
    const auto& value = Field(field);
    if (!value.is_object()) Fail(field, "expected an object, got " + Describe(value));
    return DataReader(value, file_, path_.empty() ? field : path_ + "." + field);
}

// Indexes count from 0: under the path "a[2]", the first element of field "b" is named
// "a[2].b[0]". Elements are not checked for type here, only when something is read from them. An
// empty list gives an empty vector, so a caller that needs entries has to test for that.
std::vector<DataReader> DataReader::Array(const std::string& field) const {
    const auto& value = Field(field);
    if (!value.is_array()) Fail(field, "expected a list, got " + Describe(value));
    std::vector<DataReader> elements;
    std::string prefix = path_.empty() ? field : path_ + "." + field;
    for (size_t i = 0; i < value.size(); ++i)
        elements.emplace_back(value[i], file_, prefix + "[" + std::to_string(i) + "]");
    return elements;
}

// Only absence is forgiven; a field that is present but not a list still fails.
std::vector<DataReader> DataReader::OptionalArray(const std::string& field) const {
    return Has(field) ? Array(field) : std::vector<DataReader>{};
}
