/*
 * Owns the engine's services as one object and hands them out through free functions that read a
 * single global pointer. These functions work only while a Runtime exists, and a second one would
 * take the pointer over from the first.
 */
#include "engine/runtime.hpp"

#include "engine/audio/sound_board.hpp"
#include "engine/core/asset_folder.hpp"
#include "engine/core/random.hpp"
#include "engine/core/worker.hpp"
#include "engine/platform/heap.hpp"
#include "engine/render/bitmap.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/typesetter.hpp"
#include "engine/scene/director.hpp"
#include "engine/store/store.hpp"

namespace engine {

/// Each may use those above it, to the end of its own life.
struct Runtime::Services {
    explicit Services(const Options& options)
        : assets(options.assetFolder),
          chance(options.seed),
          store(options.writableFolder),
          soundBoard(options.hasSound ? SoundDevice::open() : std::make_unique<SoundDevice>()),
          display(options.displayMode, options.frameSize),
          director(options.clock) {}

    // Members are built in this order and destroyed in reverse, so the director goes first and the
    // asset folder last.
    AssetFolder assets;
    Random chance;
    Worker fileWriter;
    Store store;
    SoundBoard soundBoard;
    Display display;
    Renderer renderer;
    Typesetter typesetter;
    PictureCache pictures;
    Director director;
};

namespace {

Runtime::Services* current = nullptr;

}  // namespace

Runtime::Runtime(const Options& options) {
    keepFreedMemory();
    pageInCodeOf(&keepFreedMemory);  // the game's own code
    pageInPngDecoder();
    services_ = std::make_unique<Services>(options);
    // Set only once all services exist, so their constructors cannot reach each other through the
    // functions below.
    current = services_.get();
}

Runtime::~Runtime() {
    // The director shuts down while every service is still alive.
    services_->director.shutDown();
    services_.reset();
    // Cleared last, because the services' destructors may still call those functions.
    current = nullptr;
}

AssetFolder& assets() { return current->assets; }
Random& chance() { return current->chance; }
Worker& fileWriter() { return current->fileWriter; }
Store& store() { return current->store; }
SoundBoard& soundBoard() { return current->soundBoard; }
Display& display() { return current->display; }
Renderer& renderer() { return current->renderer; }
Typesetter& typesetter() { return current->typesetter; }
PictureCache& pictures() { return current->pictures; }
Director& director() { return current->director; }

void showFrame() {
    // The tick comes first, so that the list drawn and then presented reflects this frame's
    // changes.
    director().tick();
    renderer().drawToScreen(director().drawList());
    display().present();
}

}  // namespace engine
