#!/usr/bin/env python3
"""Writes the game's sounds into resources/Sounds/ as Ogg Vorbis files of a few KB each.

Every sound is synthesised here from sines, envelopes and seeded noise, so the same script
always writes the same files (the encoder gets a fixed stream serial). Needs oggenc (Debian's
vorbis-tools).
"""
import math
import pathlib
import random
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 22050
ROOT = pathlib.Path(__file__).resolve().parents[2]
TARGET = ROOT / "resources" / "Sounds"


def envelope(t, attack, decay):
    """A quick rise and an exponential fall."""
    if t < attack:
        return t / attack
    return math.exp(-(t - attack) / decay)


def tone(duration, frequency, attack=0.004, decay=0.05, harmonics=(1.0,), glide=0.0):
    samples = []
    phase = 0.0
    for i in range(int(duration * RATE)):
        t = i / RATE
        f = frequency * (1.0 + glide * t / duration)
        phase += 2 * math.pi * f / RATE
        value = sum(a * math.sin((k + 1) * phase) for k, a in enumerate(harmonics))
        samples.append(value * envelope(t, attack, decay))
    return samples


def noise(duration, seed, decay, smooth):
    rng = random.Random(seed)
    samples, last = [], 0.0
    for i in range(int(duration * RATE)):
        last += smooth * (rng.uniform(-1.0, 1.0) - last)
        samples.append(last * envelope(i / RATE, 0.002, decay))
    return samples


def mix(*parts):
    """Sounds laid over each other: (start seconds, samples, gain)."""
    length = max(int(start * RATE) + len(samples) for start, samples, _ in parts)
    out = [0.0] * length
    for start, samples, gain in parts:
        offset = int(start * RATE)
        for i, value in enumerate(samples):
            out[offset + i] += value * gain
    return out


def sounds():
    yield "tap", mix((0.0, tone(0.07, 880, decay=0.018, harmonics=(1.0, 0.25), glide=-0.3), 0.5))
    clacks = [(0.09 * n + 0.015 * (n % 3), noise(0.05, 10 + n, 0.012, 0.6), 0.55)
              for n in range(9)]
    knocks = [(0.09 * n, tone(0.05, 300 + 40 * (n % 4), decay=0.01, harmonics=(1.0, 0.5)), 0.4)
              for n in range(9)]
    yield "die", mix(*clacks, *knocks)
    yield "step", mix((0.0, tone(0.09, 520, decay=0.025, harmonics=(1.0, 0.35, 0.15)), 0.55))
    yield "flip", mix((0.0, noise(0.2, 3, 0.06, 0.25), 0.7),
                      (0.02, tone(0.15, 660, decay=0.05, glide=0.6), 0.15))
    yield "hot", mix((0.0, tone(0.45, 1046.5, decay=0.15, harmonics=(1.0, 0.3)), 0.35),
                     (0.08, tone(0.45, 1318.5, decay=0.15, harmonics=(1.0, 0.3)), 0.3),
                     (0.16, tone(0.5, 1568.0, decay=0.2, harmonics=(1.0, 0.3)), 0.25))
    notes = [523.25, 659.25, 783.99, 1046.5]
    fanfare = [(0.13 * n, tone(0.5 if n == 3 else 0.22, f, decay=0.25 if n == 3 else 0.08,
                               harmonics=(1.0, 0.45, 0.2)), 0.4) for n, f in enumerate(notes)]
    yield "win", mix(*fanfare, (0.39, tone(0.6, 1318.5, decay=0.25), 0.2))


def write_wav(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.8 / peak
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * scale * 32767)) for s in samples))


def main():
    TARGET.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as temp:
        for name, samples in sounds():
            wav = pathlib.Path(temp) / f"{name}.wav"
            write_wav(wav, samples)
            target = TARGET / f"{name}.ogg"
            subprocess.run(["oggenc", "--quiet", "-q", "2", "-s", "7", "-o", str(target),
                            str(wav)], check=True)
            print(f"{target.relative_to(ROOT)}: {target.stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
