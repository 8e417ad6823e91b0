#pragma once

namespace engine {

/// Touching fresh pages can take longer than decoding a picture into them. From this call on, all threads share one
/// heap, which uses the blocks of released pictures again instead of handing them back to the system.
void keepFreedMemory();

/// Hands back what was kept. Done between scenes, it stops the gaps that one leaves from adding to those of the next.
void returnFreedMemory();

}  // namespace engine
