"""Landscapes of towns and of make-believe. The model stands in the middle, so the sights are at the sides."""

from kit import motifs
from kit.draw import around, faded, flat, glint, line, place, rod, scatter, solid
from kit.palette import (BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PLUM, RED, ROSE, SILVER, SKY, TEAL, VIOLET, WHITE,
                         WOOD, YELLOW, darker, lighter)
from kit.paths import arch, oval, rounded, symmetric

from .countryside import FAR_GRASS, GRASS, SAND, SUMMER_SKY
from .scenery import (big_wheel, birds, bloom, blossom_tree, bush, cactus, clouds, gores, house, land, moon, mountain,
                      palm, paving, pine, sky, skyscraper, stars, street_lamp, strew, sun, trail, turret, water)


def desert():
    courses = line("".join(f"M-90 {-y}H90" for y in range(12, 100, 12)), darker(GOLD, 0.15), 0.7, 0.7)
    pyramid = solid("M-80 0 0-96 80 0Z", "#f5c25e", 1.2, inside=flat("M0-96 24 0H90Z", "#c9772e", 0.45) + courses)
    ripple = line("M-26 0Q-12-7 0-2T26-4", darker(SAND, 0.16), 2)
    return (sky("#6cc8f2", "#d5f3fa", "#fff0c4") + sun(75, 165, 34) + scatter(pyramid, (75, 385, 1.1), (365, 395, 1.9))
            + land("#f5c877", 372, 392, 380, 395) + place(palm(), 420, 450, (-1.2, 1.2))
            + land(SAND, 470, 435, 465, 445) + strew([ripple], 12, 480, 590, 1)
            + scatter(cactus(), (60, 535, 1.5), (385, 555, 0.7)))


def castle():
    battlements = "M-50 0V-70h12v8h10v-8h12v8h10v-8h12v8h10v-8h12v8h10v-8h12V0Z"
    keep = (scatter(turret(125, roof=VIOLET), (-26, 0), (26, 0)) + turret(165)
            + solid(battlements, "#fdeaf5", 1.3, depth=4) + scatter(turret(84), (-54, 0), (54, 0))
            + solid(arch(0, 0, 30, 44), WOOD, 1.5, inside=line("M0 0V-44", PLUM, 1)))
    return (sky("#b9a2f5", "#ffe0ee") + clouds((70, 180), (250, 250, 0.7), shade="#f5d9fa")
            + strew([motifs.sparkle(0, 0, 8)], 12, 90, 300, 1) + land("#c9b8ee", 340, 370, 350, 360)
            + land(FAR_GRASS, 410, 400, 385, 380) + place(keep, 355, 392, 1.2)
            + scatter(pine(), (30, 420, 1.2), (85, 415, 0.85)) + land(GRASS, 450, 435, 400, 396)
            + trail("#ffeccf", 352, 394) + scatter(bush(), (40, 510), (410, 530, 0.9))
            + scatter(bloom(PINK), (20, 505), (50, 485), (70, 515), (395, 520), (425, 530)))


def city_lights():
    far = "".join(place(skyscraper("#7a68c9", floors), 20 + 58 * index, 440)
                  for index, floors in enumerate((8, 6, 10, 7, 9, 6, 11, 8)))
    near = (("#4f58b8", 10, 28), ("#b0559f", 6, 96), ("#3f86b8", 5, 330), ("#6b49b5", 9, 402))
    return (sky("#232768", "#8a56b8", "#f591b2") + stars(240) + moon(345, 135) + faded(far, 0.6)
            + "".join(place(skyscraper(colour, floors), x, 462, 1.2) for colour, floors, x in near)
            + paving("#9a8ccf", 460) + scatter(street_lamp(), (60, 545, 1.5), (380, 545, 1.5)))


def iron_tower():
    iron = "#a9789c"
    lattice = line("".join(f"M-60 {y}l120-60M60 {y}l-120-60" for y in range(30, -230, -11)), CREAM, 0.9, 0.7)
    tower = (solid(symmetric("M0-236L4-206C7-130 20-60 56 0L32 0Q24-36 0-36"), iron, 1.5, inside=lattice)
             + solid("M-12-56-6-92H6L12-56Z", iron, 1.2, fill="#ffe9e0")
             + rod("M-33-48H33M-19-100H19M-7-204H7", iron, 5, 1.2))
    return (sky("#8fc8fa", "#e6e6ff", "#ffdbe0") + clouds((80, 160, 0.9), (290, 210, 0.6))
            + birds((400, 150), (415, 180, 0.7)) + scatter(bush(FAR_GRASS), (190, 440), (280, 440), (420, 440))
            + place(tower, 358, 440, 1.42) + place(house(CREAM, "#7d8fc9", 4), 35, 442, 1.25)
            + place(house("#ffd0d9", "#7d8fc9", 3), 112, 442, 1.15) + paving("#ecd3c4", 440)
            + place(street_lamp(), 55, 545, 1.7) + place(blossom_tree(), 405, 540, 1.1))


def blossom_garden():
    eaves = solid("M-56-36Q-34-36-22-54H22Q34-36 56-36 50-26 36-27H-36Q-50-26-56-36Z", "#4f7f9c", 1.4, depth=3)
    storey = solid(rounded(-30, -30, 60, 30), RED, 1.4, inside=line("M-16-6V-22M0-6V-22M16-6V-22", CREAM, 7)) + eaves
    pagoda = rod("M0-150V-188", GOLD, 3, 1) + scatter(storey, (0, 0), (0, -50, 0.86), (0, -93, 0.72), (0, -129, 0.58))
    bridge = (solid("M-62 0Q0-44 62 0L62 12H44Q0-22-44 12H-62Z", WOOD, 1.5, depth=3)
              + rod("M-60 0Q0-44 60 0M-60-20Q0-64 60-20M-60 4V-26M-30-16V-40M0-22V-46M30-16V-40M60 4V-26", RED, 4, 1.2))
    petal = place(flat(motifs.DROP, ROSE), angle=60)
    return (sky("#b5dcfa", "#ffe9f0") + place(mountain("#98a9e3"), 190, 385, (3, 2.1)) + land(FAR_GRASS, 380, 385, 372)
            + place(pagoda, 368, 400, 1.25) + water(SKY, 412) + place(bridge, 380, 470)
            + land(GRASS, 455, 475, 490, 478, 476) + place(blossom_tree(), 45, 490, 2.9)
            + strew([petal], 34, 90, 590, 0.12))


def funfair():
    roof = "M-62-48Q-20-70 0-108 20-70 62-48 0-36-62-48Z"
    tent = (solid("M-56 0-50-50H50L56 0Z", RED, 1.5, inside=gores(WHITE, -400, 0, 48))
            + flat("M-18 0Q-4-16 0-40 4-16 18 0Z", PLUM)
            + solid(roof, RED, 1.5, depth=3, inside=gores(WHITE, -108, -40, 56)) + place(motifs.star(), 0, -114, 0.2))
    colours = [PINK, YELLOW, TEAL, ORANGE, VIOLET] * 2
    flags = "".join(place(solid("M-14 0H14L0 28Z", colour, 1.5), 22 + 44 * index, 122 - 1.6 * (index - 4.5) ** 2,
                          angle=(4.5 - index) * 4)
                    for index, colour in enumerate(colours))
    bunch = "".join(line(f"M0 0L{x} {y}", WHITE, 1.2) + solid(oval(x, y, 16, 20), colour, 1.5, depth=3)
                    for x, y, colour in ((-20, -84, TEAL), (20, -88, PINK), (0, -112, YELLOW)))
    return (sky("#7f9cf0", "#f7b8e0", "#ffe9b8") + line("M-10 80Q220 166 450 80", WHITE, 2) + flags
            + land(GRASS, 410, 420, 408) + place(big_wheel(colours), 345, 435, 1.45) + place(tent, 68, 440, 1.3)
            + paving("#f7dcb0", 450) + place(rod("M0 0V-26", WOOD, 6) + place(bunch, 0, -24), 45, 575))


def canal():
    fronts = (("#ffb48f", 4, 30), ("#ffe08f", 3, 104), ("#a5e0d2", 3, 334), ("#ffb3c9", 4, 408))
    bridge = (solid("M110 400V356Q220 300 330 356V400H300Q220 316 140 400Z", CREAM, 2, depth=4)
              + line("M112 346Q220 290 328 346", "#d9b48f", 12, dash="2 10"))
    gondola = (solid(rounded(-14, -26, 34, 20, 7), RED, 1.5)
               + solid("M-66-38Q-52-10 0-12 52-10 64-44L72-42Q66 8 0 6-60 8-66-38Z", "#4a3f7a", 1.5, depth=3)
               + line("M-50-10Q0 4 54-12", GOLD, 2))
    pole = (solid(rounded(-5, -100, 10, 100, 4), WHITE, 1.5, inside=line("M0 0V-100", BLUE, 14, dash="0.1 24"))
            + motifs.gold(oval(0, -104, 7), 1.5))
    return (SUMMER_SKY + clouds((90, 140, 0.8), (350, 130, 0.7)) + water("#35b5c4", 385) + bridge
            + "".join(place(house(wall, "#d9694f", floors), x, 405, 1.2) for wall, floors, x in fronts)
            + place(gondola, 358, 468, 1.05) + scatter(pole, (35, 495), (75, 490, 0.85)) + paving("#e8d5c0", 505))


def moon_walk():
    planet = (solid(oval(0, 0, 40), ORANGE, 2, depth=7, inside=line("M-40-16Q0-4 40-16M-40 14Q0 26 40 14", YELLOW, 7))
              + rod("M-39-10C-100 14-20 30 30 14S80-18 38-14", ROSE, 5, 1.2))
    earth = solid(oval(0, 0, 32), BLUE, 2, depth=5,
                  inside=flat("M-30-16Q-6-34 0-16-14-8-6 6-20 22-30-16ZM10-4Q36-16 30 14 12 34 10-4Z", GRASS))
    rocket = (solid("M-18-50Q-48-30-42 0L-14-16H14L42 0Q48-30 18-50Z", RED, 2, depth=3)
              + solid(symmetric("M0-150C34-116 32-50 17-12L0-12"), WHITE, 2, depth=6,
                      inside=flat(oval(0, -146, 44, 32), RED))
              + solid(oval(0, -84, 13), SKY, 5, edge=SILVER) + glint("M-6-86Q-5-90-1-91", 2.5))
    dust = "#c9c0ea"
    crater = solid(oval(0, 0, 30, 10), dust, 2, fill=darker(dust, 0.14)) + glint("M-26 9Q0 17 26 9", 2)
    return (sky("#1c1c58", "#5a3aa8") + stars(420) + place(planet, 80, 200, angle=-15) + place(earth, 365, 150)
            + land(dust, 450, 420, 420, 450) + strew([crater], 8, 460, 590, 1, seed=4) + place(rocket, 368, 475, 1.45))


def candy_land():
    def lollipop(colour):
        swirl = around(flat("M0 0Q4-24 28-24L34-8Q14-16 0 0Z", WHITE), 5)
        return (rod("M0 0V-80", WHITE, 5, 1.3)
                + place(solid(oval(0, 0, 30), colour, 1.5, depth=3, inside=swirl), 0, -100))

    crook = "M0 0V-90A20 20 0 0 0-40-90"
    cane = rod(crook, WHITE, 12, 1.5) + line(crook, RED, 11, dash="1 21")
    drops = [solid("M-14 0C-14-32 14-32 14 0Q0 5-14 0Z", colour, 1.5, depth=3) for colour in (GREEN, ORANGE, VIOLET)]
    sprinkles = [place(line("M-5 0H5", colour, 4), angle=angle)
                 for colour, angle in ((WHITE, 30), (YELLOW, -40), (SKY, 80))]
    return (sky("#a8ecea", "#fff0f5") + clouds((350, 150), (110, 130, 0.7), shade=ROSE)
            + scatter(mountain("#b9805a", lighter(ROSE)), (120, 400, 1.5), (330, 400, 1.9))
            + land("#b8eed2", 385, 400, 375) + place(house("#dd9c5e", ROSE), 372, 435, 1.35)
            + land(ROSE, 450, 430, 445, 432) + strew(sprinkles, 40, 460, 590, 1) + trail(CREAM, 300, 444)
            + place(lollipop(PINK), 55, 480, 1.9) + place(lollipop(TEAL), 110, 470, 0.9) + place(cane, 418, 560)
            + "".join(place(drop, *spot) for drop, spot in zip(drops, ((35, 550), (75, 530), (372, 565)))))


LANDSCAPES = [desert, city_lights, iron_tower, blossom_garden, funfair, canal, moon_walk, candy_land, castle]
