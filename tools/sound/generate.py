#!/usr/bin/python3
"""Synthesises every clip in assets/Sounds and writes the sound groups that name them.

Needs python3-numpy and vorbis-tools. The same sources always give the same files.
"""

import json
import subprocess
from pathlib import Path

import numpy as np

import dsp
import effects
import music

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Sounds"

CALLS = (
    "AllEat Bbuck Bomb Bonus1 Bonus2 Chodan Chungdan Ddadak EatBbuck Go1 Go2 Go3 Go4 Go5 Go6 Go7 Go8 Go9 "
    "Godori Hongdan Jjock Kwang3 Kwang4 Kwang5 KwangBi3 SelfBbuck Shake Stop"
).split()


def calls(side):
    return {name: f"{side}_{name.lower()}" for name in CALLS}


# Group: preset to clip.
GROUPS = {
    # The table plays the first music of this group.
    "Global": {"Table": "music_table", "Boot": "music_boot", "button": "button"},
    "InGameCommon": {
        "Bomb": "blast",
        "Card_Eat_Mission": "card_eat_mission",
        "Card_Hit": "card_hit",
        "Card_Hit_Reverse": "card_hit_reverse",
        "Card_Move": "card_move",
        "Card_Put": "card_put",
        "Choice_Noti_Show": "notice",
        "Draw": "draw",
        "Lose": "lose",
        "Mission_Big_Show": "mission_show",
        "Mission_Fail": "mission_fail",
        "Mission_Success": "mission_success",
        "MyTurn": "my_turn",
        "Revive": "revive",
        "Suffle_To_Main": "card_stack",
        "Tear": "tear",
        "Warning": "warning",
        "Win": "win",
    },
    "InGameMy": {**calls("my"), "All_In": "all_in", "LevelUp": "level_up", "Revive": "revive"},
    "InGameOther": calls("other"),
}


def write_clip(clip):
    dsp.seed(clip)
    channels = np.atleast_2d((music if clip in music.PIECES else effects).render(clip))
    raw = ["--raw", f"--raw-chan={len(channels)}", f"--raw-rate={dsp.RATE}"]
    command = ["oggenc", "--quiet", "--serial=1", "--quality=3", *raw, "-o", FOLDER / f"{clip}.ogg", "-"]
    subprocess.run(command, input=np.round(channels.T * 32767).astype("<i2").tobytes(), check=True)


def write_group(group, presets):
    rows = (
        json.dumps({"name": name, "type": "BGM" if clip in music.PIECES else "SFX", "clip": f"{clip}.ogg"})
        for name, clip in presets.items()
    )
    (FOLDER / f"{group}.json").write_text('{\n  "presets": [\n    ' + ",\n    ".join(rows) + "\n  ]\n}\n")


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for clip in sorted({clip for presets in GROUPS.values() for clip in presets.values()}):
        write_clip(clip)
    for group, presets in GROUPS.items():
        write_group(group, presets)


if __name__ == "__main__":
    main()
