#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/display.hpp"

namespace engine {

/// Owns the engine's services, which `director()`, `store()`, `assets()` and their like hand out while it lives.
/// A host makes one at a time, on the engine's thread.
class Runtime {
public:
    struct Options {
        std::string assetFolder;
        std::string writableFolder;
        Display::Mode displayMode = Display::Mode::Offscreen;
        Vec2 frameSize{1024, 768};
        bool hasSound = false;
        std::uint64_t seed = 0;
        /// Seconds since any fixed moment.
        std::function<double()> clock{};
    };

    explicit Runtime(const Options& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Leaves the scene, and waits until every file is written.
    ~Runtime();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

/// One frame in the window: input is handled, time passes, and the scene is drawn and shown.
void showFrame();

}  // namespace engine
