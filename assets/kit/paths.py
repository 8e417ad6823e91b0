"""Path data, which is the text of a `d` attribute, and points to draw it through."""

import math
import re

CANVAS = "M0 0H1024V768H0Z"


def _point(x, y):
    return f"{x:.2f} {y:.2f}"


def polygon(points):
    return "M" + "L".join(_point(*point) for point in points) + "Z"


def oval(x, y, rx, ry=None):
    ry = rx if ry is None else ry
    return f"M{_point(x - rx, y)}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def rounded(left, top, width, height, radius=0):
    r = min(radius, width / 2, height / 2)
    arc = f"a{r} {r} 0 0 1 "
    return (f"M{_point(left + r, top)}h{width - 2 * r}{arc}{r} {r}v{height - 2 * r}{arc}{-r} {r}"
            f"h{2 * r - width}{arc}{-r} {-r}v{2 * r - height}{arc}{r} {-r}Z")


def arch(x, bottom, width, height):
    """A round-headed opening that stands on (x, bottom)."""
    r = width / 2
    return f"M{x - r} {bottom}v{r - height}a{r} {r} 0 0 1 {width} 0V{bottom}Z"


def swag(left, right, top, sag, count):
    """The points of a garland."""
    shares = (index / (count - 1) for index in range(count))
    return [(left + (right - left) * share, top + sag * 4 * share * (1 - share)) for share in shares]


def polar(radius, degrees, centre=(0, 0)):
    """The point at a clock-face angle: 0 is up, 90 is right."""
    return centre[0] + radius * math.sin(math.radians(degrees)), centre[1] - radius * math.cos(math.radians(degrees))


def star(x, y, radius, points=5, waist=0.5):
    return polygon(polar(radius * (waist if i % 2 else 1), 180 * i / points, (x, y)) for i in range(2 * points))


def curve_through(points, closed=True, roundness=1.0, corners=()):
    """A smooth curve through every point. It is pointed at the indices in `corners`."""
    points = list(points)
    count = len(points)

    def handle(index, towards):
        here = points[index]
        if index in corners or (not closed and index in (0, count - 1)):
            return here
        before, after = points[index - 1], points[(index + 1) % count]
        reach = towards * roundness * math.dist(here, after if towards > 0 else before) / 3
        chord = math.dist(before, after) or 1
        return [here[axis] + (after[axis] - before[axis]) * reach / chord for axis in (0, 1)]

    spans = [(index, (index + 1) % count) for index in range(count if closed else count - 1)]
    curves = (f"C{_point(*handle(a, 1))} {_point(*handle(b, -1))} {_point(*points[b])}" for a, b in spans)
    return f"M{_point(*points[0])}{''.join(curves)}{'Z' if closed else ''}"


def symmetric(half, axis=0):
    """Closes `half` with its mirror image about x = `axis`. It may use the absolute commands M, L, Q and C."""
    points, commands = [], []
    for command, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", half):
        numbers = [float(number) for number in re.findall(r"-?(?:\d+\.?\d*|\.\d+)", text)]
        length = {"M": 1, "L": 1, "Q": 2, "C": 3}[command]
        points += zip(numbers[::2], numbers[1::2])
        commands += [("L" if command == "M" else command, length)] * (len(numbers) // (2 * length))
    way_back = [_point(2 * axis - x, y) for x, y in reversed(points)]
    result = f"{half}L{way_back.pop(0)}"
    for command, length in reversed(commands[1:]):
        result += command + " ".join(way_back.pop(0) for _ in range(length))
    return result + "Z"


def tapered(points, widths):
    """A stroke of changing width along a smooth curve: a lock of hair, a limb, a leaf, a glint."""
    points = list(points)
    sides = [], []
    for index, (point, width) in enumerate(zip(points, widths)):
        before, after = points[max(index - 1, 0)], points[min(index + 1, len(points) - 1)]
        reach = width / 2 / math.dist(before, after)
        across = (before[1] - after[1]) * reach, (after[0] - before[0]) * reach
        sides[0].append((point[0] + across[0], point[1] + across[1]))
        sides[1].append((point[0] - across[0], point[1] - across[1]))
    last = len(points) - 1
    return curve_through(sides[0] + sides[1][::-1], corners=(0, last, last + 1, 2 * last + 1))
