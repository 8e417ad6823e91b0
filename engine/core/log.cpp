/*
 * Formats text and passes log lines to the sink or to standard error, one at a time under a mutex.
 */
#include "engine/core/log.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    char* text = nullptr;
    // Allocates a buffer of the right length, which must be freed; on failure there is none.
    const int length = vasprintf(&text, pattern, arguments);
    va_end(arguments);
    if (length < 0) return {};
    std::string result = text;
    std::free(text);
    return result;
}

namespace log {
namespace {

std::mutex mutex;
Sink currentSink;

void write(Level level, const std::string& line) {
    // Read once, at the first line logged.
    static const bool showsDebug = std::getenv("ENGINE_DEBUG_LOG") != nullptr;
    const std::scoped_lock lock(mutex);
    if (currentSink) {
        // Runs under the lock, so a sink must not log or set a sink itself.
        currentSink(level, line);
    } else if (level == Level::Error || showsDebug) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void debug(const std::string& line) { write(Level::Debug, line); }

void debug(std::string_view tag, std::string_view line) { debug(std::string(tag) + ": " + std::string(line)); }

void error(const std::string& line) { write(Level::Error, line); }

void setSink(Sink sink) {
    // Once this returns, the old sink gets no more lines.
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace log
}  // namespace engine
