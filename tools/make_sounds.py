#!/usr/bin/env python3
"""Makes the game's small sound files under content/sounds/ (22.05 kHz, mono, 16-bit).

Every cue is synthesised here so that the files can be remade and tuned; the
output is deterministic (fixed noise seeds), so running it again changes nothing.
The game reads how long each file plays from content/sound_clips.cpp; a content
test checks that table against the files, so a retuned length goes there too.

    python3 tools/make_sounds.py [OUTPUT_DIR]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def seconds(n):
    return int(n * RATE)


def noise(count, seed):
    rng = random.Random(seed)
    return [rng.uniform(-1.0, 1.0) for _ in range(count)]


def low_pass(samples, cutoff):
    """One-pole low-pass filter; `cutoff` in Hz."""
    k = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
    out, y = [], 0.0
    for x in samples:
        y += k * (x - y)
        out.append(y)
    return out


def high_pass(samples, cutoff):
    return [x - y for x, y in zip(samples, low_pass(samples, cutoff))]


def band(samples, low, high):
    return low_pass(high_pass(samples, low), high)


def tone(freq, length, decay, harmonics=((1, 1.0),), start_phase=0.0):
    """A struck tone: a few harmonics under an exponential decay."""
    out = []
    for i in range(seconds(length)):
        t = i / RATE
        value = sum(a * math.sin(2 * math.pi * freq * h * t + start_phase) for h, a in harmonics)
        out.append(value * math.exp(-t * decay))
    return out


def attack(samples, length):
    """Softens the first `length` seconds so a cue never starts with a click."""
    n = max(1, seconds(length))
    return [s * min(1.0, i / n) for i, s in enumerate(samples)]


def fade_out(samples, length):
    n = max(1, seconds(length))
    total = len(samples)
    return [s * min(1.0, (total - i) / n) for i, s in enumerate(samples)]


def mix(total, *layers):
    """Adds (offset_seconds, samples) layers into one buffer `total` seconds long."""
    out = [0.0] * seconds(total)
    for offset, samples in layers:
        start = seconds(offset)
        for i, s in enumerate(samples):
            if start + i < len(out):
                out[start + i] += s
    return out


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def seamless(samples, overlap):
    """Cross-fades the tail into the head so the sound loops without a seam."""
    n = seconds(overlap)
    body = samples[: len(samples) - n]
    tail = samples[len(samples) - n :]
    for i in range(n):
        w = i / n
        body[i] = body[i] * w + tail[i] * (1 - w)
    return body


BELL = ((1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05))


def click():
    body = tone(1900, 0.05, 90, ((1, 1.0), (2.7, 0.3)))
    tick = [s * math.exp(-i / 40) for i, s in enumerate(noise(seconds(0.01), 1))]
    return normalise(mix(0.06, (0, attack(body, 0.001)), (0, tick)), 0.7)


def step(index):
    # C5, E5, G5, C6: each step of a level rings a little higher than the last.
    freq = [523.25, 659.25, 783.99, 1046.5][index]
    body = tone(freq, 0.32, 9, BELL)
    return normalise(fade_out(attack(body, 0.004), 0.05), 0.75)


def level_finished():
    notes = [523.25, 659.25, 783.99, 1046.5, 1318.5]
    layers = [(i * 0.1, attack(tone(f, 0.5, 6, BELL), 0.004)) for i, f in enumerate(notes)]
    chord = [attack(tone(f, 0.4, 5, BELL), 0.01) for f in (523.25, 783.99, 1046.5)]
    layers += [(0.5, c) for c in chord]
    return normalise(fade_out(mix(0.9, *layers), 0.12), 0.8)


def piece_placed():
    out = []
    phase = 0.0
    for i in range(seconds(0.14)):
        t = i / RATE
        freq = 180 + 520 * math.exp(-t * 40)
        phase += 2 * math.pi * freq / RATE
        out.append(math.sin(phase) * math.exp(-t * 32))
    return normalise(attack(out, 0.002), 0.7)


def spray():
    hiss = high_pass(noise(seconds(0.75), 2), 2500)
    return normalise(seamless(hiss, 0.15), 0.45)


def brush():
    scrub = band(noise(seconds(0.6), 3), 900, 4000)
    strokes = 5 / 0.5  # five strokes in the half-second loop
    shaped = [s * (0.35 + 0.65 * abs(math.sin(math.pi * strokes * i / RATE))) for i, s in enumerate(scrub)]
    return normalise(seamless(shaped, 0.1), 0.5)


def air():
    breath = low_pass(high_pass(noise(seconds(0.8), 4), 150), 900)
    wobble = [s * (0.8 + 0.2 * math.sin(2 * math.pi * 3 * i / RATE)) for i, s in enumerate(breath)]
    return normalise(seamless(wobble, 0.2), 0.5)


def glue():
    out = []
    phase = 0.0
    wet = low_pass(noise(seconds(0.3), 5), 700)
    for i in range(seconds(0.3)):
        t = i / RATE
        freq = 140 + 90 * math.sin(2 * math.pi * 11 * t) - 120 * t
        phase += 2 * math.pi * freq / RATE
        env = math.sin(math.pi * min(1.0, t / 0.3)) ** 0.7
        out.append((0.7 * math.sin(phase) + 1.6 * wet[i]) * env)
    return normalise(out, 0.65)


def press():
    out = []
    phase = 0.0
    for i in range(seconds(0.3)):
        t = i / RATE
        freq = 45 + 70 * math.exp(-t * 25)
        phase += 2 * math.pi * freq / RATE
        out.append(math.sin(phase) * math.exp(-t * 14))
    thud = [s * math.exp(-i / 300) for i, s in enumerate(low_pass(noise(seconds(0.05), 6), 600))]
    return normalise(mix(0.3, (0, attack(out, 0.002)), (0, thud)), 0.85)


def cut():
    def blade(seed):
        burst = high_pass(noise(seconds(0.05), seed), 3000)
        ring = tone(3400, 0.05, 70)
        return [(b * 0.8 + r * 0.4) * math.exp(-i / 250) for i, (b, r) in enumerate(zip(burst, ring))]

    return normalise(mix(0.2, (0, blade(7)), (0.09, blade(8))), 0.7)


def wipe():
    length = 0.35
    swish = band(noise(seconds(length), 9), 600, 3500)
    out = []
    for i, s in enumerate(swish):
        t = i / RATE / length
        out.append(s * math.sin(math.pi * t) ** 2)
    return normalise(out, 0.55)


def unlock():
    notes = [1318.5, 1568.0, 2093.0, 2637.0]
    layers = [(i * 0.07, attack(tone(f, 0.4, 9, ((1, 1.0), (2, 0.2))), 0.003)) for i, f in enumerate(notes)]
    shimmer = [s * math.exp(-i / RATE * 5) for i, s in enumerate(high_pass(noise(seconds(0.5), 10), 5000))]
    layers.append((0.05, [s * 0.25 for s in shimmer]))
    return normalise(fade_out(mix(0.7, *layers), 0.1), 0.7)


SOUNDS = {
    "click": click,
    "step1": lambda: step(0),
    "step2": lambda: step(1),
    "step3": lambda: step(2),
    "step4": lambda: step(3),
    "level_finished": level_finished,
    "piece_placed": piece_placed,
    "spray": spray,
    "brush": brush,
    "air": air,
    "glue": glue,
    "press": press,
    "cut": cut,
    "wipe": wipe,
    "unlock": unlock,
}


def write(path, samples):
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(frames)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "sounds")
    os.makedirs(out_dir, exist_ok=True)
    for name, make in SOUNDS.items():
        path = os.path.join(out_dir, name + ".wav")
        write(path, make())
        print(f"{path}: {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    main()
