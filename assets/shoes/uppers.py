"""The ten uppers, drawn in place."""

from kit import motifs
from kit.draw import flat, glint, line, place, tiles
from kit.ornaments import snowflake
from kit.paths import curve_through, oval, polar, rounded, star, symmetric, tapered

from .last import DARK, EDGE, GREY, PALE, WELT, leather, lining, polished, stitches, strap, trim

# Outlines run along the welt, up the back, forward along the top and down over one of these toes.
BACK = f"{WELT}C900 300 898 236 858 180"
ALMOND_TOE = "C460 484 392 502 350 536Q330 554 336 566Z"
POINTED_TOE = "C460 486 380 526 312 556Q320 564 336 566Z"
ROUND_TOE = "C470 476 420 482 380 490C330 500 322 544 336 566Z"
FAR_WALL = "M858 180C790 180 712 244 646 320C596 378 560 430 514 456L560 530 690 404 860 320Z"
CREASES = flat(tapered([(540, 556), (604, 510), (664, 420), (750, 358)], [0, 14, 12, 0]), GREY, 0.4)


def _buckle(x, y, angle=0):
    frame = rounded(-15, -19, 30, 38, 9)
    return place(line(frame, EDGE, 11) + line(frame, PALE, 5) + line("M-14 0H8", EDGE, 4), x, y, 1, angle)


def _beads(points, radius=9):
    return "".join(trim(oval(x, y, radius)) for x, y in points)


def _footbed():
    bed = f"{WELT}C884 330 872 314 850 314C790 322 730 350 682 392C620 448 590 528 516 542C450 548 352 530 336 566Z"
    return leather(bed, stitches("M366 560C440 566 490 570 524 562C602 550 628 458 690 406C740 366 800 344 854 332"),
                   0, GREY)


def _counter(top=180):
    """The cup round the heel of an open shoe."""
    return (lining(f"M856 {top}C810 {top + 10} 772 270 760 350L860 330Z")
            + leather(f"M742 388C782 366 830 353 872 346C900 300 896 236 856 {top}C840 270 796 330 742 388Z", depth=9))


def _ankle_strap(buckle=True):
    return (strap("M700 196C730 150 810 140 856 166", 16, GREY)
            + strap("M700 196C730 226 820 212 858 170") + (_buckle(786, 206, -14) if buckle else ""))


def pump():
    seam = stitches("M862 206C820 264 734 288 676 362C636 418 598 500 540 500Q500 494 496 474")
    return lining(FAR_WALL) + leather(f"{BACK}C820 244 722 272 664 352C624 408 590 484 544 484Q516 480 514 456"
                                      f"{POINTED_TOE}", CREASES + seam)


def mary_jane():
    scallops = [(846, 222), (824, 254), (796, 280), (766, 302), (736, 326), (708, 352), (684, 382), (662, 414),
                (640, 446), (614, 474), (582, 494), (546, 496), (520, 472)]
    eyelets = flat("".join(oval(x + 3, y + 5, 4) for x, y in scallops), DARK)
    frill = "".join(trim(oval(x, y, 20)) for x, y in scallops)
    shell = f"{BACK}C826 262 732 292 676 374C636 430 596 498 544 492Q516 484 514 456{ROUND_TOE}"
    return (lining(FAR_WALL) + strap("M612 320Q640 304 664 322", 22, GREY)
            + leather(shell, CREASES + frill + eyelets) + strap("M608 322C596 352 626 410 660 436", 28)
            + trim(oval(656, 430, 17)) + flat(oval(651, 430, 2.5) + oval(661, 430, 2.5), EDGE))


def peep_toe():
    pleats = line("M440 500Q430 540 446 584M480 480Q480 540 500 586M510 466Q528 530 556 572", GREY, 5)
    vamp = ("M392 579C440 586 490 585 528 580Q580 572 606 540C560 530 530 500 520 450"
            "C480 474 430 494 388 508Q406 544 392 579Z")
    return (_footbed() + lining("M520 450Q570 452 596 490L570 530Z") + leather(vamp, pleats) + _counter(168)
            + _ankle_strap())


def laced_boot():
    eyelets = [(568, 452), (600, 414), (628, 372), (654, 328), (676, 282), (694, 234), (704, 186), (708, 140)]
    laces = "".join(strap(f"M{x} {y}l-34-22", 5) + trim(oval(x, y, 7), DARK) for x, y in eyelets)
    panels = (flat("M900 230C820 250 780 310 776 380H900Z", GREY, 0.6)
              + stitches("M900 230C820 250 780 310 776 380M560 570C566 490 730 330 738 110M410 496Q440 540 424 586"))
    shell = f"{WELT}C904 290 880 230 856 190Q846 140 854 92Q770 124 678 104C680 230 610 370 514 456{ALMOND_TOE}"
    tie = strap("M676 116C630 70 606 124 676 116C620 130 640 170 676 116M676 116Q660 170 632 196", 5)
    return lining("M678 104Q760 66 854 92L800 140Z") + leather(shell, CREASES + panels) + laces + tie


def t_bar():
    drops = "".join(place(trim(motifs.DROP, DARK), x, y, 0.42, angle)
                    for x, y, angle in ((560, 540, -60), (612, 506, -30), (650, 456, -20), (690, 400, -10)))
    shell = f"{BACK}C846 280 750 300 684 366C640 414 612 484 552 494Q520 490 514 456{ALMOND_TOE}"
    return (lining("M858 180C810 200 790 260 720 304C650 350 590 440 514 456L560 530 690 404 860 320Z")
            + leather(shell, drops + stitches("M866 230C840 300 770 316 724 352"))
            + strap("M506 464C590 400 660 300 700 200", 18) + _ankle_strap()
            + _beads([(560, 416), (600, 370), (636, 320), (668, 266)], 11))


def slingback():
    quilting = flat(rounded(300, 300, 500, 320), tiles(line("M0 1H30M1 0V30", GREY, 2.5), 30, 30, 30))
    cap = leather("M290 560 396 500Q420 540 404 600H290Z", depth=0, fill=DARK)
    vamp = "M336 566C390 584 470 588 528 580C600 570 628 500 672 448L690 390C630 440 580 500 540 488Q516 480 514 456"
    return (strap("M640 400C700 320 800 236 866 232", 16, GREY) + _footbed()
            + lining("M514 456C560 440 610 410 646 380L620 470 550 510Z")
            + strap("M672 420C730 350 820 300 868 270Q884 246 868 232") + leather(vamp + POINTED_TOE, quilting + cap)
            + _buckle(790, 318, -34))


def snow_boot():
    flake = place(snowflake(DARK), scale=0.7)
    flakes = place(flake, 764, 274) + place(flake, 664, 388, 0.66, 20) + place(flake, 580, 492, 0.5)
    shell = f"{WELT}C902 296 884 240 866 200L868 130H664C668 270 610 380 514 456{ROUND_TOE}"
    tufts = [(648, 150), (654, 112), (688, 92), (730, 92), (772, 88), (814, 86), (856, 88), (884, 116), (882, 156),
             (850, 176), (808, 182), (766, 186), (724, 186), (682, 180)]
    fur = f"M{tufts[-1][0]} {tufts[-1][1]}" + "".join(f"A24 24 0 0 1 {x} {y}" for x, y in tufts) + "Z"
    curls = "".join(line(f"M{x} {y}q8 14 22 6", GREY, 3.5)
                    for x, y in ((676, 130), (726, 152), (750, 114), (796, 146), (834, 116)))
    pompoms = "".join(strap(f"M700 186Q{x + 16} 210 {x} {y}", 3)
                      + trim(curve_through(polar(22 - 4 * (i % 2), i * 18, (x, y)) for i in range(20)))
                      for x, y in ((640, 240), (684, 270)))
    return leather(shell, flakes + CREASES, fill=PALE) + pompoms + leather(fur, curls, 8)


def high_top():
    eyelets = [(560, 462), (594, 424), (624, 382), (650, 338), (674, 292), (694, 246)]
    laces = "".join(strap(f"M{x} {y}l-32-26", 9) + trim(oval(x, y, 8)) for x, y in eyelets)
    panels = (leather("M300 480H420Q452 530 436 600H300Z", depth=0) + strap(WELT, 44)
              + stitches("M560 540C590 470 690 350 724 220")
              + trim(oval(792, 274, 42)) + trim(star(792, 276, 32), DARK))
    shell = f"{WELT}C900 296 890 230 864 170C810 196 760 206 690 190C660 290 600 386 514 456{ROUND_TOE}"
    return (lining("M690 190Q780 130 864 170L800 230Z") + strap("M862 176C870 130 900 140 878 206", 10)
            + leather("M630 300C640 240 640 180 668 150Q704 136 716 170L690 300Z", depth=7)
            + leather(shell, panels, fill="#d2cfd8") + strap("M864 172C810 196 760 206 692 192", 16) + laces)


def gladiator():
    bands = ["M420 500Q404 540 416 572", "M474 474Q464 530 484 576", "M526 444Q526 516 562 562",
             "M574 400Q578 470 622 500", "M620 340Q630 410 686 420", "M660 278Q690 350 776 360"]
    far = "".join(strap(d, 14, GREY) for d in ("M526 444Q570 456 584 496", "M574 400Q616 410 636 440",
                                               "M620 340Q670 346 698 376", "M660 278Q730 280 764 336"))
    midline = [(420, 498), (474, 474), (526, 442), (574, 398), (620, 340), (660, 278), (698, 200)]
    studs = "".join(place(trim(star(0, 0, 17, 4, 0.66)), x, y) for x, y in midline)
    return (far + _footbed() + _counter(168) + "".join(strap(band, 20) for band in bands) + _ankle_strap()
            + strap(curve_through(midline, closed=False), 14) + studs)


def fairy():
    def petal(x, y, scale, angle):
        veins = line("M0 0V-100M0-30-16-56M0-30 16-56M0-62-11-82M0-62 11-82", GREY, 3)
        return place(leather(symmetric("M0-130C36-90 50-30 0 6"), veins, 7), x, y, scale, angle)

    wing = "".join(petal(*spot) for spot in ((850, 290, 0.95, 30), (846, 290, 1.4, 14), (842, 300, 1.5, -10)))
    row = "".join(petal(*spot) for spot in ((818, 336, 1.05, -16), (764, 360, 0.95, -22), (714, 394, 0.9, -30),
                                            (672, 438, 0.82, -38), (638, 490, 0.76, -42), (600, 540, 0.76, -42)))
    toe = "C470 486 400 520 350 514Q322 508 322 474C290 510 304 552 336 566Z"
    shell = f"{WELT}C892 316 890 280 872 250C800 320 730 340 690 400C650 460 600 520 544 500Q516 484 514 456{toe}"
    return (lining("M858 240C760 250 640 380 514 456L560 530 690 404 860 320Z") + wing
            + leather(shell, line("M350 544Q390 560 430 546", GREY, 4)) + row + trim(oval(324, 464, 14))
            + glint("M318 460l4-3"))


TOE_GLEAM = [(358, 548), (390, 526), (432, 512)]
ROUND_GLEAM = [(346, 540), (364, 510), (410, 498)]
HEEL_GLEAM = [(864, 240), (874, 280), (866, 324)]
UPPERS = [polished(draw(), gleams) for draw, gleams in (
    (pump, [TOE_GLEAM, HEEL_GLEAM, [(836, 262), (770, 310), (706, 364)]]),
    (mary_jane, [ROUND_GLEAM, HEEL_GLEAM]),
    (peep_toe, [[(404, 516), (414, 540), (410, 566)], HEEL_GLEAM]),
    (laced_boot, [TOE_GLEAM, HEEL_GLEAM, [(762, 130), (748, 230), (706, 330), (640, 430)]]),
    (t_bar, [TOE_GLEAM, HEEL_GLEAM]),
    (slingback, [[(346, 550), (366, 537), (390, 524)], [(540, 504), (580, 500), (620, 466)]]),
    (snow_boot, [ROUND_GLEAM, HEEL_GLEAM, [(656, 312), (610, 388), (544, 456)], [(668, 124), (700, 102), (740, 102)]]),
    (high_top, [ROUND_GLEAM, HEEL_GLEAM]),
    (gladiator, [HEEL_GLEAM]),
    (fairy, [[(330, 522), (364, 532), (414, 522)]]),
)]
