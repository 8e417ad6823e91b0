/*
 * Holds the current Java host as a borrowed pointer and puts a host that does nothing in its place
 * when there is none.
 */
#include "engine/java/java_host.hpp"

namespace engine {
namespace {

class Nobody final : public JavaHost {
public:
    void callVoid(const std::string&, const std::string&, std::span<const int>) override {}
    std::string callString(const std::string&, const std::string&) override { return {}; }
};

JavaHost* currentHost = nullptr;

}  // namespace

JavaHost& java() {
    static Nobody nobody;
    return currentHost ? *currentHost : nobody;
}

void setJavaHost(JavaHost* host) { currentHost = host; }

}  // namespace engine
