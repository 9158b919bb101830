#pragma once
// Named texts kept in the data folder: the save name "user_data" is the file user_data.gz, which
// holds exactly one gzip member of the text as UTF-8 without a byte-order mark. The empty text is
// a file of zero bytes. The store treats the text as opaque and keeps no state between calls;
// two saves of one name must not overlap. With no data folder set, a save or a load is an error:
// it is logged, nothing is written, and a load gives its default.
//
// Saving writes a temporary file beside the old one, flushes it and renames it over the old one,
// so a crash or a full disk never leaves half a save and never destroys the previous one. A save
// that cannot be written is logged (always, not only in developer mode) and reported as false;
// the game goes on with what it holds in memory.
//
// Loading a file that exists but cannot be used throws SaveFileError, whose kind tells a damaged
// file (not gzip, corrupt data, a checksum or length that does not match, bytes after the member,
// more text than kMaxTextBytes) from a truncated one (the member breaks off). The text decoded
// before a break is never handed out: half a record must not pass for a whole one. Callers catch
// SaveFileError, move the file out of the way with KeepAside and rebuild their record.
#include <future>
#include <stdexcept>
#include <string>
#include <string_view>

class SaveFileError : public std::runtime_error {
public:
    enum class Kind {
        Unreadable,  // the file exists but could not be read
        Damaged,
        Truncated,
    };
    SaveFileError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class SaveSystem {
public:
    SaveSystem() = delete;

    // Far above any real save (a record is a few kilobytes), and a bound on what a small damaged
    // file can make the game allocate.
    static constexpr size_t kMaxTextBytes = 16u << 20;

    // The data folder joined with fileName + ".gz".
    static std::string GetSavePath(const std::string& fileName);

    // Replaces the save file with the compressed text and logs "File Saved:" + the path through
    // DebugSystem::Log. False when it could not be written (logged; the old file is untouched).
    static bool SaveFile(const std::string& fileName, const std::string& text);

    // The saved text; "" (or defaultValue) when there is no save file. A zero-byte file reads as "".
    // A leading byte-order mark (UTF-8, UTF-16 or UTF-32) is honoured and dropped; malformed
    // sequences read as U+FFFD. Throws SaveFileError for a file that exists but cannot be used.
    static std::string LoadFile(const std::string& fileName);
    static std::string LoadFile(const std::string& fileName, const std::string& defaultValue);

    // The same, with the compression or decompression on a worker thread. The loaders read the
    // file on the calling thread first; the saver writes once the compression has finished, on
    // the worker, so its log lines come from there. The results and every failure of the work,
    // SaveFileError included, come through the future. Like any std::async future, dropping the
    // saver's future waits for the save to finish.
    static std::future<bool> SaveFileAsync(const std::string& fileName, std::string text);
    static std::future<std::string> LoadFileAsync(const std::string& fileName);
    static std::future<std::string> LoadFileAsync(const std::string& fileName, std::string defaultValue);

    // Moves the save file out of the way under a name that overwrites nothing (see
    // engine::files::KeepAside) and returns the new path, or "" when it could not be moved.
    static std::string KeepAside(const std::string& fileName);

private:
    // The gzip member of data; no bytes at all for the empty text.
    static std::string Compress(std::string_view data);
    // The text of one gzip member, read in blocks of 4096 bytes; "" for no bytes. Throws
    // SaveFileError (Damaged or Truncated) with a message that names the fault but not the file.
    static std::string Decompress(std::string_view compressedData);
    // Decompress, with the file's path in the error message.
    static std::string DecompressFile(const std::string& path, std::string_view compressedData);
};
