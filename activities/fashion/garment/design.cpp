/*
 * Answers what follows from a garment's category and number: its outline with the places on it,
 * the picture for each stage, and the model's slots that show it worn. The answers come from
 * constant tables and are worked out anew at each call, so a changed design needs no further
 * update here. An outline without a pattern place also has no pattern tab.
 */
#include "activities/fashion/garment/design.hpp"

#include <algorithm>

#include "engine/core/log.hpp"

namespace game::garment {
namespace {

constexpr Shape kTrousers{kTrousersDots, kTrousersCut, {526, 345}, {457, 435}, Vec2{573, 427}};
constexpr Shape kShorts{kShortsDots, kShortsCut, {513, 361}, {356, 363}, Vec2{628, 366}};
constexpr Shape kPalazzo{kPalazzoDots, kPalazzoCut, {581, 364}, {473, 388}};
constexpr Shape kTShirt{kTShirtDots, kTShirtCut, {484, 313}, {457, 435}};

/// By category, then by stage.
constexpr std::array<std::array<const char*, 5>, kCategories.size()> kPictures{{
    {"FDs_pent_%d.png", "FDpent_line_%d.png", "FDpent_pencil_sketch_%d.png", "FDpapper_pent_%d.png", "FDjeans_%d.png"},
    {"FDs_plazo_%d.png", "FDplazo_line_%d.png", "FDplazo_pencil_sketch_%d.png", "FDpapper_plazo_%d.png",
     "FDcolor_use_plazo_%d.png"},
    {"FDs_t_shirt_%d.png", "FDt_shirt_line_%d.png", "FDt_shirt_pencil_sketch_%d.png", "FDpapper_t_shirt_%d.png",
     "FDcolor_use_t_shirt_%d.png"},
}};

}  // namespace

const Shape& Design::shape() const {
    if (category == Category::Palazzo) return kPalazzo;
    if (category == Category::TShirt) return kTShirt;
    // Shorts have no category of their own: they are numbers 4 and 7 of the trousers and share
    // their picture names.
    return number == 4 || number == 7 ? kShorts : kTrousers;
}

std::string Design::picture(Stage stage) const {
    // The enum values serve as indices, so the table must keep the order of Category and Stage.
    // Trousers number 4 as Outline gives "FDpent_line_4.png".
    return format(kPictures.at(static_cast<int>(category)).at(static_cast<int>(stage)), number);
}

Names Design::outfit(int patternNo, int stickerNo) const {
    using namespace model_slots;
    // Slot numbers start at 1, so 0 is raised to 1 here. A T-shirt without a sticker gets
    // chestSticker(1) alone, without the leg slot.
    const int sticker = std::max(stickerNo, 1);
    const Names stickers = joined({legSticker(sticker), chestSticker(sticker)});
    if (category == Category::TShirt) {
        return joined({top(number), trousers(1), stickerNo > 0 ? stickers : chestSticker(1)});
    }
    if (category == Category::Palazzo) return joined({top(1), palazzo(number), stickers});
    return joined({top(1), trousers(number), stickers, pattern(std::max(patternNo, 1))});
}

}  // namespace game::garment
