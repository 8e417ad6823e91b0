#pragma once

#include <string>

#include "engine/core/geometry.hpp"

struct SDL_Window;

namespace engine {

struct GlAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 0;
    int stencilBits = 0;
    int multisamples = 0;
};

/// The window and its OpenGL ES 2 context.
class Display {
public:
    /// An offscreen display needs no screen, and gets its context only when something is first drawn.
    enum class Mode { Window, Fullscreen, Offscreen };

    Display(Mode mode, Vec2 size) : mode_(mode), size_(size) {}
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    /// Does nothing if it is open. On failure it logs one line and returns false.
    bool open(const std::string& title, const GlAttributes& attributes);
    /// Whether GL may be called.
    [[nodiscard]] bool makeReady();
    void present();
    /// Whether there is a window that someone may be looking at.
    [[nodiscard]] bool isOnScreen() const { return mode_ != Mode::Offscreen && window_ != nullptr; }
    /// Gives an open window a picture of the assets as its icon.
    void setIcon(const std::string& picture);

    /// In pixels, which on a dense screen are more than the window's points.
    [[nodiscard]] Vec2 frameSize() const;
    /// The size in which the system reports the mouse.
    [[nodiscard]] Vec2 pointSize() const;

private:
    /// Returns what went wrong, or nothing.
    [[nodiscard]] std::string createContext();
    [[nodiscard]] Vec2 sizeThatFitsTheScreen() const;

    Mode mode_;
    Vec2 size_;
    std::string title_;
    GlAttributes attributes_;
    bool hasTried_ = false;
    bool hasVideo_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

[[nodiscard]] Display& display();

}  // namespace engine
