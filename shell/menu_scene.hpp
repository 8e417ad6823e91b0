#pragma once

#include "app/globals.hpp"
#include "engine/engine.hpp"

namespace game {

/// The main menu: a waving girl, Play and More. Any key quits the game.
class mainScreen final : public Layer {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<mainScreen>("mainScreen"); }

    mainScreen();

private:
    void placeIconAd();
    void addGirl();
    void tap(Vec2 point) const;

    Sprite* more_;
    Sprite* play_;
};

}  // namespace game
