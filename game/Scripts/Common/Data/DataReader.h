#pragma once
// Reads the game's data files field by field. Every failure names the file, the entry and the
// field, e.g.  levels.json: levelInfos[3]: field "sizeX": expected an integer, got "ten"
// so a broken data file stops start-up with a message a designer can act on.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataReader {
public:
    // Parses a whole file; a missing file or bad JSON is a DataError naming the file.
    static nlohmann::json ParseFile(const std::string& folder, const std::string& fileName);

    DataReader(const nlohmann::json& node, std::string file, std::string path)
        : node_(&node), file_(std::move(file)), path_(std::move(path)) {}

    const nlohmann::json& node() const { return *node_; }
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    bool Has(const std::string& field) const;

    int Int(const std::string& field) const;
    int Int(const std::string& field, int defaultValue) const;
    float Float(const std::string& field) const;
    float Float(const std::string& field, float defaultValue) const;
    bool Bool(const std::string& field) const;
    bool Bool(const std::string& field, bool defaultValue) const;
    std::string String(const std::string& field) const;
    std::string String(const std::string& field, const std::string& defaultValue) const;
    // A text that is not empty (names of templates, images, animations).
    std::string NonEmptyString(const std::string& field) const;
    std::vector<int> IntArray(const std::string& field) const;
    // An integer in [min, max].
    int IntInRange(const std::string& field, int min, int max) const;
    int IntAtLeast(const std::string& field, int min) const;
    float FloatAtLeast(const std::string& field, float min) const;
    float FloatAbove(const std::string& field, float min) const;

    // The entry itself, for the elements of a list of numbers.
    int AsInt() const;
    int AsIntInRange(int min, int max) const;

    DataReader Object(const std::string& field) const;
    // The elements of an array field; each names itself "field[i]".
    std::vector<DataReader> Array(const std::string& field) const;
    // The elements when the field is present, else none.
    std::vector<DataReader> OptionalArray(const std::string& field) const;

    // Throws a DataError about this entry (field empty) or one of its fields.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

private:
    const nlohmann::json& Field(const std::string& field) const;
    // This node as an integer; failures name field (empty: the entry itself).
    int ToInt(const std::string& field) const;

    const nlohmann::json* node_;
    std::string file_;
    std::string path_;
};
