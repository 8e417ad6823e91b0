"""Ten dresses."""

from kit import motifs
from kit.draw import both_sides, line, place
from kit.fabrics import dots, fish_scales, sprinkled
from kit.figure import SIDE, WAIST, contour, through
from kit.ornaments import snowflake
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW, darker, lighter
from kit.paths import symmetric
from kit.tailoring import CAP_SLEEVE, bodice, buttons, cloth, darts, draped_skirt, frill, hem_points, puff_sleeve

from .trimmings import CORAL, DAISY, LILAC, LINEN, MINT, MOON, NAVY, belt, plain_star, round_collar, sash, sleeves


def _glitter(*points):
    return "".join(motifs.sparkle(x, y, 4 + index % 3 * 2) for index, (x, y) in enumerate(points))


def ball_gown():
    petticoat = "#ffc9e0"
    flounces = "".join(frill(hem_points(y, width, 8, 12), LINEN, 15, 14) for y, width in ((-60, 135), (-104, 128)))
    swag = "M0-396L33-400C74-368 108-290 122-186C100-150 52-160 36-214C14-260 4-330 0-396Z"
    drape = "M14-380C24-290 50-210 96-182M22-386C46-310 80-240 114-204M8-350C14-280 36-206 66-176"
    shading = line(drape, darker(PINK, 0.25), 2, 0.45) + place(line(drape, WHITE, 3, 0.3), 5, -2)
    overskirt = cloth(swag, PINK, shading + _glitter((50, -330), (84, -260), (48, -240)))
    stomacher = cloth(symmetric("M0-479Q9-490 19-489Q14-440 0-392"), petticoat, depth=0)
    return (draped_skirt(petticoat, -50, 134, waves=11, bell=0.85) + flounces
            + both_sides(overskirt + place(motifs.bow(LINEN), 116, -186, 0.3, -20) + puff_sleeve(PINK, LINEN))
            + cloth(bodice("sweetheart", dip=14), PINK, stomacher) + buttons(-468, -420, 5)
            + place(motifs.flower(LINEN), 0, -390, 0.24))


def sundress():
    daisies = sprinkled(DAISY, 17, 46, 12)
    return (frill(hem_points(-214, 90, 8, 12), LINEN, 13, 16)
            + draped_skirt(YELLOW, -214, 92, pattern=daisies, bell=0.4)
            + cloth(bodice("square", "sleeveless"), YELLOW, darts(YELLOW), daisies) + sash(GREEN)
            + both_sides(place(motifs.bow(GREEN), 30, -513, 0.24, 15)) + place(DAISY, 18, -392, 0.26))


def mermaid_gown():
    scales = fish_scales("#b9fff0", 14)
    sheath = symmetric(f"M0 {WAIST}{through(contour(SIDE, WAIST, -180, 3))}Q20-170 0-146")
    tail = "".join(draped_skirt(colour, hem, width, top=-196, top_width=39, waves=9, ripple=5)
                   for colour, hem, width in ((LILAC, -46, 98), (MINT, -92, 76)))
    fins = both_sides(cloth("M34-513C56-516 76-498 80-470Q70-476 66-466Q58-474 52-464L40-476Z", LILAC,
                            line("M42-506 66-468M46-508 76-476", WHITE, 1, 0.6), depth=3))
    return (tail + cloth(sheath, TEAL, _glitter((-26, -330), (22, -270), (-10, -220)), scales) + fins
            + cloth(bodice("sweetheart", "sleeveless"), TEAL, pattern=scales)
            + "".join(place(motifs.pearl(), x, y, 0.075) for x, y in hem_points(-397, 32, 10, 8))
            + place(motifs.star(CORAL), 22, -390, 0.24, 14))


def tutu():
    layers = ((VIOLET, -258, 98), (LILAC, -276, 96), ("#dcc8ff", -298, 88))
    skirts = "".join(draped_skirt(colour, hem, width, waves=13, ripple=4, bell=0.8) for colour, hem, width in layers)
    lacing = line("M-10-472 9-456-8-440 7-424-6-410M10-472-9-456 8-440-7-424 6-410", LINEN, 1.6)
    tulle = both_sides(frill([(66, -490), (52, -507), (30, -516)], "#dcc8ff", 18, 4))
    return (skirts + _glitter((-50, -320), (-14, -340), (30, -312), (52, -342), (-70, -280), (8, -276)) + tulle
            + cloth(bodice("sweetheart", "sleeveless", dip=16), VIOLET, darts(VIOLET) + lacing)
            + place(motifs.bow(ROSE), 0, -474, 0.2))


def sailor_dress():
    braid = "".join(line(f"M-90 {y - 4}Q0 {y + 28} 90 {y - 4}", WHITE, 3) for y in (-250, -240))
    collar = both_sides(cloth("M0-476Q14-496 19-521L47-508Q36-480 0-462Z", NAVY,
                              line("M42-510Q32-486 2-468", WHITE, 1.6), depth=0))
    return (draped_skirt(NAVY, -226, 82, waves=11, ripple=0.6, inside=braid) + sleeves(LINEN, 0.3, NAVY)
            + cloth(bodice("vee"), LINEN) + buttons(-436, -414, 2, GOLD, 14, 3) + buttons(-436, -414, 2, GOLD, -14, 3)
            + collar + place(motifs.bow(RED), 0, -462, 0.32) + sash(RED, height=8))


def snow_gown():
    ice = "#c8ecff"
    flake = snowflake(width=7)
    flakes = "".join(place(flake, x, y, size) for x, y, size in (
        (-52, -84, 0.34), (4, -70, 0.26), (56, -96, 0.32), (-18, -140, 0.24), (34, -170, 0.2), (-40, -200, 0.17),
        (8, -232, 0.15), (-20, -290, 0.11), (28, -300, 0.1)))
    fur = frill([(52, -508), (28, -506), (0, -497), (-28, -506), (-52, -508)], LINEN, 15, 10)
    return (draped_skirt(SKY, -48, 92, ripple=2, inside=flakes) + sleeves(ice, 0.93, flare=9)
            + cloth(bodice("boat", dip=18), BLUE, darts(BLUE) + place(flake, 0, -446, 0.36)) + fur
            + place(motifs.gem(ice, 6), 0, -384, 0.14))


def polka_dress():
    spots = dots(WHITE, 9, 30)
    return (frill(hem_points(-196, 106, 8, 14), LINEN, 14, 20)
            + draped_skirt(RED, -196, 110, waves=6, ripple=7, dip=14, bell=0.7, pattern=spots)
            + both_sides(cloth(CAP_SLEEVE, RED, pattern=spots, depth=3)) + cloth(bodice("crew"), RED, darts(RED), spots)
            + round_collar() + belt("#43365c"))


def petal_dress():
    def petal(colour, x, angle, length):
        shape = symmetric(f"M0 0L12 0C34 {length * 0.35} 34 {length * 0.75} 0 {length}")
        return place(cloth(shape, colour, line(f"M0 10V{length * 0.8}", darker(colour, 0.25), 1.2, 0.6), depth=4),
                     x, WAIST, angle=angle)

    under = draped_skirt("#ffe3ef", -246, 70, ripple=5)
    petals = both_sides(petal(PINK, 20, -21, 168) + petal(ROSE, 11, -10, 184)) + petal("#ffbcd6", 0, 0, 192)
    leaves = both_sides(petal(GREEN, 22, -27, 66) + petal(lighter(GREEN, 0.2), 9, -9, 72))
    shoulders = both_sides(place(motifs.leaf(), 56, -494, 0.46, 140) + place(motifs.leaf(MINT), 48, -504, 0.36, 110))
    vine = line("M0-400C-12-420 12-440 0-470", lighter(GREEN, 0.6), 1.6)
    return (under + petals + leaves + shoulders + cloth(bodice("sweetheart", "sleeveless"), GREEN, vine)
            + "".join(place(motifs.flower(colour), x, y, 0.2)
                      for (x, y), colour in zip(hem_points(-398, 28, 4, 6), (ROSE, LINEN) * 3)))


def rainbow_dress():
    tiers = ((VIOLET, -120, 104), (SKY, -166, 94), (GREEN, -212, 84), (YELLOW, -258, 74), (ORANGE, -304, 64))
    skirts = "".join(draped_skirt(lighter(colour, 0.15), hem, width, top=hem - 62, top_width=width - 20,
                                  waves=9, ripple=4, dip=9) for colour, hem, width in tiers)
    yoke = draped_skirt(CORAL, -348, 58, waves=7, ripple=4, dip=8)
    flounce = frill([(62, -496), (40, -503), (0, -490), (-40, -503), (-62, -496)], CORAL, 28, 9)
    blouse = cloth(bodice("scoop", "sleeveless"), LINEN, buttons(-446, -412, 3, CORAL))
    return skirts + yoke + blouse + flounce + sash(SKY)


def starry_gown():
    night = "#3a2f9c"
    stars = sprinkled(plain_star(YELLOW), 9, 44, 20)
    lining = draped_skirt(GOLD, -96, 96, dip=-4, ripple=4)
    front = draped_skirt(lighter(night, 0.25), -216, 70, ripple=4, pattern=stars)
    side = "M0-398L33-400C70-360 100-220 116-72Q96-58 80-84Q58-88 56-130Q34-150 36-200C20-260 6-330 0-398Z"
    drape = line("M16-370C34-260 56-170 80-88M26-380C60-290 84-180 100-76", darker(night, 0.4), 3, 0.4)
    return (lining + front + both_sides(cloth(side, night, drape + line(side, GOLD, 6), stars))
            + sleeves(lighter(night, 0.3), 0.94, GOLD, stars, swell=7)
            + cloth(bodice("vee"), night, place(MOON, 0, -444, 0.32)) + sash(GOLD)
            + place(motifs.star(), 0, -392, 0.22))


DRESSES = [ball_gown(), sundress(), mermaid_gown(), tutu(), sailor_dress(), snow_gown(), polka_dress(), petal_dress(),
           rainbow_dress(), starry_gown()]
