#pragma once

#include <string>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/core/geometry.hpp"

namespace engine {

/// One kind of particle. The fields are those of the file format, which docs/formats.md describes. A range is a Vec2
/// of its least and its most.
struct Emitter {
    std::string picture;
    std::vector<Color> colours;
    float burst;
    float rate;
    Vec2 life;
    Vec2 area;
    float direction;
    float spread;
    Vec2 speed;
    Vec2 gravity;
    float drag;
    Vec2 size;
    float growth;
    float spin;
    float opacity;
    float fade;
    bool aligned;
    bool additive;
};

struct ParticleFile {
    float duration = 0;
    std::vector<Emitter> emitters;

    /// A file that cannot be loaded is reported, and has no emitters.
    [[nodiscard]] static ParticleFile load(const std::string& name);
};

}  // namespace engine
