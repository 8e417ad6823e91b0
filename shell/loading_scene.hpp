#pragma once

#include "engine/engine.hpp"
#include "shell/loading_bar.hpp"

namespace game {

/// Stands between two activities: a bar fills, and then activity `LEVELNO` opens.
class LoadingScreen final : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<LoadingScreen>("LoadingScreen"); }
    /// What every Next does: takes the reward listener away, sets `LEVELNO` and opens this scene.
    static void leaveFor(int activity);

    LoadingScreen();

    [[nodiscard]] const LoadingBar& bar() const { return bar_; }

private:
    void progress_done();
    void tap(Vec2 point) const;

    LoadingBar bar_;
    Sprite* more_;
};

}  // namespace game
