"""Curves for drawing by hand.

Points are complex numbers (x + yj, y down) and angles are degrees, clockwise from straight up.
A run of points may be written as text, "0,0 10,5! 20,0", where "!" marks a sharp corner.
"""

import cmath
import math
from dataclasses import dataclass


class Corner(complex):
    """A point at which a curve turns sharply."""


def points(run):
    if not isinstance(run, str):
        return list(run)
    return [
        (Corner if word.endswith("!") else complex)(*map(float, word.rstrip("!").split(",")))
        for word in run.split()
    ]


def polar(radius, angle):
    return cmath.rect(radius, math.radians(angle - 90))


def heading(vector):
    return math.degrees(cmath.phase(vector)) + 90


def unit(vector):
    return vector / abs(vector) if vector else 0j


def spread(first, last, count):
    """Evenly spaced values, both ends included."""
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def halves(segment):
    a, b, c, d = segment
    ab, bc, cd = (a + b) / 2, (b + c) / 2, (c + d) / 2
    middle = (ab + 2 * bc + cd) / 4
    return (a, ab, (ab + bc) / 2, middle), (middle, (bc + cd) / 2, cd, d)


@dataclass(frozen=True)
class Contour:
    """A chain of cubic Bezier segments, each a tuple of four points."""

    segments: list
    closed: bool

    def mapped(self, move):
        return Contour([tuple(map(move, segment)) for segment in self.segments], self.closed)

    def along(self, share):
        """The point and the unit direction at a share (0 to 1) of the way."""
        lengths = [abs(d - a) for a, _, _, d in self.segments]
        left = share * sum(lengths)
        for (a, b, c, d), length in zip(self.segments, lengths):
            if left <= length + 1e-6:
                break
            left -= length
        t = min(max(left / length, 0.001), 0.999)
        s = 1 - t
        point = s**3 * a + 3 * s * s * t * b + 3 * s * t * t * c + t**3 * d
        return point, unit(s * s * (b - a) + 2 * s * t * (c - b) + t * t * (d - c))


def _smooth(knots, closed):
    count = len(knots)

    def handle(index, length):
        if isinstance(knots[index], Corner) or (not closed and index in (0, count - 1)):
            return None
        before, here, after = knots[index - 1], knots[index], knots[(index + 1) % count]
        return here + unit(unit(here - before) + unit(after - here)) * length

    segments = []
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        a, d = knots[i], knots[j]
        b, c = handle(i, abs(d - a) * 0.36), handle(j, abs(d - a) * -0.36)
        if b is None:
            b = a if c is None else (a + c) / 2
        if c is None:
            c = d if b == a else (b + d) / 2
        segments.append((a, b, c, d))
    return Contour(segments, closed)


def curve(run):
    """An open curve through the points."""
    return _smooth(points(run), closed=False)


def blob(run):
    """A closed curve through the points."""
    return _smooth(points(run), closed=True)


def polygon(run):
    return blob(map(Corner, points(run)))


def mirrored(run):
    """A closed curve from its right half, which starts and ends on the vertical axis."""
    half = points(run)
    return blob(half + [type(p)(-p.real, p.imag) for p in reversed(half[1:-1])])


def rounded_box(left, top, right, bottom, radius):
    centres = [
        complex(right - radius, top + radius),
        complex(right - radius, bottom - radius),
        complex(left + radius, bottom - radius),
        complex(left + radius, top + radius),
    ]
    segments = []
    for i, centre in enumerate(centres):
        u, v = polar(radius, 90 * i), polar(radius, 90 * i + 90)
        end, onward = centre + v, centres[(i + 1) % 4] + v
        segments.append((centre + u, centre + u + v * 0.5523, end + u * 0.5523, end))
        if abs(onward - end) > 1e-6:
            segments.append((end, end, onward, onward))
    return Contour(segments, closed=True)


def circle(centre, radius):
    return rounded_box(-radius, -radius, radius, radius, radius).mapped(lambda p: p + centre)


def brush(run, *widths):
    """The outline of a brush stroke whose width passes evenly through the given values."""
    spine = curve(run)
    left, right = [], []
    for share in spread(0, 1, max(len(spine.segments) * 3, len(widths) * 2 - 2) + 1):
        step = min(int(share * (len(widths) - 1)), len(widths) - 2)
        blend = share * (len(widths) - 1) - step
        width = widths[step] + (widths[step + 1] - widths[step]) * blend
        point, direction = spine.along(share)
        kind = Corner if share in (0, 1) else complex
        left.append(kind(point - direction * 0.5j * width))
        right.append(kind(point + direction * 0.5j * width))
    return blob(left + right[::-1])


def rosette(petal, count):
    """A closed curve that repeats a run of (radius, share of one step) pairs around the origin.

    A third item in a pair, "!", makes that point a corner.
    """
    return blob(
        (Corner if sharp else complex)(polar(radius, (i + share) * 360 / count))
        for i in range(count)
        for radius, share, *sharp in petal
    )
