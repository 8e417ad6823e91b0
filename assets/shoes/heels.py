"""The ten heels, drawn in place. Each comes with the sole, which takes the same tint."""

from kit import motifs
from kit.draw import around, flat, line, place, radial, tiles
from kit.paths import oval, polygon, rounded, star

from .last import DARK, EDGE, FLOOR, GREY, PALE, UNDERSIDE, WELT, WHITE, leather, polished, strap, trim

SEAT = "M742 400 872 350"  # every outline starts here, under the sole, and goes on down the back
WEDGE = f"M560 590 700 430 872 350C884 420 852 500 856 {FLOOR}H540Z"
ROUNDED = radial(WHITE, (0.6, PALE), GREY, centre=(0.36, 0.3), radius=0.8)


def _tip(left, right):
    return trim(rounded(left, FLOOR - 13, right - left, 14, 4), DARK)


def _cup():
    return leather(f"{SEAT}C876 390 852 416 826 420C796 422 780 400 742 400Z", depth=7)


def stiletto():
    return leather(f"{SEAT}C880 410 836 440 836 594H816C816 470 800 404 742 400Z", depth=8) + _tip(813, 839)


def block():
    layers = line("".join(f"M740 {y}H890" for y in range(420, 590, 28)), GREY, 3)
    return leather(f"{SEAT}C884 420 866 500 866 594H778C782 500 776 430 742 400Z", layers) + _tip(775, 869)


def woven_wedge():
    plait = line("M2 2 12 11 2 20M14 2 24 11 14 20", GREY, 3) + line("M0 22H24", DARK, 2)
    return leather(WEDGE, flat(WEDGE, tiles(plait, 24, 23))) + _tip(540, 859)


def spool():
    flutes = line("M786 400C816 460 816 520 786 592M824 390Q822 500 820 592M856 380C830 460 826 520 852 592", GREY, 3.5)
    return (leather(f"{SEAT}C884 410 836 440 836 496Q838 556 874 594H766Q804 556 804 496C804 440 780 410 742 400Z",
                    flutes, 8) + trim(rounded(794, 484, 52, 20, 10)) + _tip(762, 878))


def pearls():
    balls = "".join(leather(oval(824, y, radius), flat(oval(824 - radius / 3, y - radius / 3, radius / 4), WHITE), 0,
                            ROUNDED) for y, radius in ((574, 21), (532, 27), (482, 33), (426, 39)))
    return _tip(808, 840) + balls + _cup()


def heart():
    outer = "M820 452C836 400 900 410 896 470C894 520 846 556 820 594C794 556 746 520 744 470C740 410 804 400 820 452Z"
    return (strap("M822 410V460", 18, PALE) + _cup() + _tip(796, 844)
            + leather(outer, place(trim(motifs.HEART, GREY), 820, 496, 0.8)))


def twist():
    coils = "".join(leather(f"M{824 - r} {y + 8}C{824 - r - 8} {y + 44} {824 + r + 8} {y + 20} {824 + r} {y - 12}"
                            f"C{824 + r - 4} {y - 34} {824 - r} {y - 14} {824 - r} {y + 8}Z", depth=5,
                            fill=GREY if index % 2 else WHITE)
                    for index, (y, r) in enumerate(zip(range(574, 400, -27), range(13, 60, 5))))
    return _tip(810, 838) + coils + _cup()


def crystal():
    left, right, waist = (758, 450), (888, 440), [(798, 462), (850, 458)]
    foot = (824, 594)
    facets = [([(770, 390), left, waist[0]], WHITE), ([(770, 390), waist[0], (822, 380)], PALE),
              ([(822, 380), *waist], WHITE), ([(822, 380), waist[1], (870, 356)], GREY),
              ([(870, 356), waist[1], right], PALE), ([left, waist[0], foot], PALE), ([*waist, foot], WHITE),
              ([waist[1], right, foot], GREY)]
    cuts = "".join(flat(polygon(points), tone) + line(polygon(points), DARK, 2) for points, tone in facets)
    return leather(polygon([(770, 390), (870, 356), right, foot, left]), cuts, 0) + _tip(804, 844)


def starry_wedge():
    window = "M700 560C716 500 760 452 822 430Q832 430 830 444Q816 500 816 560Q816 570 804 570H710Q698 570 700 560Z"
    frame = f'<path d="{WEDGE}{window}" fill="{PALE}" fill-rule="evenodd" stroke="{EDGE}" stroke-width="4"/>'
    studs = "".join(trim(oval(x, y, 6)) for x, y in ((664, 566), (680, 524), (704, 486), (736, 454), (774, 428),
                                                    (814, 408), (850, 400)))
    return frame + studs + line("M786 448V490", EDGE, 3) + trim(star(776, 522, 38)) + _tip(540, 859)


def rose_stem():
    leaf = trim("M0 0C10-34 44-44 66-40C62-12 36 10 0 0Z", PALE, line("M0 0 50-30", DARK, 2.5))
    petals = around(trim("M0 0C-40-14-28-56 0-54C28-56 40-14 0 0Z"), 6)
    bloom = petals + place(petals, 0, 0, 0.62, 30) + trim(oval(0, 0, 13), GREY)
    leaves = place(leaf, 826, 566, 0.9) + place(leaf, 822, 548, (-0.9, 0.9))
    return leaves + strap("M824 440Q814 520 826 592", 15, PALE) + _cup() + _tip(806, 846) + place(bloom, 824, 452)


SOLE = leather(f"{WELT}Q880 354 874 364{UNDERSIDE}", depth=5, fill=PALE)
HEELS = [polished(draw(), gleams) + SOLE for draw, gleams in (
    (stiletto, [[(796, 402), (816, 436), (824, 490)]]),
    (block, [[(784, 410), (796, 480), (795, 574)]]),
    (woven_wedge, [[(842, 390), (834, 480), (828, 578)]]),
    (spool, [[(792, 406), (808, 432), (816, 472)]]),
    (pearls, [[(802, 488), (808, 474), (820, 468)], [(806, 536), (811, 524), (822, 520)]]),
    (heart, [[(762, 490), (762, 452), (790, 436)]]),
    (twist, [[(792, 446), (812, 436), (840, 432)], [(804, 498), (818, 490), (836, 486)]]),
    (crystal, [[(810, 470), (816, 500), (821, 546)], [(820, 400), (813, 426), (808, 452)]]),
    (starry_wedge, [[(846, 430), (836, 500), (834, 574)]]),
    (rose_stem, []),
)]
