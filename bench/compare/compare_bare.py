#!/usr/bin/env python3
"""The game side by side with a bare SDL2 window, both in real windows under Xvfb.

  bench/compare/compare_bare.py [--runs 5] [--build build/release] [--only startup,list,carousel]

The reference is partida_bare_window (built with the benchmarks): a 450 x 800 window with the
game's window and renderer flags that clears and presents. A probe preloaded into both
(libpartida_frame_probe.so) counts the process's heap allocations and presents and notes when
the first frame reached a shown window. Runs are interleaved (game, bare, bare, game, ...),
each on a fresh data folder, and every figure is printed as min / median / max of the runs
with the ratio of the medians:

  startup   launch to the first frame presented to a shown window; peak memory (VmHWM) once
            the first screen has settled; shared objects mapped; the dynamic loader's own time
            (LD_DEBUG=statistics)
  list      CPU of all threads and allocations per presented frame while a 1,000-row list is
            dragged up and down (a layout written for the run next to a copy of resources/)
  carousel  the same while the first run's intro carousel is swiped page to page
"""

import argparse
import os
import re
import shutil
import statistics
import struct
import subprocess
import sys
import tempfile
import time

BENCH = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(BENCH)
sys.path.insert(0, BENCH)
from desktop_bench import Display, cpu_seconds, end, peak_kib, window_geometry  # noqa: E402

LIST_ROWS = 1000
LOADER_TIME = re.compile(r"total startup time in dynamic loader:\s+([\d,]+)\s+cycles")
PROBE_FIELDS = ("allocations", "bytes", "presents", "hidden_presents", "first_present_ns",
                "first_visible_ns")


def list_layout():
    """A full-screen scroll view of LIST_ROWS rows: a rounded plate, an avatar and a caption."""
    rows = []
    for i in range(LIST_ROWS):
        shade = ["#3F51B5", "#3949AB", "#303F9F", "#283593"][i % 4]
        avatar = f"Avatars/avatar{i % 12 + 1:02d}"
        rows.append(
            f'{{"name": "Row", "rect": {{"size": [0, 132]}}, '
            f'"components": [{{"type": "Image", "color": "{shade}", "cornerRadius": 24}}], '
            f'"children": ['
            f'{{"name": "Avatar", "rect": {{"anchors": [0, 0.5, 0, 0.5], "pivot": [0, 0.5], '
            f'"pos": [16, 0], "size": [108, 108]}}, '
            f'"components": [{{"type": "Image", "picture": "{avatar}", "preserveAspect": true}}]}}, '
            f'{{"name": "Caption", "rect": {{"anchors": "stretch", "pos": [70, 0], '
            f'"size": [-180, 0]}}, "components": [{{"type": "Label", "text": "Row {i + 1} of '
            f'{LIST_ROWS}", "fontSize": 48, "align": "left"}}]}}]}}')
    return ('{"root": {"name": "List", "rect": {"anchors": "stretch"}, '
            '"components": [{"type": "Image", "color": "#1B1035", "raycastTarget": false}], '
            '"children": [{"name": "Scroll", "rect": {"anchors": "stretch", "size": [-60, -60]}, '
            '"components": [{"type": "ScrollView", "viewport": "Viewport", '
            '"content": "Viewport/Content", "horizontal": false}], '
            '"children": [{"name": "Viewport", "rect": {"anchors": "stretch"}, '
            '"components": [{"type": "ClipArea"}], '
            '"children": [{"name": "Content", "rect": {"anchors": [0, 1, 1, 1], '
            '"pivot": [0.5, 1], "size": [0, 0]}, '
            '"components": [{"type": "VerticalLayoutGroup", "spacing": 12, '
            '"fitContent": true, "controlChildSize": true}], '
            '"children": [' + ",\n".join(rows) + ']}]}]}]}}\n')


class Probe:
    def __init__(self, folder):
        self.path = os.path.join(folder, "probe")

    def read(self):
        try:
            with open(self.path, "rb") as f:
                data = f.read(8 * len(PROBE_FIELDS))
        except FileNotFoundError:
            return None
        if len(data) < 8 * len(PROBE_FIELDS):
            return None
        return dict(zip(PROBE_FIELDS, struct.unpack("<QQQQqq", data)))


class Run:
    """One program in a window with the probe preloaded."""

    def __init__(self, command, display, probe_library, loader_stats=False):
        self.folder = tempfile.mkdtemp(prefix="partida-compare-")
        self.probe = Probe(self.folder)
        self.log_path = os.path.join(self.folder, "stderr.log")
        env = dict(os.environ, DISPLAY=display.name, PARTIDA_PROBE_FILE=self.probe.path,
                   LD_PRELOAD=probe_library, GALLIUM_DRIVER="llvmpipe")
        env.pop("SDL_VIDEODRIVER", None)
        if loader_stats:
            env["LD_DEBUG"] = "statistics"
        command = [part.replace("{data}", self.folder) for part in command]
        self.log = open(self.log_path, "w")
        self.launched_ns = time.monotonic_ns()
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=self.log,
                                        env=env)

    def counters(self):
        return self.probe.read() or dict.fromkeys(PROBE_FIELDS, 0)

    def wait_visible(self, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            counters = self.probe.read()
            if counters and counters["first_visible_ns"]:
                return counters
            if self.process.poll() is not None:
                break
            time.sleep(0.002)
        sys.exit(f"compare_bare: no visible frame; the log says:\n{self.text()}")

    def text(self):
        with open(self.log_path, errors="replace") as f:
            return f.read()

    def cpu_seconds(self):
        return cpu_seconds(self.process.pid)

    def peak_mib(self):
        return peak_kib(self.process.pid) / 1024

    def shared_objects(self):
        with open(f"/proc/{self.process.pid}/maps") as f:
            paths = {line.split()[-1] for line in f if ".so" in line.rsplit("/", 1)[-1]}
        return len(paths)

    def stop(self):
        end(self.process, self.process.pid)
        self.log.close()
        text = self.text()
        shutil.rmtree(self.folder, ignore_errors=True)
        return text


def xdotool(display, script):
    env = dict(os.environ, DISPLAY=display.name)
    subprocess.run(["xdotool", *script.split()], env=env, check=False)


def tap(display, geometry, fraction):
    x = geometry["X"] + geometry["WIDTH"] // 2
    y = geometry["Y"] + int(geometry["HEIGHT"] * fraction)
    xdotool(display, f"mousemove {x} {y} click 1")


def swipe_pages(display, geometry, seconds):
    """Swipes the carousel a page one way, then back, until the time is up."""
    x = geometry["X"] + geometry["WIDTH"] // 2
    y = geometry["Y"] + geometry["HEIGHT"] // 2
    reach = int(geometry["WIDTH"] * 0.35)
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for direction in (-1, 1):
            steps = [f"mousemove {x + direction * reach * i // 12} {y}" for i in range(13)]
            xdotool(display, f"mousemove {x} {y} mousedown 1 " + " sleep 0.016 ".join(steps) +
                    " mouseup 1 sleep 0.6")


def drag_list(display, geometry, seconds):
    """Holds the list and drags it up and down, a frame's step at a time."""
    x = geometry["X"] + geometry["WIDTH"] // 2
    top = geometry["Y"] + int(geometry["HEIGHT"] * 0.25)
    bottom = geometry["Y"] + int(geometry["HEIGHT"] * 0.75)
    span = bottom - top
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        up = [f"mousemove {x} {bottom - span * i // 24}" for i in range(25)]
        xdotool(display, f"mousemove {x} {bottom} mousedown 1 " +
                " sleep 0.016 ".join(up + up[-2::-1]) + " mouseup 1")


def measure_motion(run, display, args, scenario):
    run.wait_visible()
    time.sleep(args.settle)
    geometry = window_geometry(display, run.process.pid)[1]
    if scenario == "carousel":
        # The first run opens on the language screen; its play control leads to the carousel.
        tap(display, geometry, 0.92)
        time.sleep(1.5)
    before, cpu_before = run.counters(), run.cpu_seconds()
    if scenario == "carousel":
        swipe_pages(display, geometry, args.seconds)
    else:
        drag_list(display, geometry, args.seconds)
    after, cpu_after = run.counters(), run.cpu_seconds()
    frames = max(after["presents"] - before["presents"], 1)
    return {
        "cpu_ms": 1000 * (cpu_after - cpu_before) / frames,
        "allocations": (after["allocations"] - before["allocations"]) / frames,
        "alloc_mb": (after["bytes"] - before["bytes"]) / frames / 1e6,
        "fps": frames / args.seconds,
    }


def measure_startup(run, args):
    counters = run.wait_visible()
    figures = {
        "startup_ms": (counters["first_visible_ns"] - run.launched_ns) / 1e6,
        "hidden_presents": counters["hidden_presents"],
    }
    time.sleep(args.settle)
    figures["peak_mib"] = run.peak_mib()
    figures["objects"] = run.shared_objects()
    return figures


def loader_ms(command, display, probe_library):
    """The dynamic loader's start-up time of one run, from its own statistics."""
    run = Run(command, display, probe_library, loader_stats=True)
    run.wait_visible()
    text = run.stop()
    found = LOADER_TIME.search(text)
    if not found:
        return None
    cycles = int(found.group(1).replace(",", ""))
    return cycles / cpu_hz() * 1000


def cpu_hz():
    """The cycle counter's rate, which LD_DEBUG=statistics counts in."""
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("cpu MHz"):
                return float(line.split(":")[1]) * 1e6
    return 1e9


def spread(values, unit, digits):
    return (f"{statistics.median(values):.{digits}f} {unit} "
            f"({min(values):.{digits}f}–{max(values):.{digits}f})")


ROWS = [
    # (scenario, key, what, unit, digits)
    ("startup", "startup_ms", "start-up to the first visible frame", "ms", 0),
    ("startup", "peak_mib", "peak memory, first screen settled", "MiB", 1),
    ("startup", "objects", "shared objects mapped", "", 0),
    ("startup", "loader_ms", "time in the dynamic loader", "ms", 1),
    ("startup", "hidden_presents", "presents into a hidden window", "", 0),
    ("list", "cpu_ms", "CPU per frame, all threads, 1,000-row list dragged", "ms", 2),
    ("list", "allocations", "process allocations per frame, same drag", "", 1),
    ("list", "alloc_mb", "bytes allocated per frame, same drag", "MB", 2),
    ("list", "fps", "frames presented per second, same drag", "", 0),
    ("carousel", "cpu_ms", "CPU per frame, all threads, carousel swipe", "ms", 2),
    ("carousel", "allocations", "process allocations per frame, same swipe", "", 1),
    ("carousel", "fps", "frames presented per second, same swipe", "", 0),
]


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default=os.path.join(ROOT, "build/release"),
                        help="the build folder holding app/partida and the bench programs")
    parser.add_argument("--program", help="the game (default: BUILD/app/partida)")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--settle", type=float, default=3.0,
                        help="seconds after the first visible frame before measuring")
    parser.add_argument("--seconds", type=float, default=4.0, help="length of each gesture")
    parser.add_argument("--only", default="startup,list,carousel")
    args = parser.parse_args()
    program = args.program or os.path.join(args.build, "app/partida")
    bare = os.path.join(args.build, "bench/partida_bare_window")
    probe = os.path.join(args.build, "bench/libpartida_frame_probe.so")
    for path in (program, bare, probe):
        if not os.path.exists(path):
            sys.exit(f"compare_bare: build it first ({path}); e.g. scripts/build release")
    if not shutil.which("xdotool"):
        sys.exit("compare_bare: xdotool is needed (scripts/install-deps installs it)")

    resources = tempfile.mkdtemp(prefix="partida-compare-resources-")
    shutil.copytree(os.path.join(ROOT, "resources"), resources, dirs_exist_ok=True)
    os.makedirs(os.path.join(resources, "Layout/Bench"), exist_ok=True)
    with open(os.path.join(resources, "Layout/Bench/List.json"), "w") as f:
        f.write(list_layout())

    game = [program, "--data-dir", "{data}", "--seed", "1", "--window", "450x800"]
    commands = {
        "startup": (game, [bare]),
        "carousel": (game, [bare]),
        "list": (game + ["--resources", resources, "--layout", "Layout/Bench/List"], [bare]),
    }
    scenarios = [name for name in args.only.split(",") if name]
    results = {(s, side): [] for s in scenarios for side in ("game", "bare")}
    try:
        with Display() as display:
            for index in range(args.runs):
                # Alternate which goes first, so neither always meets a warm or a cold cache.
                order = ("game", "bare") if index % 2 == 0 else ("bare", "game")
                for scenario in scenarios:
                    for side in order:
                        command = commands[scenario][0 if side == "game" else 1]
                        run = Run(command, display, probe)
                        if scenario == "startup":
                            figures = measure_startup(run, args)
                        else:
                            figures = measure_motion(run, display, args, scenario)
                        run.stop()
                        if scenario == "startup":
                            figures["loader_ms"] = loader_ms(command, display, probe)
                        results[(scenario, side)].append(figures)
                print(f"compare_bare: run {index + 1} of {args.runs} done", file=sys.stderr)
    finally:
        shutil.rmtree(resources, ignore_errors=True)

    print(f"Partida / bare SDL2, {args.runs} interleaved runs each, median (min–max); "
          f"{os.path.relpath(program, ROOT)}")
    print("| what | Partida | bare SDL2 | ratio |")
    print("|---|---|---|---|")
    for scenario, key, what, unit, digits in ROWS:
        if scenario not in scenarios:
            continue
        mine = [r[key] for r in results[(scenario, "game")] if r.get(key) is not None]
        theirs = [r[key] for r in results[(scenario, "bare")] if r.get(key) is not None]
        if not mine or not theirs:
            continue
        base = statistics.median(theirs)
        ratio = f"{statistics.median(mine) / base:.2f}" if base else "—"
        print(f"| {what} | {spread(mine, unit, digits)} | {spread(theirs, unit, digits)} | "
              f"{ratio} |")


if __name__ == "__main__":
    main()
