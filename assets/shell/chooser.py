"""The boutique, two screens wide, with an arched display for every activity."""

from baker import Picture, cut, game_table
from kit import furnishings, motifs
from kit.draw import cast_shadow, glow, gradient, line, place, rod, solid
from kit.palette import BLUE, GOLD, GREEN, ORANGE, PINK, RED, ROSE, SKY, TEAL, VIOLET, WHITE, lighter
from kit.paths import rounded, swag

from . import furniture, salon_scenes, scenery, workshop_scenes
from .logo import ribbon

WIDTH = 2048
SHELF, FLOOR = 376, 692  # the surfaces that the two rows stand on, y down
BUTTON_SIZE = (254, 290)
PLACES = [position for _, position in game_table("shell/chooser_scene.cpp", "kChoices")]

# In the order of the activities: file, caption, colour, picture
DISPLAYS = [
    ("Bread", "Barber", TEAL, salon_scenes.barber),
    ("Fashion", "Sewing", ORANGE, workshop_scenes.garment),
    ("Magazine", "Photos", VIOLET, salon_scenes.photo_studio),
    ("MakeUp", "Make-up", PINK, salon_scenes.make_up),
    ("Shoes", "Shoes", TEAL, workshop_scenes.shoes),
    ("Hair", "Hair", VIOLET, salon_scenes.hair_salon),
    ("Dressup", "Dress-up", BLUE, workshop_scenes.dress_up),
    ("Tattoo", "Tattoos", BLUE, salon_scenes.tattoo),
    ("Necklace", "Necklaces", PINK, workshop_scenes.necklace),
    ("Contest", "Contest", VIOLET, workshop_scenes.contest),
    ("Nail Art", "Nails", RED, salon_scenes.nail_art),
    ("Food Court", "Ice cream", GREEN, workshop_scenes.ice_cream),
    ("ATM", "Coins", ORANGE, workshop_scenes.cash_machine),
]
LAMPS = (290, 570, 870, 1190, 1490, 1766)  # between the displays


def _niche(half_width, top, bottom):
    shoulder = top + half_width * 0.85
    return f"M{-half_width} {bottom}V{shoulder}a{half_width} {half_width * 0.85} 0 0 1 {2 * half_width} 0V{bottom}Z"


def display(caption, colour, picture):
    """Stands on the origin, 258 high."""
    frame, opening = _niche(118, -256, -6), _niche(106, -244, -20)
    rays = place(motifs.sunburst(14, 200, 44, WHITE, 0.2), 0, -120) + glow(0, -130, 100, colour=WHITE, opacity=0.6)
    inside = rays + place(picture(), 0, -134)
    paper = gradient(lighter(colour, 0.42), lighter(colour, 0.72))
    return (cast_shadow(frame) + motifs.gold(frame, 2.5) + line(_niche(112, -250, -12), "#fffbe6", 5.5, dash="0.1 13")
            + solid(opening, colour, 2.5, fill=paper, inside=inside, edge=motifs.GOLD_EDGE)
            + motifs.gold(rounded(-123, -16, 246, 15, 6), 2.5) + place(ribbon(caption, 164, colour, 24), 0, -31))


def _pilaster(x):
    flutes = line(f"M{x - 6} 60V680M{x + 6} 60V680", "#ecd0ee", 3)
    return solid(rounded(x - 15, 0, 30, FLOOR), "#fff9fd", 2, edge="#e3bde3") + flutes


def boutique():
    wall = (furniture.wallpaper(WIDTH, FLOOR) + furniture.wainscot(WIDTH, 560, FLOOR - 560)
            + "".join(_pilaster(x) for x in LAMPS))
    bays = zip((-10, *LAMPS), (*LAMPS, WIDTH + 10))
    garlands = "".join(scenery.roses(swag(left, right, 44, 40, 11), 0.3) for left, right in bays)
    lamps = "".join(place(furnishings.pendant_lamp(92, lighter((TEAL, PINK)[i % 2], 0.45)), x, 50)
                    for i, x in enumerate(LAMPS))
    corner = (place(furniture.looking_glass(170, 230), 204, 600, 0.66)
              + place(furniture.dress_form(lighter(VIOLET)), 90, FLOOR, 0.86)
              + place(furniture.pouffe(lighter(SKY, 0.1)), 214, FLOOR, 0.9) + place(furniture.kitten(), 212, 646, 0.9))
    vases = "".join(place(furniture.rose_vase(), x, surface, 0.68) for x in (872, 1184) for surface in (SHELF, FLOOR))
    return wall + garlands + lamps + furniture.valance(WIDTH) + corner + vases


def shelf():
    hem = f"M0 {SHELF + 22}H{WIDTH}"
    lace = line(hem, "#e9b4dc", 21, dash="0.1 20") + line(hem, WHITE, 18, dash="0.1 20")
    bows = "".join(place(motifs.bow(ROSE), x, SHELF + 16, 0.5) for x in LAMPS)
    return (lace + solid(rounded(-9, SHELF, WIDTH + 18, 22), "#f79ac4", 2.5)
            + line(f"M0 {SHELF + 5}H{WIDTH}", WHITE, 2.5, 0.6) + bows)


def assets():
    yield Picture("Bg_1_level.png", boutique(), (0, 0, WIDTH, 768))
    yield cut("Floor_level.png", furniture.tiled_floor(WIDTH, FLOOR, 3), (1024, 50), (WIDTH, 100))
    yield cut("Beam_level.png", shelf(), (1024, 254), (WIDTH, 508))
    for (name, *contents), (x, y) in zip(DISPLAYS, PLACES, strict=True):
        surface = SHELF if 768 - y < SHELF else FLOOR
        yield cut(f"{name}_View.png", place(display(*contents), x, surface), (x, y), BUTTON_SIZE)
