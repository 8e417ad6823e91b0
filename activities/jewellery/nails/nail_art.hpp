/*
 * Declares a scene that works as a state machine with two variables: `step` is the stage reached,
 * and `touchMode` is what a touch means within it. The table kTools ties a step to its modes, its
 * sprite and its work method, so that the same code can offer, take, move and put back each of the
 * five tools. Ending a stage sets the next step and, after a delay, ToolCome() sets the mode that
 * opens it. Much of the remaining state lies in the sprites themselves, whose opacity, scale or
 * visibility the touch code reads.
 */
#pragma once

#include <array>
#include <span>
#include <vector>

#include "activities/common/activity.hpp"
#include "activities/common/reward_popup.hpp"
#include "activities/jewellery/nails/artwork.hpp"
#include "activities/jewellery/nails/hands.hpp"
#include "activities/jewellery/nails/nail_tables.hpp"
#include "activities/jewellery/nails/tattoo_editor.hpp"
#include "engine/scene/progress_bar.hpp"

namespace game {

/// The manicure and nail-art activity. Five tools treat the hands, a nail shape is chosen, and then the nails and hands
/// are decorated freely from six categories until Done.
class NailArt final : public RewardedActivity {
public:
    // ToolCome() finds the tool by comparing this value with the entries of kTools, so the gaps in
    // the numbers do no harm.
    enum class Step {
        Cream = 1,
        Shower = 3,
        Tissue = 5,
        Cutter = 7,
        Filer = 9,
        Shape = 11,
        // Lasts from the tap on Done until ToolOut(). As touchShapes() demands Step::Shape, the
        // shapes can no longer be changed while they leave.
        ShapeConfirmed = 12,
        Decoration = 13,
    };

    /// What a touch does now.
    enum class Mode {
        // The tools have three modes each, and kTools is searched by the first two. No mode may
        // stand in two entries, because the search stops at the first match.
        CreamReady = 0,
        CreamInHand,
        CreamFinished,
        ShowerReady,
        ShowerInHand,
        ShowerFinished,
        TissueReady,
        TissueInHand,
        TissueFinished,
        CutterReady,
        CutterInHand,
        // Stands in the cutter's entry as its finished mode, but is entered at each cut. After a
        // second the mode goes back to CutterReady, unless that was the last nail.
        Cutting,
        FilerReady,
        FilerInHand,
        FilerFinished,
        ShapeIconReady,
        // The shapes are still popping in and do not answer yet.
        ShapesComing,
        Shapes,
        NoCategory,
        // Holds while the polishes come in; popInShelf() then turns it into Polish.
        PolishOpening,
        Polish,
        PolishBrush,
        Glitter,
        GlitterBrush,
        Design = 25,
        Diamond = 30,
        Ring = 35,
    };

    static std::unique_ptr<Scene> createScene() { return Scene::of<NailArt>("NailArt"); }
    NailArt();

    [[nodiscard]] Step currentStep() const { return step; }
    [[nodiscard]] Mode currentMode() const { return touchMode; }

private:
    // The value is an index: into `shelves`, into the openings in touchCategories() and into the
    // last six of bottomThumbs. All of them must keep this order.
    enum class Category { Polish, Glitter, Design, Diamond, Ring, Tattoo };
    // Moves forward only, from NotOffered at the first pick of a shape to Tapped at Done.
    enum class ShapeDone { NotOffered, Offered, Tapped };
    using Sprites = std::vector<Sprite*>;

    static constexpr int kCategoryCount = 6;
    static constexpr int kShapeIcon = 5;  // the tools' icons come before it, and the categories' after it

    // An entry is identified by its address, which iconOf() turns into an index, so pass it by
    // reference and do not copy it.
    struct Tool {
        Step step;
        Mode ready;
        Mode inHand;
        Mode finished;
        // A pointer to a member, since the table is static and the sprites exist only once an
        // activity has built them.
        Sprite* NailArt::*sprite;
        const char* loop;  // null for a silent tool
        // From the finger to the point where the tool works; touchMoved() adds it to place the
        // probe. The tissue does not use the probe.
        Vec2 probeOffset;
        Vec2 hint;
        void (NailArt::*work)(const Tool&);
    };
    static const std::array<Tool, kShapeIcon> kTools;

    /// The items of one category. An item is locked while its badge is visible.
    struct Shelf {
        // Both lists run in parallel and need kItemCount entries, because popInShelf() indexes
        // them by item together with sidePanels.
        Sprites thumbs;
        Sprites badges;
    };

    // nail_art.cpp
    void touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point, const Touch& touch) override;
    void touchEnded(Vec2 point) override;
    void ToolCome();
    void popInIcons(std::span<Sprite* const> icons);
    void hideHint();
    static void randomSound();
    void GenralParticleLarge(Vec2 point, float wait);
    void GenralParticleSmall(Vec2 point, float wait);
    void burst(const char* file, Vec2 point, float scale, float wait);
    void finish();

    // layout.cpp
    void buildSalon();
    void buildHands();
    void buildNails();
    void buildPickers();
    void buildTools();
    void buildPaintLayers();
    void buildCatalogue();
    void buildOverlays();

    // manicure.cpp
    void offerTool(const Tool& tool);
    [[nodiscard]] Sprite& iconOf(const Tool& tool) const;
    [[nodiscard]] const Tool* toolInHand() const;
    void takeTool(Vec2 point);
    void putBackTool(const Tool& tool);
    // Valid only after takeTool() has stored returnPoint.
    [[nodiscard]] Action flightHome() const;
    void showRubbing(float percentDone);
    void finishTool(const Tool& tool, Step next, float wait);
    void finishRubbing(const Tool& tool, Vec2 burstPoint, float barWait);
    void spreadCream(const Tool& tool);
    void rinse(const Tool& tool);
    void wipe(const Tool& tool);
    void cut(const Tool& tool);
    void cutNail(const Tool& tool, int spot);
    void file(const Tool& tool);

    // shapes.cpp
    void touchShapes(Vec2 point);
    void offerShapes();
    void pickShape(int number);
    void confirmShape();
    void ToolOut();

    // panels.cpp
    [[nodiscard]] Shelf& shelf(Category category) { return shelves.at(static_cast<std::size_t>(category)); }
    [[nodiscard]] std::span<Sprite* const> categoryButtons() const;
    void touchCategories(Vec2 point);
    void AllPanel();
    void NailPolish_Call();
    void Glitter_Call();
    void NailDesign_Call();
    void Diamond_Call();
    void Ring_Call();
    void Tatoo_Call();
    // Without a mode, touchMode stays as it was, which is how the tattoos open.
    void popInShelf(Category category, float badgeWait, std::optional<Mode> mode);
    void openFingerView(bool showsDesign);
    void openHandView();
    void showView(bool isCloseUp);

    // decorations.cpp
    void touchItems(Vec2 point);
    void touchTattooThumbs(Vec2 point);
    void buy(Sprite& badge);
    void pickPolish(int item);
    void pickGlitter(int item);
    void pickDesign(int item);
    void pickDiamond(int item);
    void pickRing(int item);
    void takeBrush(Category category, int item);
    // While this holds, a move paints, the end of the touch puts the brush back, and popInShelf()
    // leaves the mode alone.
    [[nodiscard]] bool isBrushInHand() const {
        return touchMode == Mode::PolishBrush || touchMode == Mode::GlitterBrush;
    }
    void paintNail(Vec2 point, const Touch& touch);
    void putBackBrush();

    Step step = Step::Cream;
    Mode touchMode = Mode::CreamReady;
    int stepProgress = 0;          // masks, drops or nails that the present tool has finished
    bool hasWaterSettled = false;  // until then the drops fade in, which undoes the wiping
    // Where the icon of the tool taken last stands. One value is enough, as there is one tool in
    // hand at a time.
    Vec2 returnPoint{0, 0};
    // The paused loop started by takeTool(). It is resumed by showRubbing() and stopped when the
    // tool is put back or finishes.
    audio::EffectId toolSoundId = 0;
    ShapeDone shapeDoneState = ShapeDone::NotOffered;
    Sprite* wantedBadge = nullptr;  // of the locked item that was tapped last

    coin_panal* Coin_Drovanel = nullptr;
    RewardPopup* rewardPopup = nullptr;
    Sprite* background = nullptr;
    Sprite* whiteScreen = nullptr;
    Sprite* pointingHand = nullptr;
    Sprite* progressBarBack = nullptr;
    ProgressBar* progressBar = nullptr;
    Sprite* bottomPanel = nullptr;
    // Must hold the tools in the order of kTools, then the shape icon, then the categories in the
    // order of Category.
    Sprites bottomThumbs;
    Sprites shapeThumbs;
    // One behind each item, shared by all six categories, so a panel has to be collapsed before
    // the next one opens.
    Sprites sidePanels;
    std::array<Shelf, kCategoryCount> shelves;
    Sprite* shapeDoneButton = nullptr;
    Sprite* finalDoneButton = nullptr;

    // The tools
    Sprite* probe = nullptr;
    Sprite* maskBrush = nullptr;
    Sprite* shower = nullptr;
    Particles* showerParticle = nullptr;
    Sprite* tissue = nullptr;
    Sprite* nailCutter = nullptr;
    Particles* skinParticle = nullptr;
    Sprite* nailFiler = nullptr;
    Sprite* brush = nullptr;
    Sprite* brushTip = nullptr;

    nails::Hands hands_;
    nails::Artwork artwork_;
    // Receives the activity before the constructor's body has run, when the sprite pointers are
    // still null. What needs them has to wait for build().
    nails::TattooEditor tattoos_{*this};
    // Set back to kReady each time the polishes or the glitters are opened, so that the nail can
    // be painted again.
    Sprites paintCheckpoints;
};

}  // namespace game
