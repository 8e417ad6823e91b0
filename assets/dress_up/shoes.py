"""Ten pairs of shoes. Each drawing is the shoe on the right of the picture."""

from kit import motifs
from kit.draw import flat, glint, line, place, rod, solid
from kit.fabrics import dots
from kit.figure import ANKLE, INSEAM, SIDE, contour, through
from kit.palette import CREAM, GREEN, INK, PINK, RED, ROSE, SKY, TEAL, WHITE, WOOD, YELLOW, darker, lighter
from kit.paths import oval, rounded
from kit.tailoring import cloth, scallops

from .trimmings import DAISY, LILAC, LINEN, NIGHT, stitches

_TOE = "C36-22 43-12 40-3C37 6 14 6 10-3C7-12 10-20 9.5-30"  # from the outer ankle round to the inner one
SOLE = "M8-8C6 12 44 12 42-8Z"


def _pump(throat):
    """A low shoe, open down to the height `throat`."""
    return f"M32.5-31{_TOE}C13 {throat + 4} 33 {throat + 6} 32.5-31Z"


def _boot(top, ease=1.6):
    outer, inner = contour(SIDE, top, ANKLE, ease), contour(INSEAM, top, ANKLE, -ease)[::-1]
    return f"M{through(outer)[1:]}L32.5-33{_TOE}{through(inner)}{scallops([inner[-1], outer[0]], -2)}Z"


def _strap(d, colour, thickness=2.6):
    return rod(d, colour, thickness, 0.8)


def _laces(colour, top, bottom):
    return line("".join(f"M{16 + (y + 50) * 0.06:.1f} {y}l10 5m0-5l-10 5" for y in range(top, bottom, 7)), colour, 1.4)


def _shine():
    return glint("M14-8Q15-2 21-1", 1.8)


def ballet_slippers():
    ribbons = _strap("M12-30 28-48 12-62M31-30 13-48 29-62M12-62Q20-59 29-62", ROSE, 2.2)
    return ribbons + cloth(_pump(-12), ROSE, _shine(), depth=3) + place(motifs.bow(PINK), 28, -44, 0.15, 20)


def trainers():
    toe_cap = solid(oval(25, 0, 17, 11), LINEN, 1)
    return (cloth(_boot(-58, 2), TEAL, flat("M15-60H26L31-10H17Z", lighter(TEAL, 0.5)) + toe_cap, depth=3)
            + _laces(WHITE, -52, -17)
            + solid("M8-4Q25 5 42-4V2Q25 12 8 2Z", LINEN, 1.2, inside=line("M8-1Q25 8 42-1", PINK, 1.2)))


def daisy_sandals():
    return (_strap("M11-9Q25-17 38-10M21-42 24-14M12.5-44Q20-39 28.5-44", GREEN)
            + solid("M9-4Q24 7 40-4L40 0Q24 11 9 0Z", WOOD, 1.2) + place(DAISY, 24, -17, 0.22))


def riding_boots():
    top = cloth("M8-152Q23-146 39-152L40-136Q24-130 7.5-136Z", lighter(WOOD, 0.25), depth=2)
    polish = glint("M16-124Q16-90 18-62", 2.5, 0.35) + _shine()
    return (solid(SOLE, NIGHT, 1.2) + cloth(_boot(-150), darker(WOOD, 0.25), polish, depth=3)
            + top + _strap("M11-42Q21-35 31-42", WOOD, 3.5) + motifs.gold(rounded(23, -43, 6, 8, 1.5), 0.8))


def glass_slippers():
    shape = "M32.5-31C36-22 42-14 38-4Q33 6 28 9Q14 4 10-4C7-12 10-20 9.5-30C13-10 33-8 32.5-31Z"
    return (solid("M11-16 13 5H16L18-10Z", SKY, 1) + cloth(shape, "#aee6ff", _shine(), depth=3)
            + place(motifs.gem(LILAC, 6), 24, -12, 0.13) + motifs.sparkle(37, -19, 6) + motifs.sparkle(29, 1, 4))


def wellingtons():
    return (solid(SOLE, RED, 1.2) + cloth(_boot(-104), YELLOW, _shine(), dots(RED, 5, 17), 3)
            + _strap("M11-104Q22-99 34-104", RED, 4))


def snow_boots():
    fur = "M6-82Q3-92 12-91Q17-97 23-92Q31-96 34-90Q42-88 37-80Q39-71 30-72Q24-66 19-71Q9-68 9-74Q2-75 6-82Z"
    pompons = (line("M22-72 17-54M22-72 29-50", LINEN, 1.2) + solid(oval(17, -52, 4), LINEN, 1)
               + solid(oval(29, -48, 4), LINEN, 1))
    boot = cloth(_boot(-56), LILAC, stitches("M11-4Q23-14 38-5"), depth=3)
    return solid(SOLE, CREAM, 1.2) + boot + place(pompons + cloth(fur, LINEN, depth=3), 0, 34)


def roller_skates():
    wheels = "".join(solid(rounded(x, -2, 11, 15, 4), SKY, 1.2, depth=2) for x in (6, 33))
    return (wheels + cloth(_boot(-70), LINEN, flat(oval(25, 0, 18, 10), ROSE), depth=3) + _laces(PINK, -62, -18)
            + _strap("M10-70Q21-66 31-70", PINK, 3) + solid(oval(25, 6, 5.5), YELLOW, 1.2))


def buckled_shoes():
    return (solid("M9-6C8 10 42 10 41-6Z", NIGHT, 1) + cloth(_pump(-14), RED, _shine(), depth=3)
            + _strap("M11-32Q21-37 31.5-32", RED, 3) + motifs.gold(oval(30, -32, 2.6), 0.8)
            + place(motifs.bow(LINEN), 24, -12, 0.17, -6))


def bunny_slippers():
    ear = solid(oval(0, -13, 5, 14), LINEN, 1.2, inside=flat(oval(0, -12, 2.3, 9), ROSE))
    ears = place(ear, 18, -20, angle=-14) + place(ear, 31, -20, angle=18)
    features = (flat(oval(18, -11, 1.8, 2.3) + oval(32, -11, 1.8, 2.3), INK) + flat(oval(25, -6, 2.5, 1.8), PINK)
                + flat(oval(13, -5, 3, 2) + oval(37, -5, 3, 2), ROSE) + line("M21-2Q24 0 25-4 26 0 29-2", INK, 0.8))
    return solid(SOLE, ROSE, 1.2) + ears + cloth("M6-6C5-32 44-32 44-6C44 8 6 8 6-6Z", LINEN, features, depth=2)


SHOES = [ballet_slippers(), trainers(), daisy_sandals(), riding_boots(), glass_slippers(), wellingtons(), snow_boots(),
         roller_skates(), buckled_shoes(), bunny_slippers()]
