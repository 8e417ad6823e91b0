"""Twelve pairs of trousers. Each drawing is the leg on the right of the picture."""

from kit import motifs
from kit.draw import flat, glow, line, place
from kit.fabrics import dots, gingham, sprinkled, stripes
from kit.figure import INSEAM, SIDE, WAIST, contour, measure
from kit.palette import GOLD, ORANGE, PINK, RED, ROSE, TEAL, VIOLET, WHITE, WOOD, YELLOW, darker, lighter
from kit.paths import curve_through, rounded
from kit.tailoring import buttons, cloth, frill, trouser_leg

from .trimmings import CORAL, DAISY, DENIM, LILAC, LINEN, MINT, NAVY, NIGHT, creases, plain_heart, plain_star, stitches

KNEE_CREASES = "M13-186Q22-181 32-187M16-176Q23-173 30-177"


def _leg(colour, hem, inside="", pattern=None, waistband=None, **cut):
    waist = cloth(f"M-4 {WAIST - 4}H50V{WAIST + 8}Q24 {WAIST + 13}-4 {WAIST + 12}Z", waistband or colour, depth=0)
    wrinkles = "" if cut else creases(KNEE_CREASES, colour)
    return cloth(trouser_leg(hem, **cut), colour, wrinkles + inside + waist, pattern)


def _edges(y, ease):
    return max(2.5, measure(INSEAM, y)[0] - ease), measure(SIDE, y)[0] + ease


def _turn_up(colour, y, height=11, ease=4):
    inner, outer = _edges(y - height / 2, ease)
    return cloth(rounded(inner, y - height + 3, outer - inner, height, 3), colour, depth=2)


def _ruffle(colour, y, ease=4, depth=13):
    inner, outer = _edges(y, ease)
    return frill([(outer, y), ((inner + outer) / 2, y + 2), (inner, y)], colour, depth, 5)


def _side_line(top, bottom, inset):
    return curve_through(contour(SIDE, top, bottom, -inset), closed=False)


def _jeans_seams(hem, thread=YELLOW):
    return stitches("M18-388Q22-366 44-366M6-388V-340Q6-332 1-330" + _side_line(-366, hem, 2), thread)


def _drape(colour, hem, *ends):
    folds = "".join(f"M{10 + x * 0.45} -370Q{8 + x * 0.7} -300 {x} {hem}" for x in ends)
    return line(folds, darker(colour, 0.3), 2.4, 0.35)


def skinny_jeans():
    fading = glow(25, -250, 17, 80, WHITE, 0.35)
    return (_leg(DENIM, -70, fading + _jeans_seams(-70) + place(motifs.flower(ROSE), 32, -284, 0.18))
            + _turn_up(lighter(DENIM, 0.55), -70))


def turn_up_shorts():
    return (_leg(CORAL, -256, _jeans_seams(-256, WHITE), dots(WHITE, 4, 18), LINEN, ease=3.5)
            + _turn_up(LINEN, -256, ease=5))


def flares():
    flowers = "".join(place(DAISY, x, y, size) for x, y, size in ((18, -54, 0.22), (40, -62, 0.17), (28, -86, 0.14)))
    return _leg(VIOLET, -36, flowers + _jeans_seams(-190, ROSE), waistband=YELLOW, flare=27, flare_from=-180)


def cargo_trousers():
    khaki = "#8fae5a"
    pocket = (cloth(rounded(30, -282, 25, 36, 4), khaki, depth=2)
              + cloth("M29-284H56V-273L42-268 29-273Z", khaki, depth=0)
              + buttons(-275, -275, 2, GOLD, 42))
    return (_leg(khaki, -62, _jeans_seams(-290, LINEN) + creases(KNEE_CREASES, khaki), waistband=WOOD, swell=8, ease=3)
            + pocket + _turn_up(darker(khaki, 0.15), -58))


def starry_leggings():
    return (_leg(NAVY, -52, pattern=sprinkled(plain_star(YELLOW), 10, 28, 15), waistband=PINK)
            + _turn_up(PINK, -52, 7, 3))


def culottes():
    border = line("M0-166H90", LINEN, 7) + line("M0-177H90", LINEN, 2)
    return _leg(YELLOW, -152, border + _drape(YELLOW, -150, 16, 36, 56), waistband=TEAL, flare=34)


def balloon_trousers():
    coins = "".join(place(motifs.coin(), x, y, 0.08) for x, y in ((6, -350), (17, -352), (28, -356), (38, -362)))
    chain = line("M0-355Q26-356 44-372", GOLD, 2)
    return (_leg(TEAL, -60, _drape(TEAL, -70, 16, 34, 48) + chain + coins, dots("#ffe98a", 3, 20), GOLD, swell=24)
            + _turn_up(GOLD, -54, 13, 3.5))


def track_trousers():
    piping = line(_side_line(-390, -60, 3), WHITE, 3) + line(_side_line(-390, -60, 9), WHITE, 3)
    cord = line("M1-390Q14-392 10-382Q4-382 1-390Q8-376 6-364", WHITE, 1.6)
    return _leg(PINK, -62, piping, waistband=NIGHT, ease=4) + cord + _turn_up(NIGHT, -54, 14, 3)


def ruffled_capris():
    return (_ruffle(LINEN, -122) + _ruffle(MINT, -132) + _leg(MINT, -130, pattern=gingham(WHITE, 12), waistband=ROSE)
            + place(motifs.bow(ROSE), 38, -138, 0.18))


def tartan_bermudas():
    lines = flat(rounded(0, -400, 70, 220), gingham(NAVY, 24)) + flat(rounded(0, -400, 70, 220), stripes(YELLOW, 1, 24))
    return (_leg(RED, -204, lines + line("M12-400V-200M36-400V-200", YELLOW, 1), waistband=NAVY, flare=7)
            + _turn_up(NAVY, -202, 10, 10))


def palazzo_trousers():
    details = _drape(ORANGE, -30, 20, 44) + buttons(-378, -346, 3, GOLD, 20, 3)
    return _leg(ORANGE, -34, details, stripes(LINEN, 5, 13, 86), NAVY, flare=42)


def bloomers():
    return (_ruffle(LINEN, -226, depth=16)
            + _leg(LILAC, -226, _drape(LILAC, -226, 14, 30, 46), sprinkled(plain_heart(), 8, 26), VIOLET, swell=15)
            + _turn_up(VIOLET, -224, 6) + place(motifs.bow(PINK), 42, -226, 0.2))


TROUSERS = [skinny_jeans(), turn_up_shorts(), flares(), cargo_trousers(), starry_leggings(), culottes(),
            balloon_trousers(), track_trousers(), ruffled_capris(), tartan_bermudas(), palazzo_trousers(), bloomers()]
