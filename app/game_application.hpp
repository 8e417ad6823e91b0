/*
 * Starts the game, halts and resumes its frames around the background, and squashes layers to make
 * room for the banner.
 */
#pragma once

#include "app/globals.hpp"
#include "engine/application.hpp"

namespace game {

class GameApplication final : public Application {
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
    [[nodiscard]] GlAttributes glAttributes() const override;

    /// One round of `viewScale`.
    static void GetBannerHeight(Node& layer);
};

}  // namespace game
