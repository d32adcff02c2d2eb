"""Draws the deck into assets/. From the repository's root: python3 -m tools.art.deck"""

from pathlib import Path

from ..canvas import Canvas
from . import black_clover, cherry, chrysanthemum, extras, grass, iris, maple
from . import paulownia, peony, pine, plum, red_clover, willow
from .emblems import month_numeral, wash
from .inks import PAPER
from .skins import SKINS

ASSETS = Path(__file__).resolve().parents[3] / "assets"
MONTHS = (
    *(pine, plum, cherry, black_clover, iris, peony),
    *(red_clover, grass, chrysanthemum, maple, paulownia, willow),
)
SIZE = 200, 320
# Motifs stop halfway under the frame, clear of its rounded corners.
MOTIF_MARGIN = 6.5


def save(card, name):
    path = ASSETS / f"{name}.svg"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(card.svg())


def main():
    motifs = [(draw, number) for number, month in enumerate(MONTHS, 1) for draw in month.CARDS]
    motifs += [(draw, None) for draw in extras.CARDS]
    for index, (draw, month) in enumerate(motifs):
        card = Canvas(*SIZE, MOTIF_MARGIN)
        wash(card, PAPER)
        draw(card)
        if month:
            month_numeral(card, month)
        save(card, f"Cards/card_{index}")
    for name, skin in SKINS.items():
        for sprite, draw in (("card_frame", skin.frame), ("card_62", skin.back)):
            card = Canvas(*SIZE)
            draw(card)
            save(card, f"Skins/{name}/{sprite}")


if __name__ == "__main__":
    main()
