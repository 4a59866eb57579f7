#!/usr/bin/env python3
"""Writes the six board templates, resources/Layout/Boards/<id>.json.

Each track is a snake of rows joined by half turns, read from the bottom left (the start, next
to the die) up to the goal; the cells sit at equal steps along it. Categories are dealt from a
seeded shuffle so that two neighbours rarely share one, and the hot grades warm up along the
track. Run it again after changing anything here; the output is deterministic.
"""

import json
import math
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
OUT = ROOT / "resources" / "Layout" / "Boards"

# The track leaves a strip above the bottom bar free for the undo control.
TRACK_W, TRACK_H = 980.0, 1170.0

# id: (cells, rows, cell size, {category: weight}, graded hot)
BOARDS = {
    "classic": (40, 6, 116, {"drink": 3, "nhie": 2, "truth": 2, "dare": 2, "event": 1}),
    "hammered": (40, 6, 116, {"drink": 6, "event": 2, "dare": 2, "nhie": 2}),
    "hot": (40, 6, 116, {"hot1": 2, "hot2": 2, "hot3": 2, "truth": 2, "dare": 2, "drink": 2}),
    "couple": (40, 6, 116, {"truth": 2, "dare": 2, "event": 1, "hot1": 2, "hot2": 2, "hot3": 2}),
    "flash": (24, 4, 136, {"drink": 2, "nhie": 1, "truth": 1, "dare": 1, "event": 1}),
    "xxl": (64, 8, 96, {"drink": 3, "nhie": 2, "truth": 2, "dare": 2, "event": 1, "hot1": 1}),
}
HOT = ["hot1", "hot2", "hot3"]


def snake_points(count, rows, cell):
    """Centres of `count` cells at equal steps along the snake, y up, origin at the centre."""
    gap = (TRACK_H - cell) / (rows - 1)
    radius = gap / 2
    straight = TRACK_W - cell - 2 * radius
    left, bottom = -straight / 2, -(TRACK_H - cell) / 2
    turn = math.pi * radius
    length = rows * straight + (rows - 1) * turn
    step = length / (count - 1)

    def at(distance):
        for row in range(rows):
            y = bottom + row * gap
            forward = row % 2 == 0
            if distance <= straight or row == rows - 1:
                d = min(distance, straight)
                return (left + d if forward else left + straight - d, y)
            distance -= straight
            if distance <= turn:
                angle = distance / radius
                cx = left + straight if forward else left
                side = 1 if forward else -1
                return (cx + side * radius * math.sin(angle), y + radius - radius * math.cos(angle))
            distance -= turn
        raise AssertionError("past the end of the track")

    return [at(i * step) for i in range(count)]


def categories(board_id, count, weights):
    rng = random.Random(board_id)
    inner = count - 2
    plain = [c for c in weights if c not in HOT]
    hot = [c for c in weights if c in HOT]
    total = sum(weights.values())
    deck = []
    for name, weight in weights.items():
        deck += [name] * round(inner * weight / total)
    while len(deck) < inner:
        deck.append(max(weights, key=weights.get))
    deck = deck[:inner]
    rng.shuffle(deck)
    # No category twice in a row where a swap can avoid it.
    for i in range(1, len(deck)):
        if deck[i] == deck[i - 1]:
            for j in range(i + 1, len(deck)):
                if deck[j] != deck[i] and (j + 1 >= len(deck) or deck[j + 1] != deck[i]):
                    deck[i], deck[j] = deck[j], deck[i]
                    break
    if hot:
        # The hot cells keep their places but warm up from hot1 to hot3 along the track.
        spots = [i for i, c in enumerate(deck) if c in HOT]
        grades = sorted((c for c in deck if c in HOT), key=HOT.index)
        for spot, grade in zip(spots, grades):
            deck[spot] = grade
    assert plain or hot
    return ["NONE"] + deck + ["NONE"]


def rect(**fields):
    return {k: v for k, v in fields.items() if v is not None}


def fades(color, length, across=False):
    """The two ends of a scroll view, faded into `color` while there is more beyond them."""
    picture = "UI/fade_right" if across else "UI/fade_down"
    if across:
        ends = [("Before", [0, 0, 0, 1], [length / 2, 0]), ("After", [1, 0, 1, 1], [-length / 2, 0])]
        size = [length, 0]
    else:
        ends = [("Before", [0, 1, 1, 1], [0, -length / 2]), ("After", [0, 0, 1, 0], [0, length / 2])]
        size = [0, length]
    return [{"name": name + "Fade",
             "rect": rect(anchors=anchors, pos=pos, size=size, rotation=180 if name == "After" else None),
             "components": [image(picture, color=color)]}
            for name, anchors, pos in ends]


def hints(across=False):
    return {"type": "ScrollHints", "scroll": ".", "before": "BeforeFade", "after": "AfterFade",
            "horizontal": across}


def image(picture=None, color=None, radius=None, raycast=False, aspect=None):
    c = {"type": "Image"}
    if picture:
        c["picture"] = picture
    if color:
        c["color"] = color
    if radius is not None:
        c["cornerRadius"] = radius
    if aspect:
        c["preserveAspect"] = True
    if not raycast:
        c["raycastTarget"] = False
    return c


def label(size, color="#FFFFFF", font="body", min_size=None, align=None, valign=None, text=None,
          one_line=False):
    c = {"type": "Label", "font": font, "fontSize": size, "color": color}
    if one_line:
        c["wrap"] = False
        c["ellipsis"] = True
    if min_size:
        c["minFontSize"] = min_size
    if align:
        c["align"] = align
    if valign:
        c["verticalAlign"] = valign
    if text is not None:
        c["text"] = text
    return c


def localized(key, style=None):
    c = {"type": "LocalizedText", "key": key}
    if style:
        c["textStyle"] = style
    return c


def call(operation, component="Board", target="/"):
    return {"target": target, "call": operation, "component": component}


def round_button(name, pos, anchors, icon, operation, size=150):
    return {
        "name": name, "rect": rect(anchors=anchors, pos=pos, size=[size, size]),
        "components": [image(color="#FFFFFF26", radius=size / 2, raycast=True),
                       {"type": "Button", "onClick": [call(operation)]}],
        "children": [{"name": "Icon", "rect": {"size": [size * 0.56, size * 0.56]},
                      "components": [image(icon, aspect=True)]}],
    }


def track(points, cats, cell):
    connectors = []
    for i in range(len(points) - 1):
        (x0, y0), (x1, y1) = points[i], points[i + 1]
        length = math.hypot(x1 - x0, y1 - y0)
        connectors.append({
            "name": "Link",
            "rect": rect(pos=[round((x0 + x1) / 2, 1), round((y0 + y1) / 2, 1)],
                         size=[round(length, 1), 22],
                         rotation=round(math.degrees(math.atan2(y1 - y0, x1 - x0)), 2)),
            "components": [image(color="#FFFFFF8C", radius=11)],
        })
    cells = []
    last = len(points) - 1
    for i, ((x, y), cat) in enumerate(zip(points, cats)):
        picture = "Cells/start" if i == 0 else "Cells/goal" if i == last else "Cells/" + cat
        size = cell * 1.3 if i in (0, last) else cell
        cells.append({
            "name": "Cell%d" % i,
            "rect": rect(pos=[round(x, 1), round(y, 1)], size=[round(size, 1), round(size, 1)]),
            "components": [image(picture, aspect=True), waypoint(cat)],
        })
    return {
        "name": "Track",
        "rect": rect(anchors=[0.5, 1, 0.5, 1], pivot=[0.5, 1], pos=[0, -270],
                     size=[TRACK_W, TRACK_H]),
        "children": [
            {"name": "Path", "rect": {"anchors": "stretch"}, "children": connectors},
            {"name": "Cells", "rect": {"anchors": "stretch"}, "children": cells},
            {"name": "Chips", "rect": {"anchors": "stretch"}},
        ],
    }


def waypoint(cat):
    # "type" names the component in a layout, so the cell's category is "cardType" there.
    return {"type": "Waypoint", "cardType": cat}


def turn_strip():
    return {
        "name": "Strip",
        # Centred pivot: SnapTo measures the viewport from the strip's pivot.
        "rect": rect(anchors=[0, 1, 1, 1], pos=[90, -135], size=[-220, 230]),
        "components": [image(color="#0000004D", radius=40, raycast=True),
                       {"type": "ScrollView", "viewport": "Viewport", "content": "Viewport/Content",
                        "horizontal": True, "vertical": False, "centerWhenFits": True},
                       hints(across=True)],
        "children": [{
            "name": "Viewport", "rect": {"anchors": "stretch", "size": [-24, 0]},
            "components": [{"type": "ClipArea"}],
            "children": [{
                "name": "Content",
                "rect": rect(anchors=[0, 0.5, 0, 0.5], pivot=[0, 0.5], size=[0, 214]),
                "components": [{"type": "HorizontalLayoutGroup", "spacing": 10, "padding": 8,
                                "childAlignment": "center", "fitContent": True}],
            }],
        }] + fades("#1B103599", 80, across=True),
    }


def turn_entry():
    # Narrow enough that five players fit the strip; names stay on one line, cut with "…".
    return {
        "name": "TurnEntry", "active": False, "rect": {"size": [150, 214]},
        "components": [{"type": "OpacityGroup", "blocksInput": False},
                       {"type": "PlayerTurn", "circle": "Circle", "avatar": "Circle/Avatar",
                        "text": "Name", "group": ".", "marker": "Marker"}],
        "children": [
            {"name": "Marker", "active": False, "rect": {"anchors": "stretch"},
             "components": [image(color="#FFFFFF40", radius=36)]},
            {"name": "Circle", "rect": rect(anchors=[0.5, 1, 0.5, 1], pivot=[0.5, 1], pos=[0, -14],
                                            size=[120, 120]),
             "components": [image(color="#FFFFFF", radius=60)],
             "children": [
                 {"name": "Avatar", "rect": {"size": [98, 98]},
                  "components": [image(aspect=True)]},
                 {"name": "Ring", "rect": {"size": [130, 130]},
                  "components": [image("UI/chip", aspect=True)]},
             ]},
            {"name": "Name", "rect": rect(anchors=[0, 0, 1, 0], pivot=[0.5, 0], pos=[0, 14],
                                          size=[-14, 56]),
             "components": [label(36, font="title", min_size=30, one_line=True)]},
        ],
    }


def chip(cell):
    size = round(cell * 0.86)
    return {
        "name": "Chip", "active": False, "rect": {"size": [size, size]},
        "components": [{"type": "PlayerChip", "circle": "Circle", "avatar": "Circle/Avatar"}],
        "children": [
            {"name": "Shadow", "rect": rect(pos=[0, -6], size=[size, size]),
             "components": [image(color="#1A103066", radius=size / 2)]},
            {"name": "Circle", "rect": {"size": [size - 8, size - 8]},
             "components": [image(color="#FFFFFF", radius=(size - 8) / 2)],
             "children": [
                 {"name": "Avatar", "rect": {"size": [size - 22, size - 22]},
                  "components": [image(aspect=True)]},
                 {"name": "Ring", "rect": {"size": [size + 4, size + 4]},
                  "components": [image("UI/chip", aspect=True)]},
             ]},
        ],
    }


def bottom_bar(board_id):
    return {
        "name": "Bottom",
        "rect": rect(anchors=[0, 0, 1, 0], pivot=[0.5, 0], pos=[0, 30], size=[0, 300]),
        "children": [
            {
                "name": "HowTo", "rect": rect(anchors=[0, 0.5, 0, 0.5], pos=[170, 0], size=[280, 240]),
                "components": [image(color="#FFFFFF26", radius=48, raycast=True),
                               {"type": "Button", "onClick": [call("Instructions_Click")]}],
                "children": [
                    {"name": "Icon", "rect": rect(anchors=[0.5, 1, 0.5, 1], pivot=[0.5, 1],
                                                  pos=[0, -22], size=[100, 100]),
                     "components": [image("UI/info", aspect=True)]},
                    {"name": "Label", "rect": rect(anchors=[0, 0, 1, 0], pivot=[0.5, 0], pos=[0, 18],
                                                   size=[-24, 90]),
                     "components": [label(44, font="title", min_size=36),
                                    localized("board_howto_button")]},
                ],
            },
            {
                "name": "Die", "rect": {"size": [270, 270]},
                "components": [image("Dices/%s/1" % board_id, raycast=True, aspect=True),
                               # The roll has a sound of its own.
                               {"type": "Button", "sound": "", "onClick": [call("ThrowDice")]}],
            },
            {
                "name": "Turn", "rect": rect(anchors=[1, 0.5, 1, 0.5], pos=[-175, 45], size=[310, 140]),
                "components": [label(46, font="title", min_size=36)],
            },
            {
                "name": "Done", "rect": rect(anchors=[1, 0.5, 1, 0.5], pos=[-175, -85], size=[320, 120]),
                "components": [label(36, color="#FFFFFFCC", min_size=36), localized("board_done")],
            },
        ],
    }


def card_popup():
    face = [780, 1092]
    return {
        "name": "CardPopup", "active": False, "rect": {"anchors": "stretch"},
        "components": [
            image(color="#0B0618D9", raycast=True),
            {"type": "Card", "frontImage": "Safe/Face/Front", "backImage": "Safe/Face/Back",
             "cardText": "Safe/Face/Front/Phrase", "backText": "Safe/Face/Back/Title",
             "button": "Safe/Face", "animator": "."},
            {"type": "AnimationPlayer",
             "states": {"Draw": "CardDraw", "Flip": "CardFlip", "Discard": "CardDiscard"}},
        ],
        "children": [{
            "name": "Safe", "rect": {"anchors": "stretch"},
            "components": [{"type": "SafeArea"}],
            "children": [{
                "name": "Face", "rect": rect(pos=[0, 40], size=face),
                "components": [image(color="#FFFFFF00", raycast=True),
                               {"type": "Button", "sound": "flip",
                                "onClick": [call("Click_Card", "Card", "/CardPopup")]}],
                "children": [
                    {"name": "Back", "rect": {"anchors": "stretch"},
                     "components": [image(raycast=False)],
                     "children": [
                         {"name": "Title",
                          "rect": rect(anchors=[0.08, 0.1, 0.92, 0.29], size=[-20, -10]),
                          "components": [label(84, font="title", min_size=44)]},
                         {"name": "Hint", "rect": rect(anchors=[0, 0, 1, 0], pivot=[0.5, 1],
                                                       pos=[0, -40], size=[0, 80]),
                          "components": [label(48, min_size=36), localized("card_flip_hint")]},
                     ]},
                    {"name": "Front", "active": False, "rect": {"anchors": "stretch"},
                     "components": [image(raycast=False)],
                     "children": [
                         {"name": "Phrase",
                          "rect": rect(anchors=[0.1, 0.16, 0.9, 0.8], size=[0, 0]),
                          "components": [label(64, color="#2B1B5A", min_size=40)]},
                         {"name": "Hint", "rect": rect(anchors=[0, 0, 1, 0], pivot=[0.5, 1],
                                                       pos=[0, -40], size=[0, 80]),
                          "components": [label(48, min_size=36), localized("card_done_hint")]},
                     ]},
                ],
            }],
        }],
    }


def undo_layer():
    """The undo control, above the card popup so that it also takes back a move whose card is up;
    beside the card's hint and over the strip the track leaves free."""
    return {
        "name": "UndoLayer", "rect": {"anchors": "stretch"},
        "components": [{"type": "SafeArea", "canvas": "~"}],
        "children": [{
            "name": "Undo", "active": False,
            "rect": rect(anchors=[1, 0, 1, 0], pos=[-100, 395], size=[124, 124]),
            "components": [image(color="#2B1B5A", radius=62, raycast=True),
                           {"type": "Button", "onClick": [call("Undo_Click")]},
                           {"type": "AnimationPlayer", "states": ["PodiumPop"],
                            "defaultState": "PodiumPop"}],
            "children": [
                {"name": "Ring", "rect": {"size": [124, 124]},
                 "components": [image("UI/chip", aspect=True)]},
                {"name": "Icon", "rect": {"size": [68, 68]},
                 "components": [image("UI/undo", aspect=True)]},
            ],
        }],
    }


def instructions():
    return {
        "name": "Instructions", "active": False, "rect": {"anchors": "stretch"},
        "components": [image(color="#0B0618CC", raycast=True),
                       {"type": "AnimationPlayer",
                        "states": {"Appear": "HowToAppear", "Disappear": "HowToDisappear"}}],
        "children": [{
            "name": "Safe", "rect": {"anchors": "stretch"},
            "components": [{"type": "SafeArea"}],
            "children": [{
                "name": "Panel", "rect": {"size": [940, 1620]},
                "components": [image(color="#2B1B5A", radius=64, raycast=True)],
                "children": [
                    {"name": "Title", "rect": rect(anchors=[0, 1, 1, 1], pivot=[0.5, 1], pos=[0, -50],
                                                   size=[-80, 120]),
                     "components": [label(88, font="title", min_size=56),
                                    localized("board_howto_title")]},
                    {"name": "SubTitle", "rect": rect(anchors=[0, 1, 1, 1], pivot=[0.5, 1],
                                                      pos=[0, -180], size=[-100, 110]),
                     "components": [label(50, color="#FFD54F", min_size=40),
                                    localized("board_howto_subtitle")]},
                    {"name": "Scroll", "rect": rect(anchors=[0, 0, 1, 1], pos=[0, -10],
                                                    size=[-100, -600]),
                     "components": [{"type": "ScrollView", "viewport": "Viewport",
                                     "content": "Viewport/Content", "horizontal": False,
                                     "vertical": True},
                                    hints()],
                     "children": [{
                         "name": "Viewport", "rect": {"anchors": "stretch"},
                         # Clear, but it takes the finger: the text itself does not.
                         "components": [{"type": "ClipArea"}, image(color="#00000000", raycast=True)],
                         "children": [{
                             "name": "Content",
                             "rect": rect(anchors=[0, 1, 1, 1], pivot=[0.5, 1], size=[0, 1500]),
                             "children": [{
                                 "name": "Text", "rect": {"anchors": "stretch"},
                                 "components": [label(46, align="left", valign="top",
                                                      min_size=36),
                                                localized("board_howto_text")],
                             }],
                         }],
                     }] + fades("#2B1B5A", 110)},
                    {"name": "Close", "rect": rect(anchors=[0.5, 0, 0.5, 0], pivot=[0.5, 0],
                                                   pos=[0, 50], size=[620, 150]),
                     "components": [image(color="#FF4081", radius=75, raycast=True),
                                    {"type": "Button",
                                     "onClick": [call("InstructionsClose_Click")]}],
                     "children": [{"name": "Label", "rect": {"anchors": "stretch", "size": [-40, 0]},
                                   "components": [label(60, font="title", min_size=40),
                                                  localized("board_howto_close", "UPPERCASE")]}]},
                ],
            }],
        }],
    }


def text_button(name, pos, size, color, text_color, key, operation, font_size):
    return {
        "name": name,
        "rect": rect(anchors=[0, 0, 1, 0], pivot=[0.5, 0], pos=pos, size=size),
        "components": [image(color=color, radius=size[1] / 2, raycast=True),
                       {"type": "Button", "onClick": [call(operation)]}],
        "children": [{"name": "Label", "rect": {"anchors": "stretch", "size": [-60, -20]},
                      "components": [label(font_size, color=text_color, font="title",
                                           min_size=40),
                                     localized(key, "UPPERCASE")]}],
    }


def leave_popup():
    # Asked before a match is thrown away; keeping on playing is the large, first choice.
    return {
        "name": "LeavePopup", "active": False, "rect": {"anchors": "stretch"},
        "components": [{"type": "OpacityGroup"}, image(color="#0B0618D9", raycast=True),
                       {"type": "InfoPopup"},
                       {"type": "AnimationPlayer", "states": ["Show", "Hide"]}],
        "children": [{
            "name": "Panel", "rect": {"size": [900, 760]},
            "components": [image(color="#2B1B5A", radius=64, raycast=True)],
            "children": [
                {"name": "Title", "rect": rect(anchors=[0, 1, 1, 1], pivot=[0.5, 1], pos=[0, -60],
                                               size=[-100, 130]),
                 "components": [label(76, font="title", min_size=52),
                                localized("board_leave_title")]},
                {"name": "Message", "rect": rect(anchors=[0, 1, 1, 1], pivot=[0.5, 1],
                                                 pos=[0, -200], size=[-120, 160]),
                 "components": [label(46, color="#E6DDFF", min_size=36),
                                localized("board_leave_message")]},
                text_button("Keep", [0, 210], [-140, 150], "#FFC940", "#2B1B5A",
                            "board_leave_keep", "LeaveCancel_Click", 60),
                text_button("Leave", [0, 50], [-140, 130], "#FFFFFF1F", "#FFFFFF",
                            "board_leave_confirm", "LeaveConfirm_Click", 52),
            ],
        }],
    }


def board(board_id, count, rows, cell, weights):
    points = snake_points(count, rows, cell)
    cats = categories(board_id, count, weights)
    return {
        "clipFiles": ["Layout/Clips/Board", "Layout/Clips/Popup"],
        "root": {
            "name": "Board_" + board_id, "rect": {"anchors": "stretch"},
            "components": [{
                "type": "Board",
                "safeArea": "Safe",
                "scrollRect": "Safe/Strip",
                "howToPlaySafeArea": "Instructions/Safe",
                "cardSafeArea": "CardPopup/Safe",
                "turnTemplate": "Templates/TurnEntry",
                "turnContainer": "Safe/Strip/Viewport/Content",
                "chipTemplate": "Templates/Chip",
                "chipContainer": "Safe/Track/Chips",
                "waypointContainer": "Safe/Track/Cells",
                "cardPopup": "CardPopup",
                "instructions": "Instructions",
                "instructionsText": "Instructions/Safe/Panel/Scroll/Viewport/Content/Text",
                "instructionsTitle": "Instructions/Safe/Panel/Title",
                "instructionsSubTitle": "Instructions/Safe/Panel/SubTitle",
                "instructionsScroll": "Instructions/Safe/Panel/Scroll",
                "doneText": "Safe/Bottom/Done",
                "diceImage": "Safe/Bottom/Die",
                "turnText": "Safe/Bottom/Turn",
                "leavePopup": "LeavePopup",
                "undoButton": "UndoLayer/Undo",
            }],
            "children": [
                {"name": "Background", "rect": {"anchors": "stretch"},
                 "components": [image("Boards/" + board_id, color="#FFFFFF")]},
                {"name": "Safe", "rect": {"anchors": "stretch"},
                 "components": [{"type": "SafeArea"}],
                 "children": [
                     round_button("Back", [110, -135], [0, 1, 0, 1], "UI/back", "Back_Click"),
                     turn_strip(),
                     track(points, cats, cell),
                     bottom_bar(board_id),
                 ]},
                card_popup(),
                undo_layer(),
                instructions(),
                leave_popup(),
                {"name": "Templates", "active": False, "rect": {"anchors": "stretch"},
                 "children": [turn_entry(), chip(cell)]},
            ],
        },
    }


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for board_id, (count, rows, cell, weights) in BOARDS.items():
        document = board(board_id, count, rows, cell, weights)
        text = json.dumps(document, indent=1, ensure_ascii=False)
        (OUT / (board_id + ".json")).write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
