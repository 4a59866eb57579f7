#!/usr/bin/env python3
"""Kills the game at random moments while a script adds, renames and deletes players and plays a
turn, and checks after every kill that no confirmed player was lost and no store was set aside.

Every cycle runs on the same data folder. The roster stored after a kill must be one of the
rosters the script went through (the one before the cycle, or one after any of its edits): never
a mix of two, never empty because of a reset. With --full-disk it also fills a small file system
(where one can be mounted) and checks that the roster of before is intact on the next launch.

Match cycles (--match-cycles) play a board match across launches on a data folder of their own:
each launch continues the saved match (or starts one in random order), plays a few steps of
turns (roll, flip, discard) and is killed somewhere along the way. The same script cut after each
step, run unkilled on a copy of the folder, gives the states a whole step leaves; the saved match
after the kill must be one of them, and the next launch must show every token on its saved cell
and go on with the saved turn.

Usage: kill_harness.py PROGRAM [--cycles N] [--match-cycles N] [--seed N] [--full-disk]
"""
import argparse
import base64
import json
import os
import re
import shutil
import pathlib
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

# What ctest reads as "skipped" (SKIP_RETURN_CODE).
SKIPPED = 77
MENU = "Scene/MainMenu"
POPUP = "Scene/ResumePopup"
FIELD = f"{MENU}/Editor/Card/NameBox/Field"
NAMES = ["Ana", "Luis", "Marta", "Jordi", "Noa", "Iker", "Sara", "Pau", "Lola", "Hugo", "Vera",
         "Teo", "Alba", "Nico", "Irene", "Dario", "Olga", "Rubén", "Zoé", "Jürgen"]

SETUP = """wait 4
click Scene/LanguageScreen/Safe/Flags/en_US
click Scene/LanguageScreen/Safe/Play
wait 0.6
click Scene/Carousel/Panel/Page1/Next
wait 0.7
click Scene/Carousel/Panel/Page2/Next
wait 0.7
click Scene/Carousel/Panel/Page3/Next
wait 0.7
click Scene/Carousel/Panel/Page4/Start
wait 0.6
expect-shown Scene/MainMenu
"""


def stored_value(data, key):
    database = data / "preferences.sqlite3"
    if not database.exists():
        return None
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    try:
        row = connection.execute("SELECT value FROM preferences WHERE key = ?", (key,)).fetchone()
    finally:
        connection.close()
    return row[0] if row else None


def saved_match(data):
    """The saved match as the game wrote it, or None."""
    text = stored_value(data, "SavedMatch")
    return json.loads(text) if text else None


def offers_match(data, roster):
    """Whether the next launch opens with the offer to continue (the saved match fits)."""
    saved = saved_match(data)
    return bool(saved) and sorted(saved["players"]) == sorted(roster)


def stored_roster(data):
    """The names the store holds, or a reason the roster is broken."""
    database = data / "preferences.sqlite3"
    if not database.exists():
        return []
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True)
    try:
        rows = dict(connection.execute(
            "SELECT key, value FROM preferences WHERE key IN ('PlayerNames','PlayerAvatarsIdx')"))
    finally:
        connection.close()
    if not rows:
        return []
    if set(rows) != {"PlayerNames", "PlayerAvatarsIdx"}:
        return f"only {sorted(rows)} stored"
    header, _, body = rows["PlayerNames"].partition("|")
    lengths = base64.b64decode(header)
    if not lengths or lengths[0] != 3:
        return "names are not a string array"
    names = []
    for units in lengths[1:]:
        taken = ""
        while units > 0 and body:
            units -= len(body[0].encode("utf-16-le")) // 2
            taken, body = taken + body[0], body[1:]
        names.append(taken)
    avatars = base64.b64decode(rows["PlayerAvatarsIdx"])
    if (len(avatars) - 1) // 4 != len(names):
        return f"{len(names)} names but {(len(avatars) - 1) // 4} avatars"
    return names


def plan_cycle(rng, roster, offered):
    """A script of roster edits and a turn, with the roster after each edit; `offered`: the
    launch opens with the offer to continue a match, which the script declines."""
    lines = ["wait 4", f"expect-shown {MENU}"]
    if offered:
        lines += [f"click {POPUP}/Panel/NewMatch", "wait 0.5"]
    states = [list(roster)]
    current = list(roster)
    for _ in range(rng.randint(2, 5)):
        choice = rng.random()
        if current and (choice < 0.25 or len(current) >= 5):
            index = rng.randrange(len(current))
            lines += [f"click {MENU}/Safe/List/Content/PlayerRow[{index}]/Delete", "wait 0.5"]
            del current[index]
        elif current and choice < 0.5:
            index = rng.randrange(len(current))
            name = rng.choice([n for n in NAMES if n not in current])
            lines += [f"click {MENU}/Safe/List/Content/PlayerRow[{index}]", "wait 0.5",
                      f"click {FIELD}"]
            lines += ["key backspace"] * len(current[index])
            lines += [f'type {FIELD} "{name}"', f"click {MENU}/Editor/Card/Confirm", "wait 0.5"]
            current[index] = name
        else:
            name = rng.choice([n for n in NAMES if n not in current])
            lines += [f"click {MENU}/Safe/AddButton", "wait 0.5", f'type {FIELD} "{name}"']
            lines += [f"click {MENU}/Editor/Card/AvatarRow/Next"] * rng.randint(0, 3)
            lines += [f"click {MENU}/Editor/Card/Confirm", "wait 0.5"]
            current.append(name)
        states.append(list(current))
    if len(current) >= 2:
        board = "Scene/Board/Board_classic"
        lines += [f"click {MENU}/Safe/StartButton", "wait 0.6",
                  "click Scene/LevelSelector/Safe/Lists/Boards/Content/classic", "wait 0.7",
                  "click Scene/LevelInfo/Panel/Play", "wait 1",
                  f"click {board}/Safe/Bottom/Die", "wait 4",
                  f"click {board}/CardPopup/Safe/Face", "wait 0.8",
                  f"click {board}/CardPopup/Safe/Face", "wait 0.8"]
    return "\n".join(lines) + "\n", states


def set_aside(data):
    return sorted(p.name for p in data.iterdir() if ".corrupt-" in p.name)


def run(program, script, data, kill_after=None):
    command = [program, "--headless", "--seed", "7", "--script", str(script), "--data-dir",
               str(data)]
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    if kill_after is None:
        _, err = process.communicate(timeout=120)
        return process.returncode, err.decode(errors="replace")
    time.sleep(kill_after)
    process.send_signal(signal.SIGKILL)
    _, err = process.communicate(timeout=120)
    return process.returncode, err.decode(errors="replace")


def kill_cycles(program, cycles, seed, root):
    rng = random.Random(seed)
    data = root / "data"
    setup = root / "setup.script"
    setup.write_text(SETUP)
    code, err = run(program, setup, data)
    if code != 0:
        raise SystemExit(f"kill harness: the set-up run failed:\n{err}")
    script = root / "cycle.script"
    losses, killed, typical = 0, 0, 0.3
    for cycle in range(cycles):
        before = stored_roster(data)
        if isinstance(before, str):
            raise SystemExit(f"kill harness: cycle {cycle} starts on a broken roster: {before}")
        text, states = plan_cycle(rng, before, offers_match(data, before))
        script.write_text(text)
        started = time.monotonic()
        code, err = run(program, script, data, rng.uniform(0.0, typical * 1.2))
        if code == 0:
            typical = time.monotonic() - started
        else:
            killed += 1
        after = stored_roster(data)
        if code == 0 and after != states[-1]:
            print(f"kill harness: cycle {cycle} ran to its end but stored {after}, not "
                  f"{states[-1]}:\n{err}")
            losses += 1
        elif after not in states:
            print(f"kill harness: cycle {cycle} stored {after}, which the script never had "
                  f"(it went {states})")
            losses += 1
    return losses, killed, len(set_aside(data))

MATCH_PLAYERS = ["Ana", "Luis", "Irene"]
# The short board, so that matches also end (and clear what was saved) within the cycles.
BOARD = "Scene/Board/Board_flash"
FACE = f"{BOARD}/CardPopup/Safe/Face"
# One whole step of a turn from each card state: roll and walk, flip the card, discard it.
STEPS = {"NONE": [f"click {BOARD}/Safe/Bottom/Die", "wait 4"],
         "WAITING_FLIP": [f"click {FACE}", "wait 0.8"],
         "SHOWING": [f"click {FACE}", "wait 0.8"]}
RECT = re.compile(r"^(\S+)\s.*\((-?[\d.]+), (-?[\d.]+), (-?[\d.]+), (-?[\d.]+)\)$")


def match_setup():
    lines = [SETUP]
    for name in MATCH_PLAYERS:
        lines.append(f"click {MENU}/Safe/AddButton\nwait 0.5\ntype {FIELD} {name}\n"
                     f"click {MENU}/Editor/Card/Confirm\nwait 0.5\n")
    # The order is shuffled once per match and must come back with the match.
    lines.append(f"click {MENU}/Safe/RandomOrder\nwait 0.3\n")
    return "".join(lines)


def launch_lines(saved):
    """Continue the saved match, or start a new one on the short board."""
    if saved:
        return ["wait 4", f"expect-shown {POPUP}", f"click {POPUP}/Panel/Continue", "wait 1.2",
                f"expect-shown {BOARD}"]
    return ["wait 4", f"expect-shown {MENU}", f"click {MENU}/Safe/StartButton", "wait 0.6",
            "drag Scene/LevelSelector/Safe/Lists/Boards/Content/hot 0 -900", "wait 0.6",
            "click Scene/LevelSelector/Safe/Lists/Boards/Content/flash", "wait 0.7",
            "click Scene/LevelInfo/Panel/Play", "wait 1", f"expect-shown {BOARD}"]


def same_but_time(a, b):
    if a is None or b is None:
        return a is b
    return {**a, "seconds": 0} == {**b, "seconds": 0}


def step_problem(before, after, kind, players):
    """Why `after` is not what one whole step of `kind` makes of `before`, or None."""
    if kind == "launch":
        if before is not None:
            return None if same_but_time(before, after) else "the continued match is not the saved one"
        fresh = after and after["card"] == "NONE" and after["turn"] == 0 and not any(after["cells"])
        return None if fresh and sorted(after["players"]) == sorted(players) else "no fresh match"
    if after is None:
        return None if kind == "NONE" else "the match ended without a roll"
    moved = [i for i, (a, b) in enumerate(zip(before["cells"], after["cells"])) if a != b]
    rest = {k: v for k, v in after.items() if k not in ("seconds", "cells", "card", "turn",
                                                        "phrase", "drawn")}
    if rest != {k: v for k, v in before.items() if k in rest}:
        return "the board or the players changed"
    if kind == "NONE":
        ok = (after["card"] == "WAITING_FLIP" and after["turn"] == before["turn"]
              and moved in ([], [before["turn"]]))
        return None if ok else "the roll did not move the player whose turn it was"
    if before["cells"] != after["cells"] or before["drawn"] != after["drawn"]:
        return "a card step moved a token"
    if kind == "WAITING_FLIP":
        ok = after["card"] == "SHOWING" and after["turn"] == before["turn"]
        return None if ok else "the flip did not turn the card"
    ok = after["card"] == "NONE" and after["turn"] == (before["turn"] + 1) % len(players)
    return None if ok else "the discard did not pass the turn on"


def tokens_problem(dump, saved):
    """Why the board on screen does not show every token on its saved cell, or None. Tokens
    that share a cell fan out over it, so a token counts for the cell it stands within."""
    rects = {}
    for line in dump.splitlines():
        match = RECT.match(line)
        if match:
            x, y, w, h = map(float, match.groups()[1:])
            rects[match.group(1)] = (x + w / 2, y + h / 2, w, h)
    chips = sorted(c[:2] for p, c in rects.items()
                   if re.fullmatch(rf"{BOARD}/Safe/Track/Chips/Chip(\[\d+\])?", p))
    wanted = sorted(saved["cells"])
    found = []
    for x, y in chips:
        for cell in set(wanted):
            cx, cy, w, h = rects[f"{BOARD}/Safe/Track/Cells/Cell{cell}"]
            if abs(x - cx) <= w / 2 + 1 and abs(y - cy) <= h / 2 + 1:
                found.append(cell)
                break
    if sorted(found) == wanted:
        return None
    return f"tokens at {chips} stand on cells {sorted(found)}, saved cells {wanted}"


def match_cycles(program, cycles, seed, root):
    """Kills launches that continue one match; returns (problems, killed, continued)."""
    rng = random.Random(seed)
    data = root / "match"
    setup = root / "match-setup.script"
    setup.write_text(match_setup())
    code, err = run(program, setup, data)
    if code != 0:
        raise SystemExit(f"kill harness: the match set-up run failed:\n{err}")
    problems, killed, continued, finished, advanced = 0, 0, 0, 0, 0
    reference = root / "match-reference"
    script = root / "match-cycle.script"
    for cycle in range(cycles):
        before = saved_match(data)
        continued += before is not None
        steps = [("launch", launch_lines(before))]
        states = [before]
        last = before
        planned = rng.randint(2, 6)
        while True:
            lines = [line for _, step in steps for line in step]
            shutil.rmtree(reference, ignore_errors=True)
            shutil.copytree(data, reference)
            script.write_text("\n".join(lines + (["dump"] if len(steps) == 1 and before else []))
                              + "\n")
            started = time.monotonic()
            process = subprocess.run([program, "--headless", "--seed", "7", "--script",
                                      str(script), "--data-dir", str(reference)],
                                     capture_output=True, timeout=120)
            typical = time.monotonic() - started
            if process.returncode != 0:
                print(f"kill harness: match cycle {cycle}: the unkilled script failed:\n"
                      f"{process.stderr.decode(errors='replace')}")
                return problems + 1, killed, continued
            state = saved_match(reference)
            kind = steps[-1][0]
            problem = step_problem(last, state, kind, MATCH_PLAYERS)
            if kind == "launch" and before and not problem:
                problem = tokens_problem(process.stdout.decode(errors="replace"), before)
            if problem:
                print(f"kill harness: match cycle {cycle}, step {kind}: {problem}\n"
                      f"  before {last}\n  after  {state}")
                problems += 1
            states.append(state)
            last = state
            if state is None:
                finished += 1
                break
            if len(steps) > planned:
                break
            steps.append((state["card"], STEPS[state["card"]]))
        script.write_text("\n".join(line for _, step in steps for line in step) + "\n")
        code, err = run(program, script, data, rng.uniform(0.0, typical * 1.1))
        killed += code != 0
        after = saved_match(data)
        reached = [i for i, state in enumerate(states) if same_but_time(after, state)]
        advanced += bool(reached) and max(reached) > 1
        if not reached:
            print(f"kill harness: match cycle {cycle} saved a state no whole step leaves:\n"
                  f"  {after}\n  steps {[kind for kind, _ in steps]}")
            problems += 1
        if stored_roster(data) != MATCH_PLAYERS:
            print(f"kill harness: match cycle {cycle} lost the roster: {stored_roster(data)}")
            problems += 1
    print(f"kill harness: {cycles} match cycles, {killed} killed ({advanced} after a whole step "
          f"of their own), {continued} continued a saved match, {finished} saw a match end, "
          f"problems = {problems}")
    return problems, killed, continued


def full_disk(program, root):
    """The roster of before is intact after the disk fills up and the game goes on."""
    mount = root / "small"
    mount.mkdir()
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", str(mount)],
                      capture_output=True).returncode != 0:
        print("kill harness: full disk skipped: no small file system can be mounted here")
        return None
    try:
        data = mount / "data"
        setup = root / "setup-full.script"
        setup.write_text(SETUP + f"click {MENU}/Safe/AddButton\nwait 0.5\ntype {FIELD} Ana\n"
                         f"click {MENU}/Editor/Card/Confirm\nwait 0.5\n"
                         f"click {MENU}/Safe/AddButton\nwait 0.5\ntype {FIELD} Luis\n"
                         f"click {MENU}/Editor/Card/Confirm\nwait 0.5\n")
        run(program, setup, data)
        before = stored_roster(data)
        try:
            with open(mount / "filler", "wb", buffering=0) as filler:
                while True:
                    filler.write(b"\0" * 4096)
        except OSError:
            pass
        add = root / "add-full.script"
        add.write_text(f"wait 4\nclick {MENU}/Safe/AddButton\nwait 0.5\ntype {FIELD} Marta\n"
                       f"click {MENU}/Editor/Card/Confirm\nwait 0.5\n"
                       f"expect-text {MENU}/Safe/List/Content/PlayerRow[2]/Name Marta\n")
        code, err = run(program, add, data)
        (mount / "filler").unlink()
        after = stored_roster(data)
        problems = []
        if code != 0:
            problems.append(f"the game did not play on with a full disk:\n{err}")
        if before != ["Ana", "Luis"] or after != before:
            problems.append(f"roster before {before}, after the next launch {after}")
        if set_aside(data):
            problems.append(f"set aside: {set_aside(data)}")
        for problem in problems:
            print(f"kill harness: full disk: {problem}")
        if not problems:
            print(f"kill harness: full disk: the roster of before {before} is intact")
        return len(problems)
    finally:
        subprocess.run(["umount", str(mount)], capture_output=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--cycles", type=int, default=100)
    parser.add_argument("--match-cycles", type=int, default=0)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--full-disk", action="store_true")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="partida-kill-") as temp:
        root = pathlib.Path(temp)
        failures = 0
        if options.cycles:
            losses, killed, aside = kill_cycles(os.path.abspath(options.program),
                                               options.cycles, options.seed, root)
            print(f"kill harness: {options.cycles} cycles, {killed} killed, losses = {losses}, "
                  f"set-aside = {aside}")
            failures += losses + aside
        if options.match_cycles:
            failures += match_cycles(os.path.abspath(options.program), options.match_cycles,
                                     options.seed, root)[0]
        skipped = False
        if options.full_disk:
            disk = full_disk(os.path.abspath(options.program), root)
            skipped = disk is None
            failures += disk or 0
    if failures:
        return 1
    # The kill cycles ran; the full-disk part could not, and ctest says so.
    return SKIPPED if skipped else 0


if __name__ == "__main__":
    sys.exit(main())
