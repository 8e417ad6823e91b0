#pragma once

#include "activities/common/paged_picker.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace game {

/// Dress-up: a girl and her wardrobe. Its seven category buttons take turns in one column.
class GirlDressupView final : public PagedPicker {
public:
    enum Category { Dress = 1, Top = 2, Trousers = 3, Shoes = 4, Necklace = 5, Earrings = 6, Goggles = 7 };

    static std::unique_ptr<Scene> createScene() { return Scene::of<GirlDressupView>("GirlDressupView"); }
    GirlDressupView();

private:
    /// The category buttons that are in the column together, and the arrow that leads to the others.
    struct ColumnPage {
        std::vector<Sprite*> buttons{};
        Sprite* arrow = nullptr;
        /// Until the arrow shows and touches are served again.
        float entranceSeconds = 0;
    };

    ColumnPage addColumnPage(Category first, Category last, const picker::Control& arrow, float entranceSeconds);
    static void bringIn(const ColumnPage& page);
    bool tapColumnArrow(const ColumnPage& shown, const ColumnPage& other, Vec2 point);
    void showDelight();

    bool tapOwnControls(Vec2 point) override;
    void putOn(int category, int item) override;

    Skeleton* girl_;
    ColumnPage firstPage_;
    ColumnPage secondPage_;
    int pickCount_ = 0;
};

}  // namespace game
