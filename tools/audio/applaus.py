#!/usr/bin/env python3
"""Synthesises the applause at the end of a game: a small crowd clapping.

Every person claps at a tempo of their own with a little jitter, joins in
during the first half second and stops somewhere in the last part, so the
sound swells and thins out the way real applause does. One clap is a short
burst of noise through a band-pass filter: the filter's centre, its width and
the decay differ per person (hands and distance differ), and slightly per
clap. A short room echo glues the crowd together.

Standard library only and a fixed seed, so the file is the same every run.

    python3 applaus.py OUT.wav
"""
import math
import random
import struct
import sys
import wave

RATE = 22050
SECONDS = 4.0
PEOPLE = 40
SEED = 20240611


class Person:
    def __init__(self, rnd):
        self.interval = rnd.uniform(0.17, 0.29)   # seconds between claps
        self.jitter = rnd.uniform(0.06, 0.16)     # share of the interval
        self.start = rnd.uniform(0.0, 0.8) ** 1.6
        self.stop = rnd.uniform(2.2, SECONDS - 0.1)
        self.centre = rnd.uniform(700.0, 2600.0)  # Hz
        self.q = rnd.uniform(1.2, 3.5)
        self.decay = rnd.uniform(0.004, 0.012)     # seconds to 1/e
        self.level = rnd.uniform(0.25, 1.0) ** 1.5  # near and far
        self.pan = rnd.uniform(-0.8, 0.8)


def bandpass(samples, centre, q):
    """RBJ band-pass biquad (constant 0 dB peak gain)."""
    w = 2.0 * math.pi * centre / RATE
    alpha = math.sin(w) / (2.0 * q)
    a0 = 1.0 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2.0 * math.cos(w) / a0, (1.0 - alpha) / a0
    out = []
    x1 = x2 = y1 = y2 = 0.0
    for x in samples:
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def clap(rnd, person):
    """One clap: a sharp attack of noise that dies away within ~40 ms."""
    decay = person.decay * rnd.uniform(0.8, 1.25)
    length = int(RATE * min(0.045, decay * 6.0))
    attack = max(1, int(RATE * 0.0006))
    burst = []
    for i in range(length):
        env = math.exp(-i / (RATE * decay))
        if i < attack:
            env *= i / attack
        burst.append(rnd.uniform(-1.0, 1.0) * env)
    centre = person.centre * rnd.uniform(0.9, 1.1)
    # Two passes of the filter give the hollow "pock" of cupped hands.
    return bandpass(bandpass(burst, centre, person.q), centre, person.q * 0.7)


def crowd(rnd):
    n = int(RATE * SECONDS)
    left = [0.0] * n
    right = [0.0] * n
    for person in (Person(rnd) for _ in range(PEOPLE)):
        gain_l = person.level * math.sqrt(0.5 * (1.0 - person.pan))
        gain_r = person.level * math.sqrt(0.5 * (1.0 + person.pan))
        t = person.start
        while t < person.stop:
            # Claps grow softer as a person is about to stop.
            tail = min(1.0, (person.stop - t) / 0.8)
            loud = rnd.uniform(0.7, 1.0) * (0.35 + 0.65 * tail)
            at = int(t * RATE)
            for i, s in enumerate(clap(rnd, person)):
                if at + i >= n:
                    break
                left[at + i] += s * loud * gain_l
                right[at + i] += s * loud * gain_r
            t += person.interval * (1.0 + rnd.uniform(-person.jitter, person.jitter))
    return left, right


def room(channel, other):
    """A few early reflections, crossed between the channels for width."""
    taps = [(0.013, 0.32, False), (0.021, 0.26, True), (0.034, 0.2, False),
            (0.047, 0.15, True), (0.069, 0.1, False), (0.091, 0.07, True)]
    out = list(channel)
    for delay, gain, cross in taps:
        d = int(delay * RATE)
        src = other if cross else channel
        for i in range(d, len(out)):
            out[i] += src[i - d] * gain
    return out


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: applaus.py OUT.wav")
    rnd = random.Random(SEED)
    left, right = crowd(rnd)
    left, right = room(left, right), room(right, left)

    n = len(left)
    fade_in = int(0.05 * RATE)
    fade_out = int(0.6 * RATE)
    peak = max(max(abs(s) for s in left), max(abs(s) for s in right))
    scale = 10 ** (-3.0 / 20.0) / peak  # peak at -3 dBFS
    frames = bytearray()
    for i in range(n):
        env = 1.0
        if i < fade_in:
            env = i / fade_in
        elif i > n - fade_out:
            env = ((n - i) / fade_out) ** 2
        for s in (left[i], right[i]):
            v = int(round(s * scale * env * 32767.0))
            frames += struct.pack("<h", max(-32768, min(32767, v)))

    with wave.open(sys.argv[1], "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(bytes(frames))


if __name__ == "__main__":
    main()
