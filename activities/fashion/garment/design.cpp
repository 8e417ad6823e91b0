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

// The capitals in the slots' names are irregular.
Names topSlots(int n) { return {format("Top_%d", n)}; }
Names trouserSlots(int n) { return {format(n == 1 ? "R_pent_%d" : "r_pent_%d", n), format("L_pent_%d", n)}; }
Names darkTrouserSlots(int n) {
    return {format(n == 1 ? "r_Black_pent_%d" : "R_Black_pent_%d", n), format("l_Black_pent_%d", n)};
}
Names palazzoSlots(int n) { return {format("l_plazo_%d", n), format("r_plazo_%d", n)}; }
Names patternSlots(int n) { return {format("scratch_%d", n)}; }
Names legStickerSlots(int n) { return {format(n == 2 ? "P_stiker_%d" : "p_stiker_%d", n)}; }
Names chestStickerSlots(int n) { return {format("s_stiker_%d", n)}; }

Names joined(std::initializer_list<Names> groups) {
    Names all;
    for (const Names& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

Names series(Names (*slotsOf)(int), int first, int last) {
    Names all;
    for (int number = first; number <= last; ++number) all = joined({all, slotsOf(number)});
    return all;
}

}  // namespace

const Shape& Design::shape() const {
    if (category == Category::Palazzo) return kPalazzo;
    if (category == Category::TShirt) return kTShirt;
    return number == 4 || number == 7 ? kShorts : kTrousers;
}

std::string Design::picture(Stage stage) const {
    return format(kPictures.at(static_cast<int>(category)).at(static_cast<int>(stage)), number);
}

Names Design::outfit(int patternNo, int stickerNo) const {
    const int sticker = std::max(stickerNo, 1);
    const Names stickers = joined({legStickerSlots(sticker), chestStickerSlots(sticker)});
    if (category == Category::TShirt) {
        return joined({topSlots(number), trouserSlots(1), stickerNo > 0 ? stickers : chestStickerSlots(1)});
    }
    if (category == Category::Palazzo) return joined({topSlots(1), palazzoSlots(number), stickers});
    return joined({topSlots(1), trouserSlots(number), stickers, patternSlots(std::max(patternNo, 1))});
}

Names firstOutfitSlots() {
    return joined({topSlots(1), trouserSlots(1), palazzoSlots(1), patternSlots(1), legStickerSlots(1)});
}

Names otherOutfitSlots() {
    return joined({series(topSlots, 2, kDesignsPerCategory), series(trouserSlots, 2, kDesignsPerCategory),
                   series(darkTrouserSlots, 1, kDesignsPerCategory), series(palazzoSlots, 2, kDesignsPerCategory),
                   series(patternSlots, 2, kPatternCount), series(legStickerSlots, 2, kStickerCount),
                   series(chestStickerSlots, 1, kStickerCount)});
}

}  // namespace game::garment
