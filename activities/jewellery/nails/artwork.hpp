#pragma once

#include <vector>

#include "app/globals.hpp"
#include "engine/scene/draw_node.hpp"
#include "engine/scene/sprite.hpp"

namespace game::nails {

/// The nails' shape and decorations, in two views of which one shows: both hands, and the close-up of one finger.
/// The activity adds the nodes. Items count from 0, and their pictures from 1.
struct Artwork {
    /// Counts from 1.
    void setShape(int number);
    /// These two wipe what was painted before.
    void startPolish(Color colour) const;
    void startGlitter() const;
    void setDesign(int item);
    /// Has the close-ups of the designs for the present shape decoded while their thumbnails come in.
    void preloadDesigns() const;
    void setDiamond(int item);
    void setRing(int item) const;
    /// Shows one view with the decorations chosen so far, and hides the other.
    void showView(bool isCloseUp) const;

    /// The close-up of a design on the present shape.
    [[nodiscard]] std::string designCloseUp(int item) const;

    int shapeNo = 0;
    bool polishPainted = false;
    bool glitterPainted = false;
    bool designUsed = false;
    bool diamondUsed = false;

    // Both hands
    Sprite* handSprite = nullptr;
    Sprite* baseNail = nullptr;
    Sprite* grayNail = nullptr;
    Sprite* glitterShape = nullptr;
    Sprite* patternSet = nullptr;
    std::vector<Sprite*> diamondStones;
    Sprite* ringPreview = nullptr;

    // The close-up
    Sprite* fingerOverlay = nullptr;
    Sprite* nailOverlay = nullptr;
    DrawNode* polishStencil = nullptr;
    Sprite* polishLayer = nullptr;
    Sprite* nailShine = nullptr;
    DrawNode* glitterStencil = nullptr;
    Sprite* glitterLayer = nullptr;
    Sprite* glitterOverlay = nullptr;
    Sprite* designPreview = nullptr;
    Sprite* diamondPreview = nullptr;
};

}  // namespace game::nails
