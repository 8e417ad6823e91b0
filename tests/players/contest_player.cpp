/*
 * Plays one turn of the contest: unpicked categories come first, then the camera, the like button
 * and the way out.
 */
#include "activities/show/contest/contest.hpp"
#include "tests/players/players.hpp"

namespace game::players {

void playContest(HeadlessGame& game) {
    const auto& scene = HeadlessGame::layer<contest>();
    lift(game);
    if (const auto category = scene.unpickedCategory()) {
        // Without the thumbnail on screen, the category's icon is tapped instead. Icons count from
        // 1, so category 0 needs 1_icon_bt_contest.png.
        if (!tapPicture(game, format(stage::kDecorations[*category].thumbnails, 1)))
            tapPicture(game, format("%d_icon_bt_contest.png", *category + 1));
    } else if (scene.cameraState() == Gate::Open) {
        tapPicture(game, "camera_button_contest.png");
    } else if (scene.likeState() == Gate::Open) {
        tapPicture(game, "like_button_contest.png");
    } else {
        tapFirstOf(game, {"Done_contest.png", kOwnNextButton});
    }
}

}  // namespace game::players
