/*
 * Opens an SDL window with an OpenGL ES 2 context and tells its sizes. open stores the title and
 * the attributes that createContext reads, so it has to come before makeReady. With a screen the
 * context is made within open; offscreen it waits for the first makeReady. hasTried_ limits this
 * to one attempt, so a failure is logged once and later calls just return false.
 */
#include "engine/platform/display.hpp"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/asset_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/hush.hpp"
#include "engine/render/bitmap.hpp"

namespace engine {
namespace {

// SDL applies these to windows and contexts made afterwards, so this has to precede
// SDL_CreateWindow.
void request(const GlAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
}

/// Where there is no screen, SDL falls back on a driver that shows nothing.
bool hasFallenBackOffscreen() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // With the hint set, the driver was asked for and is no fallback. createContext sets it itself
    // for the offscreen mode.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Display::~Display() {
    // Undoes createContext in reverse. Each part is checked, because creation may have stopped
    // halfway.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (hasVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Display::open(const std::string& title, const GlAttributes& attributes) {
    title_ = title;
    attributes_ = attributes;
    return mode_ == Mode::Offscreen || makeReady();
}

bool Display::makeReady() {
    if (!std::exchange(hasTried_, true)) {
        if (const std::string fault = createContext(); !fault.empty()) log::error(fault);
    }
    return context_ != nullptr;
}

std::string Display::createContext() {
    const Hush hush;
    if (mode_ == Mode::Offscreen) {
        // SDL chooses its driver during initialisation, so the hint comes first. The override
        // priority also beats an environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // nobody would read the event that a signal becomes
    }
    hasVideo_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo_) return format("Cannot open a window: %s", SDL_GetError());
    if (hasFallenBackOffscreen()) return "Cannot open a window: there is no display";

    request(attributes_);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (mode_ == Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const glm::ivec2 size = mode_ == Mode::Offscreen ? size_ : sizeThatFitsTheScreen();
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Covers a failed window too, since context_ then stays null.
    if (!context_) return format("Cannot start OpenGL ES 2: %s", SDL_GetError());
    // Waits for the screen's refresh when presenting, which has no use offscreen.
    if (mode_ != Mode::Offscreen) SDL_GL_SetSwapInterval(1);
    return {};
}

Vec2 Display::sizeThatFitsTheScreen() const {
    SDL_Rect room{};
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size_;
    const Vec2 share = Vec2{room.w, room.h} / size_;
    // One factor for both sides keeps the proportions, and the 1 prevents enlarging. A size of
    // 1000 by 2000 in a room of 1920 by 1000 has shares 1.92 and 0.5, and becomes 500 by 1000.
    return size_ * std::min({1.f, share.x, share.y});
}

void Display::present() { SDL_GL_SwapWindow(window_); }

void Display::setIcon(const std::string& picture) {
    std::string error;
    std::optional<Bitmap> icon = readPng(assets().pathOf(picture), error);
    if (!icon) return assets().reportFailure(picture, error);
    // The surface borrows the bitmap's bytes, four to a pixel, so icon has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->bytes.data(), icon->width, icon->height, 32,
                                                              4 * icon->width, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

Vec2 Display::frameSize() const {
    // The requested size stands in until there is a window.
    glm::ivec2 size = size_;
    if (window_) SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

Vec2 Display::pointSize() const {
    glm::ivec2 size = size_;
    if (window_) SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

}  // namespace engine
