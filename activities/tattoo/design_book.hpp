#pragma once

#include <array>

#include "activities/tattoo/designs.hpp"
#include "engine/scene/label.hpp"
#include "engine/scene/sprite.hpp"

namespace game::tattoo {

/// The book of tattoos. It opens on the covers of the designs; a design's parts then hang on pages that turn upwards.
/// The first part is free. Designs and parts count from 1.
class DesignBook {
public:
    static constexpr float kTurnSeconds = 1;
    static constexpr Vec2 kBadgePosition{650, 495};

    explicit DesignBook(Node& studio) : studio_(studio) {}

    /// Adds it to the studio, parked.
    void build();

    /// Has the book's pictures decoded before the scene's other ones, in the order in which they come: the book with
    /// its covers, then the pages. A design's pages are large and all come at once.
    void decodeFirst() const;
    void showCovers() const;
    /// Shows the pages of the design whose cover is at `point`, if there is one. Returns whether there is.
    bool openDesignAt(Vec2 point);
    /// Turns a page, if an arrow is at `point`. Returns whether one is.
    bool turnPageAt(Vec2 point);
    void close() const;

    [[nodiscard]] int design() const { return designNo; }
    /// The part on top, if it is at `point`.
    [[nodiscard]] std::optional<int> partAt(Vec2 point) const;
    [[nodiscard]] bool isLocked(int part) const;
    void unlock(int part) const;

private:
    using Pages = std::array<Sprite*, kPartCount>;

    void buildPages();
    void turnPage(int& counter, void (DesignBook::*turn)());
    void NextPage_Turn();
    void PreviousPage_Turn();
    /// The page and all that is on it.
    [[nodiscard]] std::array<Node*, 4> leafOf(int page) const;

    Node& studio_;
    int designNo = 0;
    /// The pages that are turned away, and those that are not.
    int nextTurnCount = 0;
    int prevTurnCount = 0;

    Sprite* book = nullptr;
    std::array<Sprite*, kDesignCount> designThumb{};
    Sprite* nextPageButton = nullptr;
    Sprite* prevPageButton = nullptr;
    Pages bookPage{};
    std::array<Pages, kDesignCount> partPicture{};
    Pages coinBadge{};
    std::array<Label*, kPartCount> priceLabel{};
};

}  // namespace game::tattoo
