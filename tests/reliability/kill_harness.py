#!/usr/bin/env python3
"""Kills the game at random moments while a script adds, renames and deletes players and plays a
turn, and checks after every kill that no confirmed player was lost and no store was set aside.

Every cycle runs on the same data folder. The roster stored after a kill must be one of the
rosters the script went through (the one before the cycle, or one after any of its edits): never
a mix of two, never empty because of a reset. With --full-disk it also fills a small file system
(where one can be mounted) and checks that the roster of before is intact on the next launch.

Usage: kill_harness.py PROGRAM [--cycles N] [--seed N] [--full-disk]
"""
import argparse
import base64
import os
import pathlib
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

MENU = "Scene/MainMenu"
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


def plan_cycle(rng, roster):
    """A script of roster edits and a turn, with the roster after each edit."""
    lines = ["wait 4", f"expect-shown {MENU}"]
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
        text, states = plan_cycle(rng, before)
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


def full_disk(program, root):
    """The roster of before is intact after the disk fills up and the game goes on."""
    mount = root / "small"
    mount.mkdir()
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k", "tmpfs", str(mount)],
                      capture_output=True).returncode != 0:
        print("kill harness: full disk skipped: no small file system can be mounted here")
        return 0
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
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--full-disk", action="store_true")
    options = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="partida-kill-") as temp:
        root = pathlib.Path(temp)
        losses, killed, aside = kill_cycles(os.path.abspath(options.program), options.cycles,
                                           options.seed, root)
        print(f"kill harness: {options.cycles} cycles, {killed} killed, losses = {losses}, "
              f"set-aside = {aside}")
        failures = losses + aside
        if options.full_disk:
            failures += full_disk(os.path.abspath(options.program), root)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
