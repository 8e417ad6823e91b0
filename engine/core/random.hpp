#pragma once

#include <cstdint>

namespace engine {

/// A small generator whose numbers depend on the seed alone, on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    [[nodiscard]] std::uint32_t next();
    /// 0 to `count` - 1.
    [[nodiscard]] int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }
    [[nodiscard]] float between(float least, float most);

private:
    std::uint64_t state_;
};

/// The source of all the game's chance.
[[nodiscard]] Random& chance();

}  // namespace engine
