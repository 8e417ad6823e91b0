#pragma once

#include "activities/common/paged_picker.hpp"

namespace game {

/// Shoe design: a body, a heel and an ornament, with a tint for each of the first two.
class ShoesDressupView final : public PagedPicker {
public:
    /// `Colors` is a menu, which shows the buttons of the last two.
    enum Category { Body = 1, Heel = 2, Colors = 3, Pattern = 4, BodyColor = 5, HeelColor = 6 };

    static std::unique_ptr<Scene> createScene() { return Scene::of<ShoesDressupView>("ShoesDressupView"); }
    ShoesDressupView();

private:
    void putOn(int category, int item) override;
    void openMenu(int number) override;
    void Next_Move() override;

    Sprite* heel_ = nullptr;
    Sprite* body_ = nullptr;
    Sprite* pattern_ = nullptr;
    Sprite* bodyColorButton_ = nullptr;
    Sprite* heelColorButton_ = nullptr;
};

}  // namespace game
