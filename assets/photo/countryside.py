"""Landscapes of sea, field and forest. The model stands in the middle, so the sights are at the sides."""

from kit import motifs
from kit.draw import around, both_sides, faded, flat, glint, gradient, line, place, rod, scatter, solid
from kit.palette import (BLUE, CREAM, GOLD, GREEN, INK, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, WOOD, YELLOW,
                         darker)
from kit.paths import arch, oval, rounded, symmetric, tapered
from kit.scenery import rainbow

from .scenery import (TUFT, balloon, birds, bloom, bush, clouds, fence, fish, frond, gores, house, land, mountain, palm,
                      pine, rock, sailboat, sky, stars, strew, sun, toadstool, trail, tree, tulip, water, windows)

SUMMER_SKY = sky("#6cc4f5", "#e4f7ff")
GRASS, FAR_GRASS, SAND, SNOW = "#79cc5c", "#a9de8a", "#f8d891", "#e3f0ff"


def beach():
    canopy = "M-56-74C-44-116 44-116 56-74Q42-82 28-72 14-80 0-72-14-80-28-72-42-82-56-74Z"
    parasol = rod("M0 0V-90", WHITE, 3, 1) + solid(canopy, PINK, 1.5, depth=3, inside=gores(WHITE, -110, -70, 56))
    return (SUMMER_SKY + sun(370, 150) + clouds((250, 215, 0.7), (400, 250, 0.6)) + water("#27bfd6", 310)
            + place(sailboat(), 350, 335, 0.7) + land(WHITE, 425, 412, 428, 408, 420)
            + land(SAND, 436, 426, 440, 424, 432) + place(palm(), 18, 490, 2.6) + place(parasol, 372, 520, 1.2, 8)
            + scatter(motifs.star(ORANGE), (70, 545, 0.36, 20), (335, 560, 0.26, -15)) + birds((300, 130), (325, 112)))


def alps():
    snowman = (solid(oval(0, -26, 28), SNOW, 2, depth=5) + solid(oval(0, -68, 20), SNOW, 2, depth=4)
               + rod("M-16-52Q0-44 16-52M10-48 16-30", RED, 6, 1.2) + solid("M-16-80Q0-116 16-80Z", VIOLET, 2)
               + flat(oval(-7, -72, 2.4) + oval(7, -72, 2.4) + oval(0, -32, 3) + oval(0, -18, 3), INK)
               + flat("M0-68-16-63 0-62Z", ORANGE))
    return (sky("#8fbef5", "#f4ecff") + scatter(mountain("#a9b6ee"), (220, 390, 2.2))
            + scatter(mountain("#8497de"), (50, 400, 2.6), (385, 400, 2.9)) + land(SNOW, 370, 392, 380, 360)
            + place(house(WOOD, WHITE), 375, 410, 1.1) + land(SNOW, 440, 425, 450, 435)
            + scatter(pine(snow=WHITE), (105, 430, 0.9), (45, 500, 2), (310, 400, 0.6)) + place(snowman, 375, 545, 1.15)
            + strew([flat(oval(0, 0, 3), WHITE)], 60, 0, 590, 1))


def tulip_fields():
    lattice = line("M9-18V-76M3-30H17M3-42H17M3-54H17M3-66H17", WOOD, 1)
    sail = solid(rounded(2, -76, 15, 58), CREAM, 1.2, inside=lattice, edge=WOOD) + rod("M0 0V-78", WOOD, 2.5, 0.8)
    mill = (solid("M-32 0Q-20-50-18-96H18Q20-50 32 0Z", "#d9745e", 1.4, depth=5) + solid(arch(0, 0, 17, 28), TEAL, 1.3)
            + solid("M-23-94Q0-136 23-94Z", VIOLET, 1.4, depth=3) + place(windows(1, 1, 18), 0, -42)
            + place(around(sail, 4) + solid(oval(0, 0, 5), GOLD, 1), 0, -100, angle=32))
    beds = "".join(flat(f"M{step * 56} 370h40L{step * 170 - 320} 600h-130Z", colour, 0.85)
                   for step, colour in enumerate((ROSE, YELLOW, RED, ROSE, YELLOW, VIOLET, ROSE, ORANGE)))
    return (SUMMER_SKY + clouds((70, 160), (230, 230, 0.7)) + land(FAR_GRASS, 350, 362, 350)
            + place(mill, 70, 362, 0.75) + land(GRASS, 376, 376, inside=beds) + place(mill, 355, 392, 1.4)
            + strew([tulip(PINK), tulip(YELLOW), tulip(RED)], 34, 440, 610, 1.3))


def lighthouse():
    bands = line("M-40-30Q0-20 40-30M-40-82Q0-72 40-82M-40-132Q0-124 40-132", RED, 25)
    tower = (flat("M0-172-330-230V-130Z", gradient((0, CREAM, 0), (1, CREAM, 0.8), end=(1, 0)))
             + solid("M-30 0-18-156H18L30 0Z", WHITE, 2, depth=6, inside=bands) + solid(arch(0, 0, 16, 26), BLUE, 1.5)
             + solid(rounded(-14, -186, 28, 30), YELLOW, 2) + solid("M-21-185Q0-216 21-185Z", RED, 2, depth=3)
             + rod("M-25-156H25", BLUE, 5, 1.5))
    planks = line("M150 480 110 600M220 480V600M290 480 330 600M80 480 0 600M360 480 440 600", darker(WOOD), 2)
    return (sky("#8a86e0", "#ffb3c1", "#ffe2a8", horizon=350) + sun(80, 335, 42, ORANGE) + water("#5a8fe0", 345)
            + clouds((80, 150, 0.8), shade=ROSE) + place(rock("#a796bd"), 385, 425, 1.6) + place(tower, 372, 372, 1.2)
            + scatter(rock("#8f7faa"), (320, 432, 0.7), (425, 440, 0.8)) + place(sailboat(TEAL), 70, 410, 0.75)
            + scatter(rod("M0 0V-44", WOOD, 14), (30, 490), (110, 490), (410, 490))
            + land("#e0a870", 486, 486, inside=planks) + birds((60, 230), (100, 250, 0.8), colour=WHITE))


def reef():
    def coral(colour):
        return rod("M0 0V-40Q-2-60 8-84M0-20Q-30-28-28-62M0-36Q28-40 32-66M-26-44-44-52", colour, 10, 2)

    weed = solid(tapered([(0, 0), (-9, -40), (8, -80), (-7, -120), (4, -160)], [10, 17, 15, 12, 1]), "#3cc98f", 2)
    ray = flat("M0-10H44L130 470H30Z", gradient((0, WHITE, 0.4), (1, WHITE, 0)))
    bubble = flat(oval(0, 0, 9), WHITE, 0.2) + line(oval(0, 0, 9), WHITE, 1.3, 0.7) + glint("M-5-1Q-5-5-1-5", 1.8)
    return (sky("#62dcec", "#2789d6", horizon=520) + scatter(ray, (-10, 0), (130, 0), (280, 0))
            + land("#4aa3dd", 410, 440, 400, 430, 390) + scatter(weed, (25, 500, 1.3), (60, 490, 0.9), (415, 490, 1.4))
            + land(SAND, 480, 470, 495, 475) + place(coral(ROSE), 360, 520, 1.3) + place(coral(ORANGE), 80, 545)
            + place(rock("#9d8ad9"), 410, 560, 0.7) + place(motifs.star(RED), 335, 560, 0.3, 20)
            + place(fish(ORANGE), 75, 200) + place(fish(YELLOW), 365, 250, (-0.85, 0.85))
            + scatter(fish(PINK), (340, 140, 0.4), (385, 165, 0.4), (95, 330, 0.5)) + strew([bubble], 18, 40, 440, 1))


def autumn_wood():
    leaves = [place(motifs.leaf(colour), angle=angle) for colour, angle in ((RED, 50), (GOLD, -70), (ORANGE, 120))]
    return (sky("#ffd9a0", "#fff6dc")
            + faded(scatter(tree("#f7c063"), (130, 390, 1.5), (230, 380, 1.2), (310, 390, 1.6)), 0.7)
            + land("#dfc060", 372, 384, 368) + trail("#fbe5b4", 250, 382) + place(tree(ORANGE), 40, 470, 3)
            + place(tree("#e8574a"), 405, 455, 2.8) + place(bush(GOLD), 330, 440, 0.6)
            + scatter(toadstool(), (60, 550, 0.8), (105, 560, 0.45), (385, 545, 0.6))
            + strew(leaves, 22, 180, 590, 0.2))


def savanna():
    hide = "#f5b54c"
    patches = scatter(flat("M-5-4 3-6 7 1 1 6-6 3Z", "#b8662e"), (-14, -84), (4, -90), (20, -82), (-2, -74),
                      (32, -90, 0.7), (-22, -108), (-28, -128, 0.9), (-32, -148, 0.8), (-36, -166, 0.7))
    body = ("M-24 0-24-72Q-34-110-42-170L-62-168Q-72-174-64-181L-42-194Q-30-196-28-182-20-130-6-104 30-102 38-84"
            "L38 0H31L24-62Q4-58-12-64L-17 0Z")
    giraffe = (rod("M-40-192V-204M-33-192-30-203M37-88Q48-76 46-54M-8-66-4 0M20-66 20 0", darker(hide, 0.12), 4, 1.2)
               + solid(body, hide, 1.6, depth=3, inside=patches)
               + solid("M-30-186Q-20-198-14-192-18-183-30-183Z", hide, 1.3) + flat(oval(-45, -184, 2.3), INK)
               + line("M-63-173q5 2 9-1", INK, 1))
    acacia = (rod("M0 0Q4-40-22-76M1-34Q8-56 28-78", "#94593a", 6, 1)
              + solid("M-62-76Q-58-94-34-94-16-112 12-102 40-108 48-92 68-90 66-76 0-66-62-76Z", "#7fa33f", 1.3,
                      depth=4))
    return (sky("#f9857a", "#ffc26b", "#fff0b0") + sun(95, 215, 50)
            + place(mountain("#d98a9c", CREAM), 250, 380, (2.6, 1.2)) + land("#e8b95a", 372, 380, 368)
            + place(acacia, 60, 440, 1.6) + land("#dcae48", 450, 440, 460) + place(giraffe, 378, 500, 1.3)
            + strew([TUFT], 20, 420, 590, 1.4) + birds((330, 130), (365, 150), (390, 120)))


def jungle():
    streaks = line("M48 200V300M66 240V390M84 196V280M100 260V400M52 340V410", WHITE, 3, 0.8)
    fall = solid("M36 186Q74 174 110 186L122 430H26Z", SKY, 2, inside=streaks)
    cliff = scatter(rock("#a9a0b8"), (10, 262, 1.4), (120, 268, 1.3), (65, 250, 1.3), (0, 335, 1.7), (130, 340, 1.5),
                    (5, 420, 1.9), (140, 420, 1.7))
    fern = scatter(frond("#2fa55a"), (0, 0, 1.5, -80), (0, 0, 1.6, -45), (0, 0, 1.5, -10))
    parrot = (solid("M-6 16-2 70 12 18Z", BLUE, 1.5)
              + solid("M-14-26C-12-50 16-48 16-22 24 6 14 28 0 26-16 20-16-6-14-26Z", RED, 1.5, depth=3)
              + solid("M2-14Q24-10 18 30-2 16 2-14Z", YELLOW, 1.5) + solid("M-11-35Q-27-33-22-17L-11-23Z", CREAM, 1.5)
              + flat(oval(-3, -32, 5), WHITE) + flat(oval(-4, -32, 2.5), INK))
    return (sky("#a5ecd2", "#efffd9") + scatter(tree("#86d5a0"), (220, 400, 2.2), (340, 400, 2.6))
            + water("#35c4c9", 400) + cliff + fall + clouds((50, 440, 0.6), (105, 442, 0.6))
            + scatter(bush("#3fae62"), (5, 205, 0.8), (135, 215, 0.6), (400, 420, 1.2))
            + land(GRASS, 500, 480, 490, 470) + rod("M450 262Q390 280 330 268", WOOD, 7, 1.5)
            + place(parrot, 372, 246, 1.15) + place(both_sides(place(fern, -225, 0)), 220, 570)
            + place(both_sides(place(fern, -230, 0, 1.3, 85)), 220, 0)
            + scatter(motifs.flower(PINK), (45, 555, 0.5), (395, 545, 0.55)))


def balloon_valley():
    return (sky("#9cc8fa", "#ffe3ee") + clouds((90, 330, 0.9), (380, 150, 0.8), (240, 260, 0.6))
            + land("#b5c9f0", 370, 340, 380, 350, 372) + land(FAR_GRASS, 400, 420, 385, 405)
            + scatter(house(CREAM), (50, 425, 0.45), (92, 432, 0.38))
            + scatter(tree(), (345, 410, 0.45), (390, 416, 0.55)) + land(GRASS, 480, 455, 470, 490)
            + place(balloon(PINK), 72, 275, 1.55) + place(balloon(TEAL, YELLOW), 368, 335, 1.3)
            + place(balloon(VIOLET), 325, 170, 0.6) + strew([TUFT, bloom(WHITE)], 22, 490, 595, 1))


def rainbow_farm():
    barn = (solid(symmetric("M0-92L32-76L44-48L44 0L0 0"), RED, 1.5, depth=5)
            + rod("M-48-44-34-78 0-95 34-78 48-44", WHITE, 5, 1.2) + line("M-20 0V-42H20V0ZL20-42M20 0-20-42", WHITE, 3)
            + solid(oval(0, -64, 9), WHITE, 2.5, fill=YELLOW, edge=WHITE))
    sheep = (line("M-16-8V6M16-8V6", INK, 5) + place(bush(WHITE), 0, -4, (0.7, 0.75))
             + solid(oval(32, -30, 11, 13) + oval(19, -37, 7, 4), "#f3c9b4", 1.5)
             + flat(oval(29, -32, 1.8) + oval(37, -32, 1.8), INK))
    return (SUMMER_SKY + place(rainbow(250, 15), 220, 390) + clouds((30, 300, 1.1), (415, 270))
            + land(FAR_GRASS, 365, 385, 360) + place(barn, 365, 415, 1.25)
            + place(tree(GREEN, solid(oval(0, 0, 3.5), RED, 0.8)), 60, 420, 1.4) + land(GRASS, 430, 415, 425, 412)
            + scatter(fence(), (5, 450), (355, 452))
            + strew([bloom(PINK), TUFT, bloom(WHITE), bloom(VIOLET)], 26, 470, 600, 1) + place(sheep, 62, 520)
            + place(motifs.butterfly(), 380, 490, 0.36, 20))


def polar_night():
    def aurora(colour, y):
        return flat(f"M-10 {y}C90 {y - 110} 250 {y + 60} 450 {y - 90}v110C260 {y + 130} 100 {y - 20}-10 {y + 90}Z",
                    gradient((0, colour, 0), (0.7, colour, 0.65), (1, colour, 0.1)))

    blocks = line("M-70-22H70M-70-44H70M-30 0V-22M40 0V-22M-40-22V-44M10-22V-44M-14-44V-66M24-44V-66", SKY, 1.5)
    igloo = (solid("M-64 0C-64-88 64-88 64 0Z", SNOW, 2, depth=7, inside=blocks)
             + solid(arch(-12, 2, 36, 38), SKY, 5, fill=YELLOW, edge=WHITE))
    penguin = (flat(oval(-11, 0, 10, 4) + oval(11, 0, 10, 4), ORANGE)
               + solid(symmetric("M0-78C18-78 20-60 22-52L36-24L25-28C28-6 14-1 0-1"), "#44507f", 2, depth=3)
               + flat(symmetric("M0-60C10-76 20-60 13-50C24-24 16-5 0-5"), WHITE)
               + flat(oval(-7, -59, 2.4) + oval(7, -59, 2.4), INK) + flat("M-5-54H5L0-47Z", ORANGE))
    return (sky("#28307a", "#5c7fd6") + stars() + aurora("#5cf5b8", 150) + aurora("#f58be0", 240)
            + scatter(mountain("#a5d2f5"), (60, 400, 1.2), (200, 400, 0.8), (400, 400, 1.4))
            + land("#c9e0fa", 395, 388, 400) + place(igloo, 368, 460, 1.1) + land(SNOW, 475, 460, 480)
            + scatter(penguin, (55, 520, 1.25), (108, 545, 0.7)))


LANDSCAPES = [alps, tulip_fields, lighthouse, reef, autumn_wood, savanna, jungle, polar_night, balloon_valley, beach,
              rainbow_farm]
