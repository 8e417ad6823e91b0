#pragma once

#include <array>

#include "engine/engine.hpp"
#include "shell/activity_table.hpp"

namespace game {

/// The activity chooser: thirteen buttons in a shop window that is two screens wide.
class level_screen final : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<level_screen>("level_screen"); }

    level_screen();

    [[nodiscard]] const Button& buttonOf(int activity) const { return *buttons_.at(activity - 1); }

private:
    void addShelves();
    void addActivityButton(Node& shelves, int activity);
    void touchEvent(int activity, const Button::Event& event);
    void Particle_Method(Vec2 point);

    std::array<Button*, kActivityCount> buttons_{};
    bool isPickPending_ = false;
};

}  // namespace game
