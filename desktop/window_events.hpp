#pragma once

namespace desktop {

/// Passes the window's pending events on to the engine: the left mouse button or a finger as the touch, Escape as the
/// back key, minimising as the background, closing as the end. With `waits`, it sleeps until there is an event.
void handleWindowEvents(bool waits);

}  // namespace desktop
