#pragma once

#include "activities/common/paged_picker.hpp"
#include "tests/support/game_test.hpp"

namespace game {

/// A test of make-up, shoe design or dress-up. Each gesture waits until the scene has come to rest.
class PickerTest : public GameTest {
protected:
    [[nodiscard]] static PagedPicker& picker() { return HeadlessGame::layer<PagedPicker>(); }

    void open(int activity) {
        game.open(activity);
        settle();
    }
    void settle() { game.wait(3.1); }
    void tapAndSettle(const Node& node) {
        players::tapOn(game, node);
        settle();
    }
    void choose(int category) { tapAndSettle(picker().buttonOf(category)); }
    /// Buys it first, if need be. It has to be on the page.
    void pick(int category, int item) {
        if (picker().badgeOf(category, item).isVisible()) tapAndSettle(picker().badgeOf(category, item));
        tapAndSettle(picker().thumbnailOf(category, item));
    }
    /// The items of a category whose thumbnails are on screen.
    [[nodiscard]] static std::vector<int> page(int category, int items = 10) {
        std::vector<int> shown;
        for (int item = 1; item <= items; ++item) {
            if (picker().thumbnailOf(category, item).scale() > 0) shown.push_back(item);
        }
        return shown;
    }
};

}  // namespace game
