"""The atelier, the cutting table, the sewing corner and the showroom."""

from baker import backdrop, cut
from kit import fabrics, furnishings, motifs
from kit.draw import both_sides, faded, fit, flat, glow, line, place, rod, solid
from kit.palette import CREAM, GOLD, ORANGE, PINK, PLUM, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, lighter
from kit.paths import CANVAS, oval, polar, rounded
from kit.sheet import Sheet

from . import cuts, designs, props
from .trims import button

ROOMS = Sheet(__file__, "rooms.svg")
DRAPE = furnishings.curtain(176, 648, "#f9a3c8", waist=0.32, hem=0.47, tie_back="band", edge="#d876a6", outline=3)
PASTELS = [lighter(colour, 0.4) for colour in (PINK, GOLD, TEAL, VIOLET, SKY, ORANGE)]
CLOTHS = list(zip(PASTELS, (
    fabrics.dots(WHITE, 8, 26, 8), fabrics.gingham(WHITE, 16, 45, 0.36), fabrics.fish_scales(WHITE),
    fabrics.starry(WHITE, CREAM), fabrics.zigzags(WHITE, WHITE), fabrics.dots(CREAM, 12, 40, 8))))


def _haze(opacity):
    """Keeps the furnishings paler than whatever can be touched."""
    return flat(CANVAS, WHITE, opacity)


def _shelf_of_spools(count):
    spools = "".join(place(props.spool(PASTELS[index % 6]), (index - (count - 1) / 2) * 42, -25, 0.5)
                     for index in range(count))
    return spools + props.shelf(count * 42 + 30)


def _pile_of_cloth(count):
    return "".join(place(props.folded_cloth(*CLOTHS[index]), 5 * (index % 2), -24 * index) for index in range(count))


def _basket_of_bolts():
    bolts = "".join(place(props.bolt(*CLOTHS[index]), x, -8, scale, angle)
                    for index, x, scale, angle in ((3, 0, 1.2, 0), (2, -28, 1, -9), (0, 28, 1.05, 9)))
    weave = line("M-70-62H70M-70-42H70M-70-22H70M-36-84-30 0M0-84V0M36-84 30 0", "#c9935a", 2.5)
    return (flat(oval(0, 0, 70, 9), PLUM, 0.12) + bolts
            + solid("M-66-84H66L54-8Q52 0 42 0H-42Q-52 0-54-8Z", props.PALE_WOOD, inside=weave, depth=6)
            + solid(rounded(-72, -92, 144, 15, 7), props.PALE_WOOD))


def _sketch(design, shape):
    return props.pinned_sketch(place(faded(fit(design.made_up(shape), 76, 92), 0.75), 0, 4))


def _atelier():
    return (ROOMS["atelier"] + place(ROOMS["window"], 512, 450, 1.1) + glow(512, 330, 330, 300, opacity=0.35)
            + place(_shelf_of_spools(5), 880, 160)
            + place(_sketch(designs.T_SHIRTS[2], cuts.SEWN_T_SHIRT), 300, 260, angle=-6)
            + place(_sketch(designs.PALAZZOS[0], cuts.PALAZZO), 728, 250, angle=5)
            + place(props.shelf(190) + place(_pile_of_cloth(3), -28) + place(props.button_jar(), 62, 0, 0.8), 890, 330)
            + place(props.dress_form(*CLOTHS[0], PASTELS[2]), 140, 712, 1.15)
            + place(_basket_of_bolts(), 890, 716, 1.15)
            + place(props.bunting(512, PASTELS + PASTELS[:3]))
            + place(props.bunting(512, PASTELS[3:] + PASTELS), 512)
            + _haze(0.16))


def _cutting_table():
    buttons = ((838, 160, 0, 0.34), (806, 196, 2, 0.26), (872, 128, 1, 0.24), (44, 470, 3, 0.36), (84, 506, 0, 0.26),
               (846, 690, 4, 0.3), (806, 724, 5, 0.24))
    return (ROOMS["cutting-table"] + props.tape_measure("M-20 560C120 520 130 660 60 670S0 600 90 720Q120 760 110 790")
            + props.tape_measure("M640-20C700 90 800 10 880 50S990 130 1050 70")
            + line("M62 330C20 380 120 400 70 436", PASTELS[2], 2.5) + place(props.spool(PASTELS[2]), 66, 300, 0.8, -24)
            + place(props.spool(PASTELS[0]), 330, 54, 0.7, 78)
            + line("M340 74C400 110 420 20 392 50S440 90 470 72", ROSE, 2.5)
            + "".join(place(button(PASTELS[colour]), x, y, scale, x) for x, y, colour, scale in buttons)
            + place(props.pincushion(), 966, 740, 0.7) + place(props.pin(SKY), 800, 420, angle=24)
            + place(props.pin(PINK), 826, 560, angle=-50) + _haze(0.1))


def _sewing_corner():
    sketches = ((designs.TROUSERS[5], cuts.TROUSERS, 800, 170, -6),
                (designs.T_SHIRTS[8], cuts.SEWN_T_SHIRT, 920, 200, 6))
    return (ROOMS["sewing-corner"] + glow(512, 300, 400, 300, opacity=0.7) + place(ROOMS["window"], 140, 380, 0.8)
            + place(props.bunting(1024, PASTELS * 3, 60), 0, -6)
            + "".join(place(_sketch(design, shape), x, y, angle=angle) for design, shape, x, y, angle in sketches)
            + place(_shelf_of_spools(5), 872, 340) + ROOMS["sewing-table"] + place(_pile_of_cloth(4), 90, 500)
            + place(props.button_jar(), 840, 496) + place(props.pincushion(), 940, 468, 0.85) + _haze(0.1))


def _clothes_rail():
    hung = "".join(line(f"M{x} -330V-306M{x - 26}-294 {x}-306 {x + 26}-294", "#c9935a", 4)
                   + place(fit(design.made_up(shape), 112, height), x, height / 2 - 300)
                   for x, design, shape, height in ((-66, designs.PALAZZOS[4], cuts.PALAZZO, 200),
                                                    (0, designs.TROUSERS[1], cuts.TROUSERS, 204),
                                                    (62, designs.T_SHIRTS[7], cuts.SEWN_T_SHIRT, 104)))
    frame = rod("M-124 0V-306Q-124-330-100-330H100Q124-330 124-306V0M-146 0H-102M102 0H146M-124-40H124", "#f8cf72", 7)
    return flat(oval(0, 4, 160, 10), PLUM, 0.1) + frame + hung + place(_pile_of_cloth(2), 40, -46, 0.9)


def _showroom():
    lamps = [polar(170, angle, (480, 250)) for angle in range(-90, 91, 20)]
    lamps += [(x, y) for x in (310, 650) for y in range(312, 600, 62)]
    bulbs = "".join(glow(x, y, 26) + solid(oval(x, y, 8), GOLD, 2, fill="#fffbe6") for x, y in lamps)
    sparkles = "".join(motifs.sparkle(*star) for star in ((250, 190, 16), (720, 150, 20), (800, 230, 11)))
    return (ROOMS["showroom"] + bulbs + both_sides(place(DRAPE, -6, -6), 512) + place(_clothes_rail(), 836, 664)
            + place(props.dress_form(*CLOTHS[2], lighter(YELLOW)), 176, 690)
            + ROOMS["spotlights"] + sparkles + _haze(0.14))


def assets():
    yield backdrop("FDf_s_bg.png", _atelier())
    yield backdrop("FDFashion_tabel_bg.png", _cutting_table())
    yield cut("FDtabel_page.png", ROOMS["page"], at=(410, 350), size=(536, 612))
    yield backdrop("stiching_lodding_bg.png", _sewing_corner())
    yield backdrop("FDFashion_Des_bg.png", _showroom())
