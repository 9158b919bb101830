#include "Scripts/Common/System/SaveSystem.h"

#include <exception>
#include <optional>

#include "Scripts/Common/DebugSystem/DebugSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/services/FileStore.h"

namespace {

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
    if (!engine::files::Exists(path)) return std::nullopt;
    std::optional<std::string> bytes = engine::files::ReadAll(path);
    if (!bytes) throw SaveFileError(SaveFileError::Kind::Unreadable, "Save file " + path + " cannot be read");
    return bytes;
}

std::future<std::string> Ready(std::string value) {
    std::promise<std::string> promise;
    promise.set_value(std::move(value));
    return promise.get_future();
}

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
    return WriteSave(GetSavePath(fileName), Compress(text));
}

std::string SaveSystem::LoadFile(const std::string& fileName) { return LoadFile(fileName, ""); }

std::string SaveSystem::LoadFile(const std::string& fileName, const std::string& defaultValue) {
    const std::string path = GetSavePath(fileName);
    std::optional<std::string> bytes = ReadSave(path);
    return bytes ? DecompressFile(path, *bytes) : defaultValue;
}

std::future<bool> SaveSystem::SaveFileAsync(const std::string& fileName, std::string text) {
    return std::async(std::launch::async, [path = GetSavePath(fileName), text = std::move(text)] {
        return WriteSave(path, Compress(text));
    });
}

std::future<std::string> SaveSystem::LoadFileAsync(const std::string& fileName) { return LoadFileAsync(fileName, ""); }

std::future<std::string> SaveSystem::LoadFileAsync(const std::string& fileName, std::string defaultValue) {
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

std::string SaveSystem::KeepAside(const std::string& fileName) { return engine::files::KeepAside(GetSavePath(fileName)); }

std::string SaveSystem::DecompressFile(const std::string& path, std::string_view compressedData) {
    try {
        return Decompress(compressedData);
    } catch (const SaveFileError& error) {
        throw SaveFileError(error.kind(), "Save file " + path + " " + error.what());
    }
}
