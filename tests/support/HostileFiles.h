#pragma once
// What a damaged or hostile data-folder file can be, planted where a reader expects its file: texts
// nested far too deep, numbers beyond a double, values of the wrong kind, an empty file, a folder
// in its place, and a file that cannot be read (a link to itself: the tests run as root, whom
// permissions do not stop). Each knows how to tell that what lies somewhere is what was planted,
// so a test can check the reader kept it aside whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zlib.h>

namespace testing_support {

struct HostileFile {
    enum class Kind { Bytes, Folder, LinkLoop };
    std::string name;
    std::string bytes;
    Kind kind = Kind::Bytes;

    void Plant(const std::filesystem::path& path) const {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
        switch (kind) {
            case Kind::Bytes: std::ofstream(path, std::ios::binary) << bytes; break;
            case Kind::Folder: std::filesystem::create_directory(path); break;
            case Kind::LinkLoop: std::filesystem::create_symlink(path.filename(), path); break;
        }
    }

    bool IsAt(const std::filesystem::path& path) const {
        std::error_code ec;
        switch (kind) {
            case Kind::Bytes: {
                if (!std::filesystem::is_regular_file(path, ec)) return false;
                std::ifstream file(path, std::ios::binary);
                return std::string(std::istreambuf_iterator<char>(file), {}) == bytes;
            }
            case Kind::Folder: return std::filesystem::is_directory(path, ec);
            case Kind::LinkLoop: return std::filesystem::is_symlink(path, ec);
        }
        return false;
    }
};

inline std::string Nested(size_t depth, char open, char close, const std::string& inside = "") {
    return std::string(depth, open) + inside + std::string(depth, close);
}

inline std::string DeepObject(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(depth, '}');
}

// The texts that are damage to every JSON reader of the data folder. The empty text is not
// among them: some files read it as no data (see EmptyFile).
inline std::vector<HostileFile> HostileTexts() {
    return {
        {"lists nested 100,000 deep", Nested(100000, '[', ']')},
        {"objects nested 100,000 deep", DeepObject(100000)},
        {"deep lists inside a member", "{\"k\":" + Nested(100000, '[', ']') + "}"},
        {"a number beyond a double", "{\"k\":1e400}"},
        {"a negative number beyond a double", "[-1e400]"},
        {"a list", "[1,2]"},
        {"a text", "\"text\""},
        {"not JSON", "{\"k\":"},
        {"a NUL byte", std::string("{\"k\":\0}", 7)},
    };
}

inline HostileFile EmptyFile() { return {"empty", ""}; }

inline std::vector<HostileFile> UnreadableFiles() {
    return {{"a folder in its place", "", HostileFile::Kind::Folder},
            {"a link to itself", "", HostileFile::Kind::LinkLoop}};
}

// The text as one gzip member, as the save files hold it.
inline std::string Gzip(const std::string& text) {
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The hostile texts gzipped, and a small file that expands far beyond any save, for the readers
// of gzip save files.
inline std::vector<HostileFile> HostileSaves() {
    std::vector<HostileFile> saves;
    for (const HostileFile& text : HostileTexts()) saves.push_back({text.name + ", gzipped", Gzip(text.bytes)});
    saves.push_back({"a gzip bomb: 40 KB that expand to 40 MB", Gzip(std::string(40u << 20, ' '))});
    saves.push_back({"not gzip", "hello"});
    for (const HostileFile& file : UnreadableFiles()) saves.push_back(file);
    return saves;
}

}  // namespace testing_support
