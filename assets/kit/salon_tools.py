"""A hairdresser's tools, upright about the origin, where the hand holds them. Each is about 200 units long."""

from .draw import flat, glint, gradient, line, mirrored, place, rod, solid
from .motifs import DROP, gold, sparkle
from .palette import PLUM, SILVER, SKY, WHITE, darker, lighter
from .paths import oval, rounded, symmetric


def steel(d, width=3, **options):
    """An object made of polished steel."""
    shine = gradient(WHITE, (0.45, "#dfe6f2"), (1, "#9aa6c0"), end=(1, 0.5))
    return solid(d, SILVER, width, fill=shine, edge="#5f6b8c", **options)


def scissors(colour, opening=16):
    """Points up, with the screw at the origin. `opening` is each blade's angle in degrees."""
    blade = steel("M-2-112C10-88 15-40 11 4L-2 30-11 22-7-6Z", inside=glint("M3-84Q7-50 5-18", 2.5, 0.9))
    handle = rod("M-5 24Q-10 36-16 46", colour, 11) + rod(oval(-22, 68, 18, 23), colour, 10)
    half = place(blade + handle, angle=opening)
    return mirrored(half) + half + gold(oval(0, 0, 7), 2.5) + line("M-3-2 3 2", "#b56a14", 2)


def comb(colour):
    """Lies level, teeth down."""
    teeth = "".join(solid(rounded(x - 3.6, -10, 7.2, 42, 3.6), colour, 2) for x in range(-75, 80, 12))
    back = "M-92 28C-100 0-98-26-74-30Q0-40 74-30C98-26 100 0 92 28Q88 35 84 28L82-6H-85L-85 28Q-88 35-92 28Z"
    return teeth + solid(back, colour, depth=4) + glint("M-72-22Q-30-28 10-27") + sparkle(62, -19, 8)


def dryer(colour):
    """Blows to the left, out of (-150, -83)."""
    cord = rod("M18 66C22 104 62 104 58 82S88 66 92 98", PLUM, 5, 1.5)
    handle = (solid("M-22-56H32C26-14 34 30 36 56Q36 72 18 72T-2 58C-6 20-14-14-22-56Z", darker(colour, 0.1), depth=6)
              + solid(rounded(-4, -22, 16, 36, 8), WHITE, 2) + gold(oval(4, -12, 6), 2))
    nozzle = solid("M-104-107-146-117Q-152-117-152-110V-56Q-152-49-146-49L-104-59Z", PLUM, depth=4)
    vents = line("M11-95V-71M21-100V-66M31-95V-71", "#5f6b8c")
    body = solid("M-104-111C-60-118-20-135 20-135A52 52 0 0 1 20-31C-20-31-60-48-104-55Z", colour, depth=9)
    return (cord + handle + nozzle + body + gold(rounded(-112, -114, 14, 62, 6)) + steel(oval(21, -83, 28)) + vents
            + glint("M-86-103C-60-108-34-118-10-122", 6))


def spray_bottle(colour, squeezed=False):
    """Sprays to the left, out of (-75, -85)."""
    water = (flat("M-60 8Q-30-4 0 8T60 8V110H-60Z", gradient(SKY, "#2f9be0")) + line("M0-40Q2 40-16 88", WHITE, 3, 0.6)
             + flat(oval(26, 70, 4) + oval(31, 52, 2.5) + oval(-28, 78, 3), WHITE, 0.7))
    flask = solid(symmetric("M0-42L15-42C15-14 46 0 46 56C46 88 38 98 24 98L0 98"), SKY, fill="#e6f7ff", inside=water,
                  depth=6)
    trigger = place(solid("M-6 0H10C8 20 0 38-16 48Q-23 49-20 42C-10 28-6 16-6 0Z", lighter(colour, 0.5)), -38, -76,
                    angle=-22 if squeezed else 0)
    head = solid("M-60-98H8C30-98 40-84 38-70Q22-72 16-56H-16Q-18-72-34-72H-60Z", colour, depth=5)
    return (flask + place(solid(DROP, WHITE, 4, fill=WHITE, edge="#2f86c8"), 2, 50, 0.46) + glint("M-33 60Q-35 22-20 0")
            + trigger + head + gold(rounded(-75, -96, 17, 22, 5), 2.5)
            + solid(rounded(-20, -58, 40, 20, 5), darker(colour, 0.1), depth=3) + glint("M-48-91H6", 3.5))
