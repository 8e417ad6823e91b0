/*
 * Steps a 64-bit state and mixes it into 32-bit numbers.
 */
#include "engine/core/random.hpp"

namespace engine {

std::uint32_t Random::next() {  // SplitMix64
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebU;
    return static_cast<std::uint32_t>(bits >> 32);
}

float Random::between(float least, float most) {
    // A float holds 24 bits exactly: from 0 to 10, a draw of 8388608 gives 5.
    return least + (most - least) * static_cast<float>(next() >> 8) / (1 << 24);
}

}  // namespace engine
