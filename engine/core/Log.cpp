/*
 * Sends each log line to one replaceable sink, which writes to stderr with a level tag until
 * another is set.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine::Log {
namespace {
void WriteToStderr(LogLevel level, std::string_view line) {
    const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "I ";
    // The length is passed along because a string_view need not end in a zero byte.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(line.size()), line.data());
}
Sink& CurrentSink() {
    static Sink sink = WriteToStderr;
    return sink;
}
}  // namespace

void Write(LogLevel level, std::string_view line) { CurrentSink()(level, line); }
// An empty sink would throw when called, so it selects stderr.
void SetSink(Sink sink) { CurrentSink() = sink ? std::move(sink) : Sink(WriteToStderr); }
void ResetSink() { CurrentSink() = WriteToStderr; }

}  // namespace engine::Log
