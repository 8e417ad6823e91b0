"""The plain and the patterned papers that can fill the page."""

from kit import fabrics, motifs
from kit.draw import flat, glow, gradient, line, place, scatter, solid, tiles
from kit.ornaments import cherries, snowflake
from kit.palette import (BLUE, CREAM, GOLD, GREEN, ORANGE, PINK, PLUM, RED, ROSE, SKY, TEAL, VIOLET, WHITE, YELLOW,
                         darker, lighter)
from kit.paths import oval, polar, polygon, rounded
from kit.scenery import rainbow

from .icons import melon, note
from .scenery import HEIGHT, WIDTH, clouds

PAGE = rounded(0, 0, WIDTH, HEIGHT)
COLOURS = ["#8d96b3", "#b9805a", PLUM, "#32449c", "#1f8a66", "#b8285e", RED, "#ff8a76", ORANGE, GOLD, "#b5dd4a", GREEN,
           "#8fe6c4", BLUE, VIOLET, "#c9a5f5", PINK, YELLOW, SKY, ROSE]


def plain(colour):
    return flat(PAGE, gradient(lighter(colour, 0.2), colour)) + glow(WIDTH / 2, 280, 230, 290, WHITE, 0.3)


def _cloth(ground, fabric):
    return flat(PAGE, ground) + flat(PAGE, fabric)


def _repeated(ground, cell, width, height=None, angle=0):
    return _cloth(ground, tiles(cell, width, height or width, angle))


def _sprigged(ground, motif, between=""):
    """A motif about 100 across in a half-drop repeat, with a smaller one between."""
    cell = scatter(motif, (30, 30, 0.48, -14), (90, 90, 0.48, 14)) + scatter(between, (90, 30), (30, 90))
    return _repeated(ground, cell, 120)


def _dot(colour, radius=5):
    return flat(oval(0, 0, radius), colour)


def polka_dots():
    return _cloth(RED, fabrics.dots(WHITE, 26, 80))


def patterns():
    argyle = (flat("M40 0 80 55 40 110 0 55Z", lighter(VIOLET, 0.3))
              + line("M0 0 80 110M80 0 0 110", WHITE, 2, dash="6 6"))
    chevron = "".join(line(f"M-40 {y + 24} 0 {y} 40 {y + 24} 80 {y} 120 {y + 24}", colour, 14)
                      for y, colour in ((10, TEAL), (52, GOLD)))
    scale = solid(oval(0, 0, 32), "#5fd0d6", 2.5, fill=gradient(VIOLET, "#8ff0e0"), edge=WHITE)
    scales = scatter(scale, (32, 96), (0, 64), (64, 64), (32, 32), (0, 0), (64, 0))
    hexagon = solid(polygon(polar(30, 60 * corner) for corner in range(6)), YELLOW, 4, edge=GOLD)
    honeycomb = scatter(hexagon, (0, 0), (52, 0), (26, 45), (0, 90), (52, 90))
    rosette = flat(oval(0, 0, 32, 28), "#d98a3d") + line(oval(0, 0, 36, 30), "#6b3a24", 13, dash="44 22 30 20")
    paw = flat("M-28 30Q-26 4 0-4 26 4 28 30 22 44 0 36-22 44-28 30Z" + oval(-38, -10, 10, 14) + oval(38, -10, 10, 14)
               + oval(-15, -32, 11, 15) + oval(15, -32, 11, 15), "#a9683f")
    sunburst = place(motifs.sunburst(12, 400, 104, YELLOW), WIDTH / 2, 250)
    return [
        _cloth(WHITE, fabrics.gingham(RED, 60, opacity=0.4)),
        _cloth("#3fae8a", fabrics.tartan(PLUM, YELLOW, 110)),
        _repeated("#e6d9fc", argyle, 80, 110),
        _repeated(CREAM, chevron, 80, 86),
        _repeated(TEAL, scales, 64),
        _repeated(GOLD, honeycomb, 52, 90),
        _sprigged("#f7cd8a", rosette, place(rosette, scale=0.6, angle=70)),
        _sprigged("#6fb0ee", snowflake(), _dot(WHITE, 4)),
        _sprigged("#ffe8cf", paw, _dot(ROSE)),
        flat(PAGE, lighter(ORANGE, 0.2)) + sunburst,
        _sprigged("#d5f5e3", cherries(), _dot(WHITE, 7)),
        _sprigged("#fff3b0", melon(), _dot(darker(GREEN), 3)),
        _sprigged("#f3dcff", note(), _dot(PINK, 4)),
        _sprigged("#bfe6ff", place(rainbow(52, 6), 0, 20) + clouds((-36, 30, 0.4), (36, 30, 0.4)), _dot(WHITE)),
        _sprigged("#e2fbff", motifs.butterfly(), _dot(SKY)),
        _repeated(WHITE, flat(rounded(0, 0, 28, 60), ROSE) + line("M44 0V60", BLUE, 4, 0.6), 60, angle=35),
        polka_dots(),
        _sprigged("#3b3f9c", motifs.star(), motifs.sparkle(0, 0, 9)),
        _sprigged("#8fdcb0", motifs.flower(WHITE, petals=7), place(motifs.leaf(), scale=0.22, angle=40)),
        _sprigged("#fff0d9", motifs.heart(ROSE), _dot(WHITE, 7)),
    ]
