#pragma once

#include "app/globals.hpp"
#include "engine/engine.hpp"
#include "engine/scene/progress_bar.hpp"

namespace game {

/// The title: the logo flips open, a picture is revealed from the ground up, and Play and More Games slide in.
class lodingscreen final : public Layer {
public:
    static constexpr const char* kBackdrop = "Loding_Screen_Landscape_Bg.png";

    static std::unique_ptr<Scene> createScene() { return Scene::of<lodingscreen>("lodingscreen"); }

    lodingscreen();

private:
    void progressbar_fill_start();
    void progress_done();
    void tap(Vec2 point) const;

    ProgressBar* picture_;
    Sprite* moreGames_;
    Sprite* play_;
};

}  // namespace game
