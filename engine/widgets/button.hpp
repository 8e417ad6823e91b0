#pragma once

#include "engine/scene/sprite.hpp"

namespace engine {

class ScrollView;

/// A picture that swallows the touches that land on it, also when it is clear or has no callback.
class Button final : public Sprite {
public:
    /// A press reports Began, every move, and then Ended if the finger is lifted inside, or else Cancelled.
    /// In a scroll view, a drag cancels the press and scrolls.
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Event {
        Phase phase;
        Button& button;
        Touch touch;
    };
    using Callback = std::function<void(const Event&)>;

    explicit Button(const std::string& picture);

    void onTouch(Callback callback) { callback_ = std::move(callback); }
    /// Reports one phase only.
    void on(Phase phase, std::function<void()> callback);

    void setEnabled(bool enabled) { isEnabled_ = enabled; }
    /// How much larger it is drawn while pressed. The scale and the box do not change.
    void setPressZoom(float share) { pressZoom_ = share; }

    /// Whether a touch there would land on it.
    [[nodiscard]] bool isHit(Vec2 worldPoint) const;

private:
    bool press(const Touch& touch);
    void follow(const Touch& touch);
    void finishPress(Phase phase, const Touch& touch);
    void report(Phase phase, const Touch& touch);
    [[nodiscard]] ScrollView* scrollView() const;
    void paint(DrawList& list, const DrawContext& context) override;

    Callback callback_;
    float pressZoom_ = 0.08f;
    bool isEnabled_ = true;
    bool isPressed_ = false;
    bool isUnderFinger_ = false;
};

inline Button* addButton(Node& parent, const std::string& picture, Vec2 position, const Setup& setup = {}) {
    return parent.add(std::make_unique<Button>(picture), position, setup);
}

}  // namespace engine
