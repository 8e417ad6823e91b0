#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The text that printf would print.
[[nodiscard, gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

namespace log {

enum class Level { Debug, Error };
using Sink = std::function<void(Level, const std::string& line)>;

/// Diagnostics. Any thread may log.
void debug(const std::string& line);
void debug(std::string_view tag, std::string_view line);
void error(const std::string& line);

/// Takes all further lines. Without a sink, errors go to standard error, and so do diagnostics if the environment
/// variable ENGINE_DEBUG_LOG is set.
void setSink(Sink sink);

}  // namespace log
}  // namespace engine
