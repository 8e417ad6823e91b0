#pragma once

#include "activities/common/paged_picker.hpp"

namespace game {

/// Make-up: five categories of ten items, each a slot of the face's skeleton.
class MakeUpView final : public PagedPicker {
public:
    enum Category { Eyebrows = 1, Lips = 2, Lashes = 3, Eyeballs = 4, Blush = 5 };

    static std::unique_ptr<Scene> createScene() { return Scene::of<MakeUpView>("MakeUpView"); }
    MakeUpView();

private:
    void putOn(int category, int item) override;
    void playIdle();

    Skeleton* face_;
};

}  // namespace game
