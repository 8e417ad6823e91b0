/*
 * Registers the scene factories of thirteen activities under the numbers 1 to 13. What it hands
 * over is the createScene functions themselves, so filling the table builds no scene at this
 * point. The number is the first argument and does not follow from the place of the line.
 */
#include "activities/activity_list.hpp"

#include "activities/fashion/dress_up/dress_up_view.hpp"
#include "activities/fashion/garment/fashion_design.hpp"
#include "activities/fashion/shoes/shoes_view.hpp"
#include "activities/jewellery/nails/nail_art.hpp"
#include "activities/jewellery/necklace/necklace_decorate.hpp"
#include "activities/salon/barber/barber.hpp"
#include "activities/salon/hair_salon/hair_salon.hpp"
#include "activities/salon/make_up/make_up_view.hpp"
#include "activities/shop/cash_machine/atm.hpp"
#include "activities/shop/ice_cream/ice_cream_shop.hpp"
#include "activities/show/contest/contest.hpp"
#include "activities/show/photo/photoshoot.hpp"
#include "activities/tattoo/tattoo_view.hpp"
#include "shell/activity_table.hpp"

namespace game {

// Giving a number in the middle of the sequence to another activity shifts those after it, and
// callers that pass a next activity as a plain number, as to OwnButtons::tap, have to follow.
void fillActivityTable() {
    // In the order in which Next leads through them.
    enterActivity(1, BeardView::createScene);
    enterActivity(2, FashionDesign::createScene);
    enterActivity(3, photoshoot::createScene);
    enterActivity(4, MakeUpView::createScene);
    enterActivity(5, ShoesDressupView::createScene);
    enterActivity(6, HairSalon::createScene);
    enterActivity(7, GirlDressupView::createScene);
    enterActivity(8, tattooView::createScene);
    enterActivity(9, Necklace_Decorate::createScene);
    enterActivity(10, contest::createScene);
    enterActivity(11, NailArt::createScene);
    enterActivity(12, Shop_Setup_View::createScene);
    enterActivity(13, ATM::createScene);
}

}  // namespace game
