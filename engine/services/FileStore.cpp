/*
 * Reads whole files, replaces them in one step, and clears up what damaged files and broken-off
 * writes leave behind. A write fills a temporary file beside the target, flushes it, renames it
 * over the target and then flushes the folder. The sweep takes the process id back out of such a
 * name to judge whether the writer can still be at work, so the naming in the write and the
 * parsing in the sweep must change together.
 */
#include "engine/services/FileStore.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string_view>

#include <fcntl.h>
#include <unistd.h>

namespace engine::files {
namespace fs = std::filesystem;

namespace {
// A write's temporary file is "NAME.tmp-PID", beside the file it replaces.
constexpr std::string_view kTemporaryMark = ".tmp-";

FileRead Failed(const std::string& why) { return {FileRead::Status::Failed, {}, why}; }
}  // namespace

FileRead Read(const std::string& path) {
    // Plain reads, so that a read error (a folder, a failing disk) is told apart from an empty file.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A path through a plain file (ENOTDIR) has no file at its end either.
    if (fd < 0) return errno == ENOENT || errno == ENOTDIR ? FileRead{} : Failed(std::strerror(errno));
    // Starts as Read, so an empty file, whose first read returns 0, is not mistaken for a missing
    // one.
    FileRead result{FileRead::Status::Read, {}, {}};
    char buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Failed replaces the whole result, so bytes gathered before the fault are never handed
        // out. The size is checked before appending: exactly 64 MiB passes, one byte more fails.
        if (n < 0) result = Failed(std::strerror(errno));
        else if (result.bytes.size() + static_cast<size_t>(n) > kMaxReadBytes)
            result = Failed("larger than " + std::to_string(kMaxReadBytes >> 20) + " MiB");
        if (n <= 0 || result.status == FileRead::Status::Failed) break;
        result.bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return result;
}

std::optional<std::string> ReadAll(const std::string& path) {
    FileRead read = Read(path);
    if (read.status != FileRead::Status::Read) return std::nullopt;
    return std::move(read.bytes);
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

namespace {
// Takes the reason from errno, so it must still hold the failed call's value here. Returns false
// so callers can return the result directly.
bool Fail(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    return false;
}

// One write may take fewer bytes than offered: of 10 bytes with 4 taken, the next round offers 6
// from offset 4. Empty content succeeds without a call.
bool WriteFully(int fd, const std::string& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

std::function<void()>& BeforeReplaceHook() {
    static std::function<void()> hook;
    return hook;
}

// The rename is a change to the folder, which needs its own flush to survive a power loss. A
// failure is ignored because the file has already been replaced by then.
void SyncFolder(const std::string& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}
}  // namespace

bool WriteAtomically(const std::string& path, const std::string& bytes, std::string* error) {
    std::string temp = path + std::string(kTemporaryMark) + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, "cannot create " + temp);
    // The flush must come before the rename, or a crash could leave the new name pointing at
    // content that never reached the disk.
    bool ok = WriteFully(fd, bytes) && ::fsync(fd) == 0;
    // Closing and unlinking may change errno, so it is saved for the message.
    int savedErrno = errno;
    ::close(fd);
    if (!ok) {
        ::unlink(temp.c_str());
        errno = savedErrno;
        return Fail(error, "cannot write " + temp);
    }
    if (BeforeReplaceHook()) BeforeReplaceHook()();
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        savedErrno = errno;
        ::unlink(temp.c_str());
        errno = savedErrno;
        return Fail(error, "cannot replace " + path);
    }
    SyncFolder(fs::path(path).parent_path().string());
    return true;
}

void SetBeforeReplaceHook(std::function<void()> hook) { BeforeReplaceHook() = std::move(hook); }

std::string KeepAside(const std::string& path) {
    // Whatever lies there counts, a link to nowhere included: nothing is overwritten.
    auto taken = [](const std::string& name) {
        std::error_code ec;
        return fs::exists(fs::symlink_status(name, ec));
    };
    std::string target = path + ".damaged";
    // The free names are tried in order: .damaged, .damaged-2, .damaged-3.
    for (int n = 2; taken(target); ++n) target = path + ".damaged-" + std::to_string(n);
    std::error_code ec;
    fs::rename(path, target, ec);
    return ec ? std::string() : target;
}

namespace {
// The process id a temporary file's name ends in, or 0 when its name is not one of ours.
pid_t WriterOf(const std::string& name) {
    // The last mark counts, so "a.tmp-b.tmp-12" gives 12. A name that begins with its only mark
    // has no target before it and is not ours.
    size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return 0;
    std::string_view digits = std::string_view(name).substr(mark + kTemporaryMark.size());
    pid_t pid = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The digits must fill the rest of the name: "save.tmp-12x" is refused. Zero and negative
    // numbers are refused too, since kill would take them for process groups.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return 0;
    return pid;
}

// Signal 0 delivers nothing and only asks whether the process exists. EPERM means that it does,
// under another user.
bool IsRunning(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A write takes moments; a temporary file this old is left over, whoever holds its id now.
constexpr auto kSurelyStale = std::chrono::minutes(10);

bool IsStale(const fs::directory_entry& entry, pid_t writer) {
    std::error_code ec;
    if (!IsRunning(writer)) return true;
    auto modified = entry.last_write_time(ec);
    // A file whose age cannot be read is kept while a process with that id runs.
    return !ec && fs::file_time_type::clock::now() - modified > kSurelyStale;
}
}  // namespace

int SweepStaleTemporaryFiles(const std::string& folder) {
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        pid_t writer = WriterOf(entry.path().filename().string());
        if (writer != 0 && entry.is_regular_file(ec) && IsStale(entry, writer) && fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty()) return name;
    return (fs::path(folder) / name).string();
}

bool EnsureFolder(const std::string& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Asked afresh because create_directories also returns false for a folder that already exists.
    // A plain file of that name gives false here.
    return fs::is_directory(folder, ec);
}

}  // namespace engine::files
