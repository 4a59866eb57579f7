#!/usr/bin/env python3
"""Writes every picture of the game into resources/ (run from anywhere)."""

import pathlib
import sys

from artkit import avatars, cards, dice, flags, levels, scenes, ui

ROOT = pathlib.Path(__file__).resolve().parents[2] / "resources"


def write(rel, text):
    p = ROOT / rel
    p.parent.mkdir(parents=True, exist_ok=True)
    p.write_text(text, encoding="utf-8")


def main():
    for style in ("drink", "nhie", "truth", "dare", "event", "hot"):
        write(f"Cards/Back/{style}.svg", cards.card_back(style))
        write(f"Cards/Front/{style}.svg", cards.card_front(style))
    for kind in ("drink", "nhie", "truth", "dare", "event", "hot1", "hot2", "hot3", "start", "goal"):
        write(f"Cells/{kind}.svg", cards.cell_badge(kind))
    for deck in ("tod", "mlt", "nhie", "wyr"):
        write(f"Cards/Background/{deck}.svg", cards.deck_background(deck))
    for board in dice.SCHEME:
        for n in range(1, 8):
            write(f"Dices/{board}/{n}.svg", dice.face(board, n))
    for level in levels.PICTURES:
        write(f"LevelButtons/{level}.svg", levels.button(level))
    for i in range(len(avatars.ORDER)):
        write(f"Avatars/avatar{i + 1:02d}.svg", avatars.avatar(i))
    for code in flags.FLAGS:
        write(f"LanguageSprites/{code}.svg", flags.language(code))
    for name in ui.ICONS:
        write(f"UI/{name}.svg", ui.icon(name))
    write("UI/logo.svg", ui.logo())
    write("UI/podium.svg", ui.podium())
    write("UI/chip.svg", ui.chip())
    write("UI/fade_down.svg", ui.fade(False))
    write("UI/fade_right.svg", ui.fade(True))
    write("UI/confetti.svg", ui.confetti())
    write("icon.svg", ui.app_icon())
    intros = (scenes.intro_friends, scenes.intro_players, scenes.intro_board, scenes.intro_decks)
    for i, draw in enumerate(intros):
        write(f"Intro/{i + 1}.svg", draw())
    for name in scenes.BOARD_DECOR:
        write(f"Boards/{name}.svg", scenes.board(name))
    return 0


if __name__ == "__main__":
    sys.exit(main())
