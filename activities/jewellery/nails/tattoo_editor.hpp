#pragma once

#include <array>
#include <vector>

#include "activities/common/edit_frame.hpp"

namespace game::nails {

/// Tattoos are dragged from their thumbnails, snap to the back of a hand, and can be edited there.
class TattooEditor {
public:
    explicit TattooEditor(Node& activity) : activity_(activity) {}

    /// Adds the edit frame and the two spots.
    void build();

    /// Puts a new tattoo under the finger, unless too many have been taken. Returns whether it did.
    bool take(const std::string& picture, Vec2 point);
    /// These two do nothing without a tattoo in the hand.
    void drag(Vec2 point);
    void putBack();
    /// Presses a button of the frame, or opens the frame around the piece at `point`.
    void touchPieces(Vec2 point);

    void closeFrame() const { editFrame->close(); }
    /// Lets each spot take a tattoo again, in place of the one it has.
    void reopenSpots() const;
    void showPieces(bool areShown) const;
    /// The pieces, and the tattoos that are on their way.
    void hideAll() const;

private:
    /// The back of one hand.
    struct Spot {
        Sprite* target = nullptr;
        Sprite* piece = nullptr;
        bool isFilled = false;
    };

    void applyEdit(Edit edit);

    Node& activity_;
    std::array<Spot, 2> spots_;
    std::vector<Sprite*> placedStickers;
    Sprite* dragged_ = nullptr;
    Vec2 returnPoint{0, 0};
    EditFrame* editFrame = nullptr;
    /// The spot, from 1, of the last snap or selection.
    int editPiece = 0;
};

}  // namespace game::nails
