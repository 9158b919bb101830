#pragma once
// Small file helpers for the data folder. Writes go to a temporary file in the same folder, are
// flushed to disk and then renamed over the old file, so a crash or a full disk never leaves a
// half-written file and never destroys the old one.
#include <functional>
#include <optional>
#include <string>

namespace engine::files {

// The whole file, or nothing when it does not exist or cannot be read (a folder, a read error).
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
// Joins a folder and a file name with one separator.
std::string Join(const std::string& folder, const std::string& name);
// Creates the folder and its parents when missing.
bool EnsureFolder(const std::string& folder);

}  // namespace engine::files
