#pragma once
// Small file helpers for the data folder. Writes go to a temporary file in the same folder, are
// flushed to disk and then renamed over the old file, so a crash or a full disk never leaves a
// half-written file and never destroys the old one.
#include <functional>
#include <optional>
#include <string>

namespace engine::files {

// No file the game reads comes near this; anything larger is not one of its files.
inline constexpr size_t kMaxReadBytes = 64u << 20;

// What reading a whole file found: its bytes, no file at all, or a file that is there but could
// not be read (a folder, a read error, a link loop, more than kMaxReadBytes), with the reason.
struct FileRead {
    enum class Status { Read, Missing, Failed };
    Status status = Status::Missing;
    std::string bytes;
    std::string error;
};
FileRead Read(const std::string& path);
// The whole file, or nothing when it does not exist or cannot be read.
std::optional<std::string> ReadAll(const std::string& path);
bool Exists(const std::string& path);
// Replaces the file's content as one step. On failure returns false with a reason in error;
// the old file is then untouched.
bool WriteAtomically(const std::string& path, const std::string& bytes, std::string* error = nullptr);
// Tests only: runs inside WriteAtomically after the temporary file is written and flushed, just
// before it replaces the old file, so a test can end the process at the worst moment. The game
// never sets it; an empty function removes it.
void SetBeforeReplaceHook(std::function<void()> hook);
// Moves a damaged file out of the way under a name that overwrites nothing
// ("name.damaged", "name.damaged-2", ...). Returns the new path, or "" when it could not move it.
std::string KeepAside(const std::string& path);
// Removes the temporary files "NAME.tmp-PID" that crashed writes left in folder (a crash between
// writing and renaming): those whose process is gone, or that are older than any write takes.
// Returns how many it removed.
int SweepStaleTemporaryFiles(const std::string& folder);
// Joins a folder and a file name with one separator.
std::string Join(const std::string& folder, const std::string& name);
// Creates the folder and its parents when missing.
bool EnsureFolder(const std::string& folder);

}  // namespace engine::files
