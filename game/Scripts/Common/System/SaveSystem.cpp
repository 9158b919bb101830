/*
 * Maps a save name to a path in the data folder and moves text between memory and that file,
 * leaving the gzip work to Compress and Decompress. A load checks for the data folder, reads the
 * raw bytes and only then decompresses them; a missing file gives the caller's default, while an
 * unreadable or broken one ends in SaveFileError. The async versions use the same helpers, but
 * work out the path on the calling thread, so the worker starts with a finished path and data of
 * its own.
 */
#include "Scripts/Common/System/SaveSystem.h"

#include <exception>
#include <optional>

#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/FileStore.h"

namespace {

// Saves live in the data folder only; without one, nothing is read or written anywhere else.
bool HasDataFolder(const std::string& fileName, const char* what) {
    if (!engine::Runtime::Current().dataFolder().empty()) return true;
    engine::Log::Error(std::string("Save ") + fileName + " not " + what + ": no data folder is set");
    return false;
}

bool WriteSave(const std::string& path, const std::string& bytes) {
    std::string error;
    if (!engine::files::WriteAtomically(path, bytes, &error)) {
        engine::Log::Error("Save not written, the previous file is kept: " + error);
        return false;
    }
    DebugSystem::Log("File Saved:" + path);
    return true;
}

// The file's bytes, or nothing when there is no such file.
std::optional<std::string> ReadSave(const std::string& path) {
    engine::files::FileRead read = engine::files::Read(path);
    using Status = engine::files::FileRead::Status;
    if (read.status == Status::Missing) return std::nullopt;
    if (read.status == Status::Failed)
        throw SaveFileError(SaveFileError::Kind::Unreadable, "Save file " + path + " cannot be read: " + read.error);
    return std::move(read.bytes);
}

// An already settled future, so a load that needs no worker returns the same type and get() does
// not wait.
std::future<std::string> Ready(std::string value) {
    std::promise<std::string> promise;
    promise.set_value(std::move(value));
    return promise.get_future();
}

// Carries an exception caught on the calling thread into the future, so the caller meets it at
// get() and not at the call.
std::future<std::string> Failed(std::exception_ptr error) {
    std::promise<std::string> promise;
    promise.set_exception(std::move(error));
    return promise.get_future();
}

}  // namespace

std::string SaveSystem::GetSavePath(const std::string& fileName) {
    return engine::files::Join(engine::Runtime::Current().dataFolder(), fileName + ".gz");
}

bool SaveSystem::SaveFile(const std::string& fileName, const std::string& text) {
    // Compress finishes before WriteSave is entered, so an exception from it leaves the old file
    // as it was.
    return HasDataFolder(fileName, "written") && WriteSave(GetSavePath(fileName), Compress(text));
}

std::string SaveSystem::LoadFile(const std::string& fileName) { return LoadFile(fileName, ""); }

std::string SaveSystem::LoadFile(const std::string& fileName, const std::string& defaultValue) {
    if (!HasDataFolder(fileName, "read")) return defaultValue;
    const std::string path = GetSavePath(fileName);
    std::optional<std::string> bytes = ReadSave(path);
    // A zero-byte file counts as present: it gives the empty text, not defaultValue.
    return bytes ? DecompressFile(path, *bytes) : defaultValue;
}

std::future<bool> SaveSystem::SaveFileAsync(const std::string& fileName, std::string text) {
    if (!HasDataFolder(fileName, "written")) {
        std::promise<bool> failed;
        failed.set_value(false);
        return failed.get_future();
    }
    // The lambda owns both path and text, so nothing refers to the caller's arguments after this
    // returns.
    return std::async(std::launch::async, [path = GetSavePath(fileName), text = std::move(text)] {
        return WriteSave(path, Compress(text));
    });
}

std::future<std::string> SaveSystem::LoadFileAsync(const std::string& fileName) { return LoadFileAsync(fileName, ""); }

std::future<std::string> SaveSystem::LoadFileAsync(const std::string& fileName, std::string defaultValue) {
    if (!HasDataFolder(fileName, "read")) return Ready(std::move(defaultValue));
    std::string path = GetSavePath(fileName);
    std::optional<std::string> bytes;
    try {
        bytes = ReadSave(path);
    } catch (...) {
        return Failed(std::current_exception());
    }
    if (!bytes) return Ready(std::move(defaultValue));
    return std::async(std::launch::async,
                      [path = std::move(path), bytes = std::move(*bytes)] { return DecompressFile(path, bytes); });
}

std::string SaveSystem::KeepAside(const std::string& fileName) {
    // Unlike a save or load, this does not log the missing folder.
    if (engine::Runtime::Current().dataFolder().empty()) return "";
    return engine::files::KeepAside(GetSavePath(fileName));
}

std::string SaveSystem::DecompressFile(const std::string& path, std::string_view compressedData) {
    try {
        return Decompress(compressedData);
    } catch (const SaveFileError& error) {
        // Decompress words its message to follow the path, as in "Save file <path> is truncated:
        // ...". The kind passes through unchanged, and exceptions of other types are not caught
        // here.
        throw SaveFileError(error.kind(), "Save file " + path + " " + error.what());
    }
}
