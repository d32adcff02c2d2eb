"""What the months share: ribbons, seals, numerals, clouds and simple leaves."""

from ..geometry import blob, brush, circle, curve, heading, mirrored, points, rounded_box, spread
from ..lettering import SANS, text
from .inks import BLACK, BLUE, CRIMSON, NAVY, PAPER, RED, SKY, YELLOW


def curves(*runs):
    return [curve(run) for run in runs]


def wash(card, colour, top=0):
    card.paint(rounded_box(0, top, 200, 320, 1), colour)


def cutout(card, shape, fill, width=1.8):
    """An outlined shape with a rim of bare paper, which lifts it off black foliage."""
    card.paint(shape, PAPER, PAPER, width + 3.2)
    card.paint(shape, fill, BLACK, width)


def eye(card, centre, radius=3.2, iris=PAPER):
    card.paint(circle(centre, radius), iris, BLACK, 1.1)
    card.paint(circle(centre, radius * 0.52), BLACK)


def feathers(card, roots, tips, count, width, colours, outline=BLACK):
    """A row of feathers, each running from a point of one curve to a point of another."""
    roots, tips = curve(roots), curve(tips)
    for i, share in enumerate(spread(0, 1, count)):
        root, tip = roots.along(share)[0], tips.along(share)[0]
        with card.at(root, heading(tip - root), width, squash=abs(tip - root) / width):
            feather = mirrored("0,0! .42,-.3 .5,-.72 0,-1!")
            card.paint(feather, colours[i % len(colours)], outline, 1.3)


def wing(card, shoulder, turn, scale, flight, covert, flip=False):
    """A spread wing that points up and sweeps back to the right."""
    with card.at(shoulder, turn, scale, flip):
        feathers(card, "12,0 2,-22 -4,-42", "40,-14 46,-48 38,-78 22,-104", 9, 12, flight)
        feathers(card, "6,0 -2,-20 -6,-36", "26,-8 26,-40 8,-72", 7, 11, [covert])
        card.paint(blob("-14,6! -15,-20 -12,-44 4,-68! 0,-42 8,-22 14,6!"), covert)
        card.line(curve("-14,2 -15,-20 -12,-44 4,-68"), BLACK, 1.6)


def _leaflet(card, root, turn, length, colour):
    with card.at(root, turn, length / 20):
        card.paint(mirrored("0,0! 4.3,-7 3.9,-14 0,-20!"), colour, None if colour == BLACK else BLACK, 0.9)


def frond(card, run, length, count, colour, start=0.1):
    """A stem with paired leaflets that shrink towards its tip."""
    stem = curve(run)
    card.paint(brush(run, 3, 1.2), BLACK)
    for i, share in enumerate(spread(start, 0.97, count)):
        point, direction = stem.along(share)
        size = length * (1.08 - 0.4 * share**2)
        for side in (-1, 1):
            turn = heading(direction) + side * (54 - 16 * share + 5 * (i % 2))
            _leaflet(card, point, turn, size, colour)
    point, direction = stem.along(1)
    _leaflet(card, point, heading(direction), length * 0.75, colour)


def cloud(card, origin, flip=False):
    """The bank of mist that hangs over the animals."""
    with card.at(origin, flip=flip):
        card.paint(
            blob(
                "-130,-50! 110,-50! 110,22! 88,32 66,24! 54,36 34,36 22,24! 6,29 -12,25 -19,14! "
                "-38,19 -56,12! -72,13 -100,2! -130,4!"
            ),
            RED,
            BLACK,
        )
        swirls = "66,24 62,12 70,4 79,9 74,15", "22,24 21,11 32,4 41,11 35,18 30,13"
        card.line(curves(*swirls, "-19,14 -17,3 -7,-2 0,4 -5,9", "-56,12 -54,2 -45,-1"), YELLOW, 2)


def stream(card, run, width):
    card.paint(brush(run, width * 0.7, width, width * 1.2), BLUE, BLACK)
    for offset in (-0.22j, 0.02j, 0.25j):
        card.paint(brush([p + offset * width for p in points(run)], 0.4, 2.4, 0.6, 2.6, 0.4), SKY)


def _ribbon(card, origin, turn, colour, shade, words=""):
    with card.at(origin, turn):
        fold = blob("-25,-78! -14,-97 12,-102 36,-91! 26,-70!")
        strip = "-25,-78! -6,-86 18,-92! 28,-60 27,-10 25,40 34,84! 8,84 -19,92! -28,44 -26,-10 -23,-52"
        card.line([fold, blob(strip)], PAPER, 6)
        card.paint(fold, shade, BLACK, 2)
        card.paint(blob(strip), colour, BLACK, 2)
        for syllable, centre in zip(words, (1.5 - 30j, -1 + 28j)):
            card.paint(text(syllable, centre, 47), PAPER, PAPER, 1.7)
        if not words:
            card.paint(brush("15,-72 19,-30 17,30 23,74", 0, 3.5, 3.5, 0), shade)


def poem_ribbon(card, origin, turn):
    _ribbon(card, origin, turn, RED, CRIMSON, "홍단")


def blue_ribbon(card, origin, turn):
    _ribbon(card, origin, turn, BLUE, NAVY, "청단")


def plain_ribbon(card, origin, turn):
    _ribbon(card, origin, turn, RED, CRIMSON)


def bright_seal(card, centre):
    strokes = [
        ("0,-20 0,-2", 6, 5),
        ("-14,-15 -10,-11 -8,-6", 3, 5.5),
        ("14,-16 11,-11 6,-6", 6, 2),
        ("-19,1 0,-.5 19,-1", 4.5, 4, 5.5),
        ("-5,0 -8,11 -18,18", 5.5, 5, 1.5),
        ("5,0 5,12 9,17 17,16 19,8", 5, 5, 5.5, 1.5),
    ]
    with card.at(centre):
        card.paint(circle(0, 31), PAPER, BLACK, 1.4)
        card.paint(circle(0, 28), RED)
        for stroke in strokes:
            card.paint(brush(*stroke), PAPER, PAPER, 0.6)


def double_tag(card, centre):
    """Marks a junk card that is worth two."""
    with card.at(centre):
        card.paint(rounded_box(-31, -16, 31, 16, 9), YELLOW, BLACK, 2)
        card.paint(text("쌍피", 0, 26, SANS), BLACK, BLACK, 0.7)


def month_numeral(card, month):
    right = 40 if month < 10 else 50
    card.paint(rounded_box(-10, 279, right, 330, 11), PAPER, BLACK, 1.6)
    digits = text(str(month), complex((right + 10) / 2, 295), 27, SANS, -0.07)
    card.paint(digits, BLACK, BLACK, 0.9)
