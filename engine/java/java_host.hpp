#pragma once

#include <optional>
#include <span>
#include <string>

namespace engine {

/// The Java side, whose static methods the game calls from the engine's thread.
/// A class or method that is missing, or that throws, makes the call do nothing.
class JavaHost {
public:
    virtual ~JavaHost() = default;

    /// A method that takes so many ints and returns nothing.
    virtual void callVoid(const std::string& classPath, const std::string& method, std::span<const int> arguments) = 0;
    /// A method that takes nothing and returns a string. No answer, like a null, is an empty string.
    virtual std::string callString(const std::string& classPath, const std::string& method) = 0;
};

/// The virtual machine that loaded the library, or whatever stands in for it. With neither, calls do nothing.
[[nodiscard]] JavaHost& java();
/// Does not take ownership. Null removes the host.
void setJavaHost(JavaHost* host);

}  // namespace engine
