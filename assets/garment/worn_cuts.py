"""The four cuts, fitted to the standing figure."""

from kit import figure
from kit.figure import ARMPIT, CROTCH, INSEAM, SIDE, WAIST, arm_point, contour
from kit.paths import curve_through

from .cuts import Cut, Panel, legs

_EASE = 3
_BELT_LINE = WAIST + 4


def _flipped(points):
    return [(-x, y) for x, y in points]


def _legs(below_hips, inseam, unit):
    outer = contour(SIDE, _BELT_LINE, CROTCH, _EASE) + below_hips
    inner = [(0, _BELT_LINE + 3), (0, CROTCH + 2), *inseam]
    hem = [((outer[-1][0] + inner[-1][0]) / 2, (outer[-1][1] + inner[-1][1]) / 2 + 2)]
    return legs((_flipped(outer), _flipped(inner), [], _flipped(hem)), (outer, inner, [], hem), unit=unit)


def _t_shirt():
    neck, shoulder, throat = (19, -521), (52, -506), (0, -502)
    sleeve_end = [arm_point(0.22, 1, 9), (44, ARMPIT + 12)]
    side = [(43.5, ARMPIT + 16), *contour(SIDE, -425, _BELT_LINE + 2, _EASE + 0.5)]
    hem = [side[-1], (18, _BELT_LINE + 5)]
    half = [neck, shoulder, *sleeve_end, *side, hem[1]]
    outline = [throat, *half, (0, _BELT_LINE + 2), *_flipped(half[::-1])]
    corners = [1, 3, 4, len(half) - 1]
    body, middle = [(46, -521), *side], [(0, -521), (0, _BELT_LINE + 5)]
    sleeve = [(38, -518), (56, -508), sleeve_end[0]], [(42, ARMPIT + 8), sleeve_end[1]]
    return Cut([curve_through(outline, corners=corners + [len(outline) - index for index in corners])],
               [Panel(_flipped(body), middle, 0.48), Panel(body, middle, 0.48)],
               [Panel(*map(_flipped, sleeve), 0.48), Panel(*sleeve, 0.48)],
               neckline=[*_flipped([neck]), throat, neck], hemline=[*_flipped(hem), (0, _BELT_LINE + 2), *hem[::-1]])


TROUSERS = _legs(contour(SIDE, figure.THIGH, -54, _EASE), contour(INSEAM, figure.THIGH, -54, -_EASE), 0.6)
SHORTS = _legs([(58, -270), (58, -238)], [(1.5, -270), (3, -234)], 0.52)
PALAZZO = _legs([(54, -240), (60, -150), (82, -34)], [(2, -240), (2, -150), (2, -28)], 0.62)
T_SHIRT = _t_shirt()
