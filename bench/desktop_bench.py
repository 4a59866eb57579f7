#!/usr/bin/env python3
"""Whole-program timings of the desktop window, under Xvfb when no display is given.

  bench/desktop_bench.py startup  [--runs 7]      start-up to the first drawn frame (median)
  bench/desktop_bench.py idle     [--seconds 10]  CPU of a still screen, peak memory
  bench/desktop_bench.py carousel [--seconds 4]   frame times while a carousel is dragged
      e.g. the first run's intro: carousel --tap-first 0.92 --drag-height 0.5
      or the demo's pages:        carousel --drag-height 0.786 -- --layout Layout/Demo
  bench/desktop_bench.py screenshot OUT.png       the real window, next to an offscreen snapshot

Each run uses a fresh data folder, so it starts like a first launch. The program is the
release build (scripts/build release: build/release/app/partida) unless --program says
otherwise.
"""

import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FIRST_FRAME = re.compile(r"First frame drawn after (\d+) ms")
FRAME_STATS = re.compile(r"Frames: (\d+) in [\d.]+ s, work mean ([\d.]+) ms, p95 ([\d.]+) ms, "
                         r"max ([\d.]+) ms \(the game's step ([\d.]+) ms of it\)")
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User and system time of every thread of the process so far."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK_TICKS


def peak_kib(pid):
    """The process's peak resident memory."""
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def end(process, pid):
    """Asks `pid` to quit (the process itself or the game under a wrapper), else kills."""
    if process.poll() is not None:
        return
    os.kill(pid, signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class Display:
    """The caller's display, or an Xvfb of our own for the length of the run."""

    def __init__(self, size="1280x1024"):
        self.process = None
        self.size = size
        self.name = os.environ.get("DISPLAY")

    def __enter__(self):
        if self.name:
            return self
        if not shutil.which("Xvfb"):
            sys.exit("desktop_bench: no DISPLAY and no Xvfb (scripts/install-deps installs it)")
        for number in range(90, 140):
            if not os.path.exists(f"/tmp/.X11-unix/X{number}") and \
                    not os.path.exists(f"/tmp/.X{number}-lock"):
                break
        self.name = f":{number}"
        self.process = subprocess.Popen(
            ["Xvfb", self.name, "-screen", "0", self.size + "x24", "-nolisten", "tcp"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 10
        while not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            if time.time() > deadline or self.process.poll() is not None:
                sys.exit("desktop_bench: Xvfb did not start")
            time.sleep(0.05)
        return self

    def __exit__(self, *exc):
        if self.process:
            self.process.terminate()
            self.process.wait(timeout=10)


class Program:
    """One run of the game in a window, its log lines collected as they come."""

    def __init__(self, args, display, extra=(), wrapper=()):
        self.data = tempfile.mkdtemp(prefix="partida-bench-")
        self.log_path = os.path.join(self.data, "stderr.log")
        env = dict(os.environ, DISPLAY=display.name)
        env.pop("SDL_VIDEODRIVER", None)
        command = list(wrapper) + [args.program, "--data-dir", self.data, "--seed", "1",
                                   *extra]
        self.started = time.monotonic()
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=self.log,
                                        env=env)
        self.pid = self.process.pid

    def text(self):
        with open(self.log_path) as log:
            return log.read()

    def wait_for(self, pattern, timeout=30):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = pattern.search(self.text())
            if found:
                return found, time.monotonic() - self.started
            if self.process.poll() is not None:
                break
            time.sleep(0.005)
        sys.exit(f"desktop_bench: no '{pattern.pattern}' line; the log says:\n{self.text()}")

    def game_pid(self):
        """The game's own process (under /usr/bin/time it is the child)."""
        children = f"/proc/{self.pid}/task/{self.pid}/children"
        if os.path.exists(children):
            with open(children) as f:
                listed = f.read().split()
            if listed:
                return int(listed[0])
        return self.pid

    def cpu_seconds(self):
        return cpu_seconds(self.game_pid())

    def peak_kib(self):
        return peak_kib(self.game_pid())

    def stop(self):
        # The game itself, so that a wrapping /usr/bin/time lives to report.
        end(self.process, self.game_pid())
        self.log.close()
        log = self.text()
        shutil.rmtree(self.data, ignore_errors=True)
        return log


def startup(args):
    with Display() as display:
        outside, inside = [], []
        for _ in range(args.runs):
            program = Program(args, display)
            found, seconds = program.wait_for(FIRST_FRAME)
            program.stop()
            outside.append(seconds * 1000)
            inside.append(int(found.group(1)))
    print(f"start-up to the first drawn frame over {args.runs} runs: "
          f"median {statistics.median(outside):.0f} ms from launch "
          f"(min {min(outside):.0f}, max {max(outside):.0f}); "
          f"the program's own count: median {statistics.median(inside):.0f} ms")


def idle(args):
    with Display() as display:
        time_tool = shutil.which("time") or "/usr/bin/time"
        program = Program(args, display, wrapper=[time_tool, "-v"])
        program.wait_for(FIRST_FRAME)
        time.sleep(args.settle)
        peak_after_start = program.peak_kib()
        cpu_before, wall_before = program.cpu_seconds(), time.monotonic()
        time.sleep(args.seconds)
        cpu_after, wall_after = program.cpu_seconds(), time.monotonic()
        log = program.stop()
    share = 100.0 * (cpu_after - cpu_before) / (wall_after - wall_before)
    peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", log)
    total_cpu = re.search(r"User time \(seconds\): ([\d.]+)\s+System time \(seconds\): ([\d.]+)",
                          log)
    print(f"still screen for {args.seconds:.0f} s (after {args.settle:.0f} s to settle): "
          f"{share:.2f} % of one core")
    print(f"peak memory after start-up: {peak_after_start / 1024:.1f} MiB "
          f"(/usr/bin/time, whole run: {int(peak.group(1)) / 1024 if peak else 0:.1f} MiB)")
    if total_cpu:
        print(f"/usr/bin/time, whole run: user {total_cpu.group(1)} s, "
              f"system {total_cpu.group(2)} s")
    if share >= 2.0:
        sys.exit("idle cost is over 2 % of one core")


def window_geometry(display, pid):
    env = dict(os.environ, DISPLAY=display.name)
    deadline = time.time() + 10
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                               capture_output=True, text=True, env=env).stdout.split()
        if found:
            geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", found[0]],
                                      capture_output=True, text=True, env=env).stdout
            values = dict(line.split("=") for line in geometry.split())
            return found[0], {k: int(v) for k, v in values.items() if k != "SCREEN"}
        time.sleep(0.1)
    sys.exit("desktop_bench: the window did not show")


def carousel(args):
    if not shutil.which("xdotool"):
        sys.exit("desktop_bench: xdotool is needed (scripts/install-deps installs it)")
    with Display() as display:
        program = Program(args, display, extra=["--frame-stats", *args.program_args])
        program.wait_for(FIRST_FRAME)
        time.sleep(args.settle)
        window, geometry = window_geometry(display, program.game_pid())
        env = dict(os.environ, DISPLAY=display.name)
        x = geometry["X"] + geometry["WIDTH"] // 2
        for fraction in args.tap_first:
            # Taps to reach the screen with the carousel (the first run's intro: tap "play").
            tap_y = geometry["Y"] + int(geometry["HEIGHT"] * fraction)
            subprocess.run(["xdotool", "mousemove", str(x), str(tap_y), "click", "1"], env=env,
                           check=False)
            time.sleep(1.0)
        y = geometry["Y"] + int(geometry["HEIGHT"] * args.drag_height)
        reach = int(geometry["WIDTH"] * 0.35)
        end = time.monotonic() + args.seconds
        while time.monotonic() < end:
            for direction in (-1, 1):
                steps = [f"mousemove {x + direction * reach * i // 12} {y}" for i in range(13)]
                script = f"mousemove {x} {y} mousedown 1 " + " sleep 0.016 ".join(steps) + \
                         " mouseup 1 sleep 0.6"
                subprocess.run(["xdotool", *script.split()], env=env, check=False)
        log = program.stop()
    stats = [tuple(float(v) for v in m.groups()) for m in FRAME_STATS.finditer(log)]
    moving = [s for s in stats if s[0] >= 10]
    if not moving:
        sys.exit(f"desktop_bench: no frame statistics while moving; the log says:\n{log}")
    frames = sum(s[0] for s in moving)
    mean = sum(s[0] * s[1] for s in moving) / frames
    step = sum(s[0] * s[4] for s in moving) / frames
    print(f"frame time while a carousel moves ({int(frames)} frames in {len(moving)} s): "
          f"work mean {mean:.2f} ms, p95 up to {max(s[2] for s in moving):.2f} ms, "
          f"worst {max(s[3] for s in moving):.2f} ms, "
          f"{frames / len(moving):.0f} frames a second; the game's own step {step:.2f} ms, "
          f"the rest is drawing and presenting")


def screenshot(args):
    with Display(size="600x900") as display:
        program = Program(args, display, extra=["--window", "450x800", *args.program_args])
        program.wait_for(FIRST_FRAME)
        time.sleep(args.settle)
        window, _ = window_geometry(display, program.game_pid())
        env = dict(os.environ, DISPLAY=display.name)
        subprocess.run(["import", "-window", window, args.out], env=env, check=True)
        program.stop()
    print(f"window screenshot: {args.out}")
    # The same state drawn offscreen by the headless program, at the window's size.
    offscreen = os.path.splitext(args.out)[0] + "-offscreen.png"
    data = tempfile.mkdtemp(prefix="partida-bench-")
    script = os.path.join(data, "snapshot.script")
    extra = list(args.program_args)
    load = ""
    if "--layout" in extra:
        # The window shows that layout alone; the script lays it over the game's scene.
        at = extra.index("--layout")
        load = f"load {extra[at + 1]}\n"
        del extra[at:at + 2]
    with open(script, "w") as f:
        f.write(f"{load}wait {args.settle + 1:.1f}\n"
                f"snapshot {os.path.abspath(offscreen)} 450x800\n")
    subprocess.run([args.program, "--headless", "--data-dir", data, "--seed", "1",
                    "--script", script, *extra],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    shutil.rmtree(data, ignore_errors=True)
    compared = subprocess.run(["compare", "-metric", "RMSE", args.out, offscreen, "null:"],
                              capture_output=True, text=True)
    found = re.search(r"\(([\d.e-]+)\)", compared.stderr)
    difference = float(found.group(1)) if found else 1.0
    print(f"offscreen snapshot of the same state: {offscreen}; "
          f"root-mean-square difference {100 * difference:.2f} % of full scale")
    stats = subprocess.run(["convert", args.out, "-format", "%[fx:standard_deviation]", "info:"],
                           capture_output=True, text=True).stdout.strip()
    print(f"window screenshot spread of values: {stats} (0 would be a blank window)")


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--program", default=os.path.join(ROOT, "build/release/app/partida"))
    parser.add_argument("--settle", type=float, default=3.0,
                        help="seconds after the first frame before measuring")
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("startup").add_argument("--runs", type=int, default=7)
    commands.add_parser("idle").add_argument("--seconds", type=float, default=10.0)
    drag = commands.add_parser("carousel")
    drag.add_argument("--seconds", type=float, default=4.0)
    drag.add_argument("--drag-height", type=float, default=0.5,
                      help="where to drag, as a fraction of the window's height")
    drag.add_argument("--tap-first", type=float, action="append", default=[],
                      help="tap here first (a fraction of the height); repeatable")
    drag.add_argument("program_args", nargs="*", help="options for the program (after --)")
    shot = commands.add_parser("screenshot")
    shot.add_argument("out")
    shot.add_argument("program_args", nargs="*", help="options for the program (after --)")
    args = parser.parse_args()
    if not os.access(args.program, os.X_OK):
        sys.exit(f"desktop_bench: build the program first ({args.program})")
    {"startup": startup, "idle": idle, "carousel": carousel, "screenshot": screenshot}[
        args.command](args)


if __name__ == "__main__":
    main()
