#!/usr/bin/env python3
"""Runs UI scripts one after the other on one data folder, as one launch of the program each,
so a later script sees what the earlier ones left in the store. Each runs in a folder of its
own (its snapshots land there and are thrown away with it).

Usage: run_chained.py PROGRAM SCRIPT [SCRIPT ...]
"""
import pathlib
import subprocess
import sys
import tempfile


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    program = sys.argv[1]
    scripts = [pathlib.Path(script).resolve() for script in sys.argv[2:]]
    with tempfile.TemporaryDirectory(prefix="partida-chained-") as name:
        folder = pathlib.Path(name)
        (folder / "build" / "snapshots").mkdir(parents=True)
        for script in scripts:
            result = subprocess.run(
                [program, "--headless", "--seed", "7", "--script", str(script), "--data-dir",
                 "data"], cwd=folder, capture_output=True, timeout=600)
            if result.returncode != 0:
                sys.stderr.write(result.stderr.decode(errors="replace"))
                raise SystemExit(f"chained: {script.name} failed (exit {result.returncode})")
            print(f"chained: {script.name} passed")


if __name__ == "__main__":
    main()
