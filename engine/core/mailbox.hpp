#pragma once

#include <functional>

namespace engine {

/// Has `work` run on the engine's thread at the start of the next frame, paused or not. Any thread may post.
void post(std::function<void()> work);

/// Runs what was posted before the call.
void runPostedWork();

}  // namespace engine
