/*
 * Reads the options, brings up the engine and runs the game until the director quits. The order in
 * play matters: the ad host and the application object exist before the runtime starts, and launch
 * comes after all three. The exit code is 0 after a normal end, 1 if the game cannot start and 2
 * for an unknown option.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <span>
#include <string_view>
#include <thread>

#include "desktop/offline_ads.hpp"
#include "desktop/window_events.hpp"
#include "engine/application.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/folders.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/runtime.hpp"
#include "engine/scene/director.hpp"
#include "engine/store/store.hpp"
#include "shell/title_scene.hpp"

namespace {

using namespace engine;
using Seconds = std::chrono::duration<double>;

constexpr const char* kProgram = "quintavell";
constexpr const char* kUsage = R"(Usage: quintavell [--fullscreen]
A makeover and dress-up game. Play with the mouse or one finger; Escape goes back.

  --fullscreen  fill the screen
  --help        show this text
  --version     show the version
)";

// A steady clock does not jump when the system time is set, so differences between two readings
// are never negative.
double now() { return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count(); }

void runFrames(desktop::OfflineAds& ads) {
    double frameDue = now();
    double lastFrame = frameDue;
    while (!director().isQuitting()) {
        // While frames are stopped this sleeps until an event comes, and the loop then checks
        // again for quitting or resumed frames.
        desktop::handleWindowEvents(!director().hasFrames());
        if (!director().hasFrames()) continue;
        ads.advance(now() - lastFrame);
        lastFrame = now();
        showFrame();
        // A late frame moves the schedule instead of causing a burst to catch up. At 60 frames a
        // second, a frame due at 0 ms that is done at 10 ms sleeps until 16.7 ms; one done at 40
        // ms makes 40 ms the new due time.
        frameDue = std::max(frameDue + director().frameInterval(), now());
        std::this_thread::sleep_for(Seconds(frameDue - now()));
    }
}

int play(Display::Mode mode) {
    const std::string assetFolder = findAssetFolder(kProgram);
    if (assetFolder.empty()) {
        log::error("Cannot find the game's assets beside the program; build or install it again.");
        return 1;
    }
    // Declared before the runtime, so it is destroyed after it.
    desktop::OfflineAds ads;
    loadApplication(nullptr);
    const Runtime runtime({.assetFolder = assetFolder,
                           .writableFolder = userDataFolder(kProgram),
                           .displayMode = mode,
                           .hasSound = true,
                           .seed = std::random_device()(),
                           .clock = now});
    pictures().decodeEarly(game::lodingscreen::kBackdrop);  // while the window opens
    if (!Application::current().launch()) return 1;
    display().setIcon("icon.png");
    runFrames(ads);
    // Videos still running at the end pay out here, while the runtime is alive.
    ads.finishVideos();
    return 0;
}

}  // namespace

int main(int count, char** arguments) {
    Display::Mode mode = Display::Mode::Window;
    for (const std::string_view argument : std::span(arguments, count).subspan(1)) {
        if (argument == "--help" || argument == "--version") {
            std::fputs(argument == "--help" ? kUsage : "Quintavell " QUINTAVELL_VERSION "\n", stdout);
            return 0;
        }
        if (argument != "--fullscreen") {
            log::error("Unknown option \"" + std::string(argument) + "\"; try --help.");
            return 2;
        }
        mode = Display::Mode::Fullscreen;
    }
    try {
        return play(mode);
    } catch (const StoreInUse& inUse) {
        std::fprintf(stderr, "Quintavell is already running with the data folder \"%s\".\n", inUse.folder.c_str());
        return 1;
    }
}
