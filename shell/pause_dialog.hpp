#pragma once

#include "app/globals.hpp"
#include "engine/engine.hpp"

namespace game {

/// The pause dialog: Yes leaves for the chooser, No plays on, More shows the other apps.
class Exit_PopUp_Ad_View final : public Layer {
public:
    /// Pauses sound and time and opens a dialog above all else in the running activity, unless one is open.
    static void pauseGame();
    /// Lets sound and time go on, if the game is paused.
    static void endPause();

    Exit_PopUp_Ad_View();

private:
    static void leave();
    void playOn();
};

}  // namespace game
