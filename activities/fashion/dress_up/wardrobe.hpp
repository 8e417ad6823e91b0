#pragma once

// What the girl has to wear: how it is laid out in the picker, and which of her slots show it.

#include "activities/fashion/dress_up/dress_up_view.hpp"

namespace game::wardrobe {

inline constexpr float kOpeningSeconds = 2;

[[nodiscard]] picker::Table table();

/// An item replaces the others of its category. A dress also replaces top and trousers, and either of those a dress.
void wear(Skeleton& girl, GirlDressupView::Category category, int item);

}  // namespace game::wardrobe
