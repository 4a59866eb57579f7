#!/usr/bin/env python3
"""Runs one UI script twice with the same seed, the second time with every core kept busy by
other processes, and compares what the runs left byte for byte: the log, the dump output, the
analytics events, the preference store and every snapshot.

Usage: replay_check.py PROGRAM SCRIPT [SEED]
"""
import multiprocessing
import os
import pathlib
import sqlite3
import subprocess
import sys
import tempfile


def spin():
    while True:
        pass


def run(program, script, seed, folder):
    (folder / "build" / "snapshots").mkdir(parents=True)
    result = subprocess.run(
        [program, "--headless", "--seed", seed, "--script", script, "--data-dir", "data"],
        cwd=folder, capture_output=True, timeout=600)
    if result.returncode != 0:
        sys.stderr.write(result.stderr.decode(errors="replace"))
        raise SystemExit(f"replay: the script failed in {folder.name} (exit {result.returncode})")
    store = sqlite3.connect(folder / "data" / "preferences.sqlite3")
    rows = store.execute("SELECT * FROM preferences ORDER BY 1").fetchall()
    store.close()
    outputs = {
        "log": result.stderr,
        "dump": result.stdout,
        "analytics": (folder / "data" / "analytics.jsonl").read_bytes(),
        "store": repr(rows).encode(),
    }
    for snapshot in sorted((folder / "build" / "snapshots").glob("*.png")):
        outputs[snapshot.name] = snapshot.read_bytes()
    return outputs


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    program = os.path.abspath(sys.argv[1])
    script = os.path.abspath(sys.argv[2])
    seed = sys.argv[3] if len(sys.argv) == 4 else "7"
    with tempfile.TemporaryDirectory(prefix="partida-replay-") as temp:
        root = pathlib.Path(temp)
        quiet = run(program, script, seed, root / "quiet")
        spinners = [multiprocessing.Process(target=spin, daemon=True)
                    for _ in range(os.cpu_count() or 2)]
        for spinner in spinners:
            spinner.start()
        try:
            busy = run(program, script, seed, root / "busy")
        finally:
            for spinner in spinners:
                spinner.kill()
    different = [name for name in sorted(set(quiet) | set(busy)) if quiet.get(name) != busy.get(name)]
    sizes = ", ".join(f"{name} {len(quiet[name])} B" for name in sorted(quiet))
    if different:
        print(f"replay: DIFFERENT on a busy machine: {', '.join(different)}")
        return 1
    print(f"replay: identical on a quiet and a busy machine ({sizes})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
