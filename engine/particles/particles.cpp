/*
 * Simulates and draws the particles of a file, one stream for each emitter. advance ages and moves
 * what is in flight, removes what has outlived its life and then lets emit bear new ones. paint
 * works out size, angle and opacity from a particle's age, so these change without being stored.
 * elapsed_ and duration_ decide when emission stops, after which the streams run empty by
 * themselves.
 */
#include "engine/particles/particles.hpp"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/render/draw_list.hpp"
#include "engine/render/picture_cache.hpp"

namespace engine {
namespace {

constexpr std::size_t kMostPerEmitter = 1000;
constexpr float kFadeInSeconds = 0.05f;

}  // namespace

Particles::Particles(const std::string& file) : file_(file), random_(chance().next()) {
    const ParticleFile loaded = ParticleFile::load(file);
    duration_ = loaded.duration;
    for (const Emitter& emitter : loaded.emitters) streams_.push_back({emitter, pictures().get(emitter.picture)});
    restart();
}

void Particles::setPicture(const std::string& picture) {
    for (Stream& stream : streams_) stream.picture = pictures().get(picture);
}

void Particles::setBirthWidth(float width) {
    for (Stream& stream : streams_) stream.emitter.area.x = width;
}

void Particles::restart() {
    for (Stream& stream : streams_) {
        stream.particles.clear();
        // The burst is simply due at once and is born in the next advance. Even a duration of 0
        // gives it, since emit runs before stop.
        stream.due = stream.emitter.burst;
    }
    elapsed_ = 0;
    isEmitting_ = true;
    areaChanged();
}

std::size_t Particles::count() const {
    std::size_t sum = 0;
    for (const Stream& stream : streams_) sum += stream.particles.size();
    return sum;
}

void Particles::advance(float seconds) {
    const bool hadAny = count() > 0;
    if (!isEmitting_ && !hadAny) return;
    for (Stream& stream : streams_) {
        // Exponential decay makes the drag independent of the frame rate: two half steps keep as
        // much speed as one whole step.
        const float kept = std::exp(-stream.emitter.drag * seconds);
        for (Particle& particle : stream.particles) {
            particle.age += seconds;
            particle.velocity = particle.velocity * kept + stream.emitter.gravity * seconds;
            particle.offset += particle.velocity * seconds;
        }
        std::erase_if(stream.particles, [](const Particle& particle) { return particle.age >= particle.life; });
        // The last step counts only up to the end: with a duration of 1 and 0.95 elapsed, a step
        // of 0.1 emits for 0.05. A negative duration never ends.
        if (isEmitting_) emit(stream, duration_ < 0 ? seconds : std::clamp(duration_ - elapsed_, 0.f, seconds));
    }
    elapsed_ += seconds;
    if (duration_ >= 0 && elapsed_ >= duration_) stop();
    // The painted area depends only on whether there are particles, so only that change is
    // announced.
    if (hadAny != (count() > 0)) areaChanged();
}

void Particles::emit(Stream& stream, float seconds) {
    // The fraction is carried over: a rate of 25 over 0.1 seconds makes 2.5 due, of which two are
    // born and 0.5 waits.
    stream.due += stream.emitter.rate * seconds;
    for (; stream.due >= 1 && stream.particles.size() < kMostPerEmitter; --stream.due) {
        stream.particles.push_back(bear(stream.emitter));
    }
    // A full stream forgets its backlog, or it would pour out as soon as there was room.
    stream.due = std::min(stream.due, 1.f);
}

Particles::Particle Particles::bear(const Emitter& emitter) {
    const auto within = [this](Vec2 range) { return random_.between(range.x, range.y); };
    const auto eitherWay = [this](float width) { return random_.between(-width / 2, width / 2); };
    const float heading = glm::radians(emitter.direction + eitherWay(emitter.spread));
    return {.birthplace = toWorld().origin,
            .offset = {eitherWay(emitter.area.x), eitherWay(emitter.area.y)},
            .velocity = Vec2{std::cos(heading), std::sin(heading)} * within(emitter.speed),
            .color = emitter.colours[random_.next() % emitter.colours.size()],
            .size = within(emitter.size),
            .angle = emitter.spin != 0 ? eitherWay(360) : 0,
            .spin = eitherWay(2 * emitter.spin),
            .life = std::max(within(emitter.life), 0.001f),
            .age = 0};
}

void Particles::paint(DrawList& list, const DrawContext& context) {
    for (const auto& [emitter, picture, due, particles] : streams_) {
        const Vec2 size = picture->size();
        // The scale below divides by the width.
        if (size.x == 0) continue;
        for (const Particle& particle : particles) {
            // Stays below 1, since advance removes a particle once its age reaches its life.
            const float lived = particle.age / particle.life;
            // growth is the factor reached at the end of life. Size 20 and growth 0.5 at half of
            // life, with a picture 40 wide, give 20 * 0.75 / 40 = 0.375.
            const float scale = particle.size * std::lerp(1.f, emitter.growth, lived) / size.x;
            const float angle = emitter.aligned ? -glm::degrees(std::atan2(particle.velocity.y, particle.velocity.x))
                                                : particle.angle + particle.spin * particle.age;
            Transform space = context.toWorld;
            // Only the origin is replaced, so the node's present rotation and scale still apply.
            if (!isGrouped_) space.origin = particle.birthplace;
            Color color = particle.color;
            // The lowest of the three wins. A newborn starts at 0.3 and is full after 0.035
            // seconds; a fade of 0.25 dims the last quarter of its life.
            color.a =
                emitter.opacity * std::min({1.f, 0.3f + particle.age / kFadeInSeconds, (1 - lived) / emitter.fade});
            list.add(context, {.picture = picture.get(),
                               .part = {{0, 0}, size},
                               .toWorld = space * Transform::about(size / 2.f, particle.offset, {scale, scale}, angle),
                               .color = color,
                               .isAdditive = emitter.additive});
        }
    }
}

}  // namespace engine
