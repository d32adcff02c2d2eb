"""The ornaments of the result screen: ribbons, crests, medals and stamps."""

from ..geometry import blob, circle, curve, mirrored, rosette, rounded_box
from ..lettering import SERIF, text
from .finish import AMETHYST, GOLD, INK, IVORY, JADE, LACQUER, LAPIS, SHADOW, SLATE, Sprite, star
from .marks import ROUND

DUSK = "#59628c", "#3a4168", "#232844"
SILVER = "#f1f3fa", "#c3c9dc", "#8b93b0"
BRIGHTS = 0, 8, 28, 40, 44
RAIN_CARDS = 46, 44, 45
BARE_CARDS = 30, 2, 31


def _polygon(points):
    return blob(" ".join(f"{point.real:.1f},{point.imag:.1f}!" for point in points))


def _ribbon(colours, trim):
    sprite = Sprite(1040, 220)
    with sprite.at(520 + 100j):
        for side in (1, -1):
            tail = (380 - 22j, 514 - 8j, 474 + 48j, 508 + 112j, 370 + 98j)
            fold = (370 + 98j, 440 + 76j, 370 + 56j)
            for points, paint in ((tail, sprite.downward(colours[1:])), (fold, INK)):
                sprite.paint(_polygon([complex(side * p.real, p.imag) for p in points]), paint, INK, 4)
        sprite.paint(mirrored("0,-92 230,-85 446,-64! 440,78! 230,62 0,56"), sprite.downward(trim), INK, 4)
        sprite.paint(mirrored("0,-82 230,-75 436,-55! 431,67! 230,52 0,46"), sprite.downward(colours), INK, 2)
        with sprite.veil(0.14):
            sprite.paint(mirrored("0,-78 230,-71 431,-52! 430,-8! 230,-26 0,-32"), IVORY)
    return sprite


def _crest(cards, step):
    sprite = Sprite(760, 380)
    sprite.fan("Classic", cards, 380 + 640j, 480, step, 0.9)
    return sprite


def _purse():
    sprite = Sprite(400, 400)
    with sprite.at(200 + 220j):
        sprite.paint(mirrored("0,-170 50,-186 104,-168! 62,-84! 0,-80"), sprite.downward(LAPIS), INK, 6)
        sprite.paint(mirrored("0,-92 62,-90! 140,-20 172,80 120,158 0,170"), sprite.downward(LACQUER), INK, 6)
        sprite.line([curve(f"{side * 40},-80 {side * 84},-30 {side * 108},30") for side in (1, -1)], LACQUER[2], 5)
        sprite.paint(rounded_box(-78, -104, 78, -74, 15), sprite.downward(GOLD), INK, 5)
        sprite.paint(circle(56j, 76), sprite.downward(GOLD), INK, 5)
        sprite.paint(text("복", 56j, 100, SERIF), LACQUER[1], LACQUER[1], 4)
    return sprite


def _star():
    sprite = Sprite(64, 64)
    with sprite.at(32 + 34j):
        sprite.paint(star(30, 15, 5), sprite.downward(GOLD), INK, 3)
    return sprite


def _lightning():
    sprite = Sprite(240, 640)
    bolt = blob("150,8! 40,270! 112,262! 30,450! 86,440! 40,632! 176,384! 116,392! 206,200! 132,210! 214,8!")
    sprite.paint(bolt, sprite.downward(("#ffffff", "#c9d4ff")), DUSK[0], 6)
    return sprite


def _medal(colours, rim=GOLD):
    sprite = Sprite(240, 240)
    with sprite.at(120 + 120j):
        sprite.paint(rosette([(108, 0, "!"), (117, 0.5)], 18), sprite.downward(rim), INK, 4)
        sprite.paint(circle(0, 97), sprite.downward(colours), INK, 3)
        with sprite.veil(0.14):
            sprite.paint(blob("-88,-18! -58,-70 0,-90 58,-70 88,-18! 0,-34"), IVORY)
    return sprite


def _stamp(word, colours):
    sprite = Sprite(420, 240)
    with sprite.veil(0.35):
        sprite.paint(rounded_box(12, 22, 414, 236, 36), SHADOW)
    sprite.paint(rounded_box(8, 8, 408, 222, 36), sprite.downward(colours), INK, 6)
    sprite.line(rounded_box(26, 26, 390, 204, 22), IVORY, 7)
    sprite.paint(text(word, 208 + 115j, 150, ROUND), IVORY, IVORY, 7)
    return sprite


def _cheer(word, colours, width):
    sprite = Sprite(width, 300)
    letters = text(word, width / 2 + 142j, 210, ROUND)
    sprite.raised(letters, 12, ((INK, 46), (colours[1], 36), (INK, 8)), depth=12)
    return sprite


def _icon(draw):
    sprite = Sprite(64, 64)
    with sprite.at(32 + 32j):
        draw(sprite)
    return sprite


def _share(sprite):
    sprite.line(curve("15,-18! -16,0! 15,18!"), IVORY, 5)
    sprite.paint([circle(centre, 9) for centre in (15 - 18j, -16, 15 + 18j)], IVORY)


def _exit(sprite):
    sprite.line([curve("4,-22! -22,-22! -22,22! 4,22!"), curve("-6,0! 24,0!"), curve("13,-12! 25,0! 13,12!")], IVORY, 6)


def _video(sprite):
    sprite.paint(rounded_box(-30, -23, 30, 23, 10), IVORY)
    sprite.paint(blob("-8,-13! 14,0! -8,13!"), INK)


def ornaments():
    return {
        "ribbon_win": _ribbon(LACQUER, GOLD),
        "ribbon_big_win": _ribbon(AMETHYST, GOLD),
        "ribbon_lose": _ribbon(DUSK, SILVER),
        "ribbon_calm": _ribbon(JADE, GOLD),
        "crest_win": _crest(BRIGHTS, 13),
        "crest_lose": _crest(RAIN_CARDS, 17),
        "crest_draw": _crest(BARE_CARDS, 17),
        "purse": _purse(),
        "star": _star(),
        "lightning": _lightning(),
        "medal_red": _medal(LACQUER),
        "medal_blue": _medal(LAPIS),
        "medal_purple": _medal(AMETHYST),
        "medal_dusk": _medal(DUSK[1:], SILVER),
        "stamp_all_in": _stamp("올인", LACQUER),
        "stamp_gobak": _stamp("고박", LACQUER),
        "stamp_success": _stamp("성공", JADE),
        "stamp_taken": _stamp("뺏김", LACQUER),
        "stamp_fail": _stamp("실패", SLATE),
        "cheer_level_up": _cheer("레벨 업!", LAPIS, 900),
        "cheer_revive": _cheer("부활!", JADE, 620),
        "cheer_mission": _cheer("미션", AMETHYST, 500),
        "icon_share": _icon(_share),
        "icon_exit": _icon(_exit),
        "icon_video": _icon(_video),
    }
