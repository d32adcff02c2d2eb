"""Draws the sprites into assets/. Some show cards, so draw the deck first.

From the repository's root: python3 -m tools.art.sprites
"""

import json

from . import brands, felts, marks, results, titles
from .finish import ASSETS


def write(name, content):
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(content, encoding="utf-8")


def main():
    for atlas, sprites in (("UI", marks.interface_atlas()), ("Noti", marks.notice_atlas())):
        for name, sprite in sprites.items():
            write(f"SpriteAtlas/Common/{atlas}_Common/{name}.svg", sprite.svg())
    for name, sprite in results.ornaments().items():
        write(f"Results/{name}.svg", sprite.svg())
    for skin in felts.FELTS:
        for draw in (felts.felt, felts.preview, felts.slot):
            write(f"Skins/{skin}/{draw.__name__}.svg", draw(skin).svg())
    for edition, brand in brands.BRANDS.items():
        write(f"{edition}/Atlas/logo.svg", brands.logo(brand).svg())
        for draw in (titles.scene, titles.bough, titles.leaf):
            write(f"{edition}/Atlas/title_{draw.__name__}.svg", draw(titles.TITLES[edition]).svg())
        record = {"name": brand.name, "accent": brand.accent}
        write(f"{edition}/Brand.json", json.dumps(record, ensure_ascii=False, indent=2) + "\n")
    write("icon.svg", brands.icon().svg())


if __name__ == "__main__":
    main()
