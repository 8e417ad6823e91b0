#pragma once

#include "activities/common/paged_picker.hpp"

namespace game {

/// Shoe design: a body, a heel and an ornament, with a tint for each of the first two.
class ShoesDressupView final : public PagedPicker {
public:
    /// `Colours` is a menu, which shows the buttons of the last two.
    enum Category { Body = 1, Heel = 2, Colours = 3, Pattern = 4, BodyColour = 5, HeelColour = 6 };

    static std::unique_ptr<Scene> createScene() { return Scene::of<ShoesDressupView>("ShoesDressupView"); }
    ShoesDressupView();

private:
    void putOn(int category, int item) override;
    void openMenu(int number) override;
    void Next_Move() override;

    Sprite* heel_ = nullptr;
    Sprite* body_ = nullptr;
    Sprite* pattern_ = nullptr;
    Sprite* bodyColourButton_ = nullptr;
    Sprite* heelColourButton_ = nullptr;
};

}  // namespace game
