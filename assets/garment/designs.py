"""The thirty designs, and how one is made up in cloth."""

from dataclasses import dataclass

from kit import fabrics, motifs
from kit.draw import flat, gradient, place, solid
from kit.ornaments import cherries, kitten_face, smiling_sun
from kit.palette import (BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PLUM, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW,
                         darker, lighter)
from kit.paths import rounded

from . import emblems
from .trims import (BUCKLE, appliques, band, bands, belt, button, centred, chevrons, collar, flap_pockets, hem_band,
                    hip_pockets, lacing, neckband, necklet, on_cuffs, on_side, on_sleeves, pleats, row_of, scallops,
                    stripes, topstitching, vine, waistband)

DENIM, NAVY, LEATHER, CORAL, LIME, ORCHID = "#3673d6", "#2c40a8", "#a85d2c", "#ff6b6b", "#8ccb32", "#bb4fd9"
RAINBOW = [RED, ORANGE, YELLOW, GREEN, SKY]
SHORTS_NUMBERS = (4, 7)
BOLT = rounded(-400, -1400, 1400, 2400)  # cloth enough for any cut, at any scale


@dataclass
class Design:
    colour: str
    fabric: str  # a paint, or None for plain cloth
    trims: list  # cut off at the garment's edge
    ornaments: list = ()  # lie on top, and may overhang

    def pieces(self, cut):
        """The drawing of each of the cut's pieces."""
        drawn = [self._piece(cut, index) for index in range(len(cut.pieces))]
        drawn[-1] += "".join(ornament(cut) for ornament in self.ornaments)
        return drawn

    def made_up(self, cut):
        nape = solid(cut.nape, darker(self.colour, 0.25), 1.4 + 1.3 * cut.unit) if cut.nape else ""
        return nape + "".join(self.pieces(cut))

    def _piece(self, cut, index):
        outline, unit = cut.pieces[index], cut.unit
        own = cut.only(index)
        inside = place(flat(BOLT, self.fabric), scale=unit) if self.fabric else ""
        inside += "".join(trim(own) for trim in self.trims) + own.creases(darker(self.colour, 0.6))
        inside += cut.seams(darker(self.colour, 0.3))
        paint = gradient(lighter(self.colour, 0.18), self.colour)
        return solid(outline, self.colour, 1.4 + 1.3 * unit, fill=paint, inside=inside, depth=8 * unit)


def _sleeve_cuffs(colour):
    return on_cuffs(band(colour, 0.72, 1.3))


def _sleeves(colour):
    return on_sleeves(band(colour, 0, 1.3))


def _sash(colour, size=62):
    return centred(motifs.bow(colour), size, 0.045)


TROUSERS = [
    Design(DENIM, fabrics.twill(),
           [topstitching(), hip_pockets(darker(DENIM)), waistband(DENIM), belt(LEATHER),
            band(lighter(DENIM, 0.55), 0.93, 1.1)], [centred(BUCKLE, 28, 0.03)]),
    Design(PINK, None,
           [stripes([WHITE, None, WHITE], 0.1, 0.34), waistband(PLUM), band(PLUM, 0.92, 1.1, WHITE),
            appliques(motifs.star(WHITE), 26, (0.66, 0.56))], [centred(motifs.bow(WHITE), 38, 0.04)]),
    Design(GREEN, fabrics.twill(),
           [topstitching(CREAM), hip_pockets(darker(GREEN)), flap_pockets(LIME, 0.46, 0.13, 0.14, 0.8),
            waistband(darker(GREEN)), belt(GOLD), band(darker(GREEN), 0.94, 1.1)], [centred(BUCKLE, 26, 0.03)]),
    Design("#2f9fe8", fabrics.twill(),
           [hip_pockets(ROSE, 0.1, 0.2), scallops(WHITE, 0.86, 0.99), band(SKY, 0.8, 0.88, WHITE),
            waistband("#2f9fe8", 0.11), belt(PINK, 0.025, 0.085)], [centred(motifs.heart(YELLOW), 30, 0.055)]),
    Design(RED, fabrics.tartan(PLUM, YELLOW),
           [hip_pockets(PLUM), waistband(PLUM), band(PLUM, 0.94, 1.1)], [centred(button(GOLD), 13, 0.03, 0.09, 0.14)]),
    Design(VIOLET, fabrics.starry(YELLOW, WHITE),
           [chevrons([SKY, ROSE, YELLOW], 0.76, 0.035, 0.05), waistband(YELLOW)],
           [centred(motifs.star(ROSE), 34, 0.03)]),
    Design(ORANGE, fabrics.dots(CREAM, 12, 40, 8),
           [pleats(darker(ORANGE), 0.1, 3), band(CREAM, 0.87, 1.1, ORANGE), waistband(TEAL, 0.12)],
           [centred(motifs.bow(TEAL), 76, 0.09)]),
    Design(TEAL, fabrics.twill(),
           [hip_pockets(lighter(TEAL)), vine(motifs.flower(ROSE), 0.46, 0.88, 0.5), scallops(WHITE, 0.93, 0.99, 3),
            waistband(darker(TEAL))], [centred(motifs.flower(WHITE), 30, 0.03)]),
    Design(GOLD, fabrics.leopard("#6b3418", "#e07a1e"),
           [waistband("#6b3418"), band("#6b3418", 0.95, 1.1), hip_pockets("#6b3418")],
           [centred(motifs.gem(RED), 22, 0.03)]),
    Design(ORCHID, None,
           [band(NAVY, 0.62, 1.1), chevrons([NAVY, WHITE], 0.55, 0.03, 0.07), lacing(WHITE, 0.72, 0.94),
            hip_pockets(NAVY), waistband(NAVY), row_of(motifs.pearl(), 9, 0.028)]),
]

PALAZZOS = [
    Design(CORAL, fabrics.tossed(motifs.flower(WHITE), 26, 62, motifs.leaf(TEAL)),
           [waistband(TEAL), band(TEAL, 0.95, 1.1)], [_sash(TEAL)]),
    Design(NAVY, None,
           [bands([WHITE, None, WHITE, None, RED], 0.84, 0.96), waistband(RED),
            appliques(button(GOLD), 13, (0.5, 0.1), (0.5, 0.16), (0.5, 0.22)),
            appliques(emblems.anchor(), 44, (0.5, 0.74))]),
    Design(GOLD, None, [pleats(darker(GOLD, 0.3)), waistband(LEATHER, 0.07)], [centred(BUCKLE, 34, 0.035)]),
    Design(ORCHID, None,
           [scallops(lighter(ORCHID, share), top, top + 0.17, eyelets=False)
            for share, top in ((0.7, 0.85), (0.5, 0.72), (0.3, 0.59))] + [waistband(ROSE)], [_sash(ROSE, 52)]),
    Design(TEAL, fabrics.fish_scales("#c8fff4"),
           [chevrons([VIOLET, lighter(VIOLET), VIOLET], 0.85, 0.05, -0.05), waistband(VIOLET),
            row_of(motifs.pearl(), 13, 0.028, 4)]),
    Design(RED, fabrics.dots(WHITE, 15, 46, 8),
           [scallops(WHITE, 0.9, 0.985, 5), waistband(PLUM, 0.08)], [centred(cherries(), 44, 0.07)]),
    Design(BLUE, None, [stripes([*RAINBOW, VIOLET], -0.04, 1.04, 0.05), waistband(WHITE)],
           [centred(smiling_sun(), 46, 0.04)]),
    Design(GREEN, None,
           [vine(motifs.flower(YELLOW, ORANGE, 8), 0.4, 0.84, 0.5, 36), band(YELLOW, 0.92, 1.1),
            row_of(motifs.leaf(), 18, 0.955, 5), hip_pockets(LIME), waistband(YELLOW)]),
    Design(PINK, fabrics.harlequin(lighter(PINK, 0.45), WHITE),
           [band(VIOLET, 0.93, 1.1, WHITE), waistband(VIOLET, 0.13)],
           [on_side(0, lacing(WHITE, 0.02, 0.11, 0.72, 1.28, 2))]),
    Design(ORANGE, fabrics.zigzags(YELLOW, PLUM),
           [band(PLUM, 0.82, 0.93), row_of(motifs.gem(TEAL, 4), 20, 0.875, 4), band(TEAL, 0.93, 1.1), waistband(PLUM)],
           [centred(motifs.gem(TEAL, 6), 30, 0.03)]),
]

T_SHIRTS = [
    Design("#ffc22e", None, [_sleeve_cuffs(WHITE), scallops(WHITE, 0.83, 0.92, 4), band(ROSE, 0.81, 0.85)],
           [collar(WHITE)]),
    Design(BLUE, None, [bands([WHITE, None] * 5, 0.45, 0.98), _sleeve_cuffs(RED), hem_band(RED)],
           [collar(WHITE, pointed=True), centred(emblems.anchor(), 56, 0.66)]),
    Design(PINK, fabrics.dots(WHITE, 12, 40, 8),
           [on_cuffs(scallops(WHITE, 0.5, 0.95)), band(PLUM, 0.68, 0.76), neckband(WHITE)],
           [centred(motifs.bow(PLUM), 62, 0.74)]),
    Design(TEAL, None, [chevrons([WHITE, YELLOW, ORANGE, PINK], 0.4, 0.06, 0.16), _sleeves(ORANGE),
                        _sleeve_cuffs(YELLOW), neckband(YELLOW)]),
    Design(VIOLET, fabrics.starry(YELLOW, WHITE),
           [_sleeves(lighter(VIOLET)), hem_band(YELLOW), _sleeve_cuffs(YELLOW)], [necklet(motifs.pearl(), 15, 9)]),
    Design(RED, fabrics.gingham(WHITE, 28, 45, 0.36),
           [stripes([RED], 0.9, 1.01, 0), flap_pockets(RED, 0.52, 0.2, 0.22, 0.68), _sleeve_cuffs(RED)],
           [centred(button(WHITE), 11, 0.22, 0.38, 0.54, 0.7, 0.86), collar(RED, pointed=True)]),
    Design(GREEN, None, [_sleeves(WHITE), on_cuffs(bands([GREEN, None, GOLD], 0.35, 0.85)), neckband(GOLD),
                         hem_band(GOLD)], [centred(smiling_sun(), 84, 0.64)]),
    Design("#35b4f0", fabrics.tossed(motifs.flower(WHITE), 17, 48),
           [on_cuffs(scallops(ROSE, 0.35, 0.95, eyelets=False)), scallops(ROSE, 0.76, 0.92, eyelets=False),
            scallops(WHITE, 0.68, 0.81, eyelets=False)], [necklet(motifs.flower(ROSE), 21, 5)]),
    Design(ORANGE, None, [bands(RAINBOW[2:] + [VIOLET], 0.78, 1.02), _sleeve_cuffs(VIOLET), neckband(VIOLET)],
           [centred(kitten_face(CREAM), 76, 0.59)]),
    Design(ORCHID, None,
           [band(PLUM, 0.52, 1.1), on_side(0, lacing(ROSE, 0.57, 0.88, 0.78, 1.22, 3)),
            scallops(WHITE, 0.47, 0.54, 5), on_cuffs(scallops(WHITE, 0.5, 0.95)), neckband(WHITE)]),
]
