#pragma once

#include "engine/core/random.hpp"
#include "engine/particles/particle_file.hpp"
#include "engine/scene/animated_node.hpp"

namespace engine {

class Picture;

/// The particles of a .plist file. It emits from its creation, also while hidden, and costs nothing once finished.
class Particles final : public AnimatedNode {
public:
    static constexpr float kEndless = -1;

    explicit Particles(const std::string& file);

    [[nodiscard]] const std::string& file() const { return file_; }
    /// Seconds of emitting, counted from the start.
    void setDuration(float seconds) { duration_ = seconds; }
    [[nodiscard]] float duration() const { return duration_; }
    /// Replaces the picture of all its emitters.
    void setPicture(const std::string& picture);
    /// Replaces the width of the area in which all its emitters bear their particles.
    void setBirthWidth(float width);
    /// Grouped particles move with the node; others stay where they were born.
    void setGrouped(bool grouped) { isGrouped_ = grouped; }

    /// Emits no more. Those in flight live on.
    void stop() { isEmitting_ = false; }
    /// Drops those in flight and starts over.
    void restart();
    [[nodiscard]] std::size_t count() const;

    void advance(float seconds) override;

private:
    struct Particle {
        Vec2 birthplace;  // where the node stood in the world
        Vec2 offset;
        Vec2 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float life;
        float age;
    };
    struct Stream {
        Emitter emitter;
        std::shared_ptr<Picture> picture;
        float due = 0;
        std::vector<Particle> particles{};
    };

    void emit(Stream& stream, float seconds);
    [[nodiscard]] Particle bear(const Emitter& emitter);
    void paint(DrawList& list, const DrawContext& context) override;
    [[nodiscard]] Rect paintedArea() const override { return count() > 0 ? Rect::everywhere() : Rect::nowhere(); }

    std::string file_;
    std::vector<Stream> streams_;
    Random random_;
    float duration_ = 0;
    float elapsed_ = 0;
    bool isEmitting_ = true;
    bool isGrouped_ = false;
};

inline Particles* addParticles(Node& parent, const std::string& file, Vec2 position, const Setup& setup = {}) {
    return parent.add(std::make_unique<Particles>(file), position, setup);
}

}  // namespace engine
