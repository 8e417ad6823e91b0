/*
 * Translates SDL events into the engine's input, application and director calls. Mouse and touch
 * positions both pass through toWorld, which flips the vertical axis, because SDL counts from the
 * top and the world from the bottom. The mouse acts as one more finger with an id of its own.
 */
#include "desktop/window_events.hpp"

#include <SDL.h>

#include "engine/application.hpp"
#include "engine/scene/director.hpp"

namespace desktop {
namespace {

using namespace engine;

constexpr Input::Finger kMouse = -1;

/// From shares of the window, counted from its top left.
Vec2 toWorld(Vec2 share) { return Vec2{share.x, 1 - share.y} * director().windowSize(); }

// In a window of 800 by 600 points, a click at (200, 150) has the share (0.25, 0.25) and lands a
// quarter across and three quarters up the world.
Vec2 mouseToWorld(int x, int y) { return toWorld(Vec2{x, y} / display().pointSize()); }

void handleButton(const SDL_MouseButtonEvent& event) {
    // SDL also reports touches as mouse events; handleFinger already takes those, so they are
    // dropped here.
    if (event.button != SDL_BUTTON_LEFT || event.which == SDL_TOUCH_MOUSEID) return;
    const bool isDown = event.state == SDL_PRESSED;
    // With the mouse captured, a drag that leaves the window still gets its motion and its
    // release.
    SDL_CaptureMouse(isDown ? SDL_TRUE : SDL_FALSE);
    isDown ? director().input().press(mouseToWorld(event.x, event.y), kMouse) : director().input().release(kMouse);
}

void handleFinger(const SDL_TouchFingerEvent& event) {
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a touchpad moves the mouse
    Input& input = director().input();
    // SDL gives finger positions as shares of the window already.
    const Vec2 location = toWorld({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) input.press(location, event.fingerId);
    if (event.type == SDL_FINGERMOTION) input.move(location, event.fingerId);
    if (event.type == SDL_FINGERUP) input.release(event.fingerId);
}

void handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        // The release may go to another window, so a held touch is let go now.
        case SDL_WINDOWEVENT_FOCUS_LOST: director().input().releaseAny(); break;
        case SDL_WINDOWEVENT_MINIMIZED: Application::current().enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        // These also come without a minimise before them, so enterForeground must bear being
        // called while frames run.
        case SDL_WINDOWEVENT_MAXIMIZED: Application::current().enterForeground(); break;
        default: break;
    }
}

void handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: director().quit(); break;
        case SDL_WINDOWEVENT: handleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handleButton(event.button); break;
        case SDL_MOUSEMOTION: director().input().move(mouseToWorld(event.motion.x, event.motion.y), kMouse); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: handleFinger(event.tfinger); break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE) director().input().releaseKey(Key::Back);
            break;
        default: break;
    }
}

}  // namespace

void handleWindowEvents(bool waits) {
    SDL_Event event;
    if (waits && SDL_WaitEvent(&event)) handle(event);
    while (SDL_PollEvent(&event)) handle(event);
}

}  // namespace desktop
