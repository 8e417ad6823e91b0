/*
 * Measures how dry the hands are and swaps the nail pictures as nails go from long to cut to
 * filed. Whole nails are indexed by nail, so a spot is first looked up in `kNailSpots`.
 */
#include "activities/jewellery/nails/hands.hpp"

#include <algorithm>

#include "activities/jewellery/nails/nail_tables.hpp"

namespace game::nails {

// A drop counts for at most 170, from 180 down to 10: one at 95 adds 85, half its share. The clamp
// keeps a drop below 10 from counting for more.
float Hands::percentDry() const {
    int wiped = 0;
    for (const Sprite* drop : waterDrops) wiped += kWet - std::max(drop->opacity(), kGone);
    return 100.f * static_cast<float>(wiped) / static_cast<float>((kWet - kGone) * waterDrops.size());
}

void Hands::spinIndicators() const {
    for (int spot = 0; spot < kNailCount; ++spot) {
        if (nailTargets[spot]->opacity() <= kFiled) continue;
        // Stopping first keeps a repeated call from adding a second spin to the first.
        nailIndicators[spot]->stopActions();
        nailIndicators[spot]->run(forever(sequence(show(), rotateTo(2, 720))));
    }
}

void Hands::hideIndicator(int spot) const {
    nailIndicators[spot]->stopActions();
    nailIndicators[spot]->setVisible(false);
}

// The three sequences run side by side with the same wait, so the tip starts to fall as the nail
// turns short.
void Hands::showCut(int spot, float wait) const {
    const int nail = kNailSpots.at(spot).nail;
    cutterNails[nail]->run(sequence(delay(wait), hide()));
    filerNails[nail]->run(sequence(delay(wait), show()));
    cutParts[spot]->run(sequence(delay(wait), show(), moveBy(0.5f, {0, -1000})));
}

void Hands::showFiled(int spot) const {
    const int nail = kNailSpots.at(spot).nail;
    filerNails[nail]->setVisible(false);
    filedNails[nail]->setVisible(true);
}

}  // namespace game::nails
