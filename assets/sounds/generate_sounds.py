#!/usr/bin/python3
"""Synthesizes the suite's default alarm sounds as 16-bit mono PCM WAV files.

Usage: generate_sounds.py OUTPUT_FOLDER

Each sound is built from sine partials, envelopes and a little seeded noise, so the
files are the same on every build. Each lasts one to three seconds: the alarms ask for
their sound again and again, and a new request lets a sounding file finish.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(i, count, attack, release):
    """Linear fade in and out, in samples, so no sound starts or ends with a click."""
    gain = 1.0
    if i < attack:
        gain = i / attack
    if count - i < release:
        gain = min(gain, (count - i) / release)
    return gain


def tone(partials, seconds, decay=0.0, attack=0.005, release=0.02):
    """Sum of (frequency, amplitude) partials with an exponential decay (1/s)."""
    count = int(seconds * RATE)
    out = []
    for i in range(count):
        t = i / RATE
        value = sum(a * math.sin(TAU * f * t) for f, a in partials)
        out.append(value * math.exp(-decay * t) *
                   envelope(i, count, attack * RATE, release * RATE))
    return out


def mix(*layers):
    length = max(len(layer) for layer in layers)
    out = [0.0] * length
    for layer in layers:
        for i, value in enumerate(layer):
            out[i] += value
    return out


def at(seconds, samples, length):
    """Places samples at an offset inside silence of the given length (seconds)."""
    out = silence(length)
    start = int(seconds * RATE)
    for i, value in enumerate(samples):
        if start + i < len(out):
            out[start + i] += value
    return out


def bell_partials(fundamental, ratios_and_amplitudes):
    return [(fundamental * r, a) for r, a in ratios_and_amplitudes]


def ring1():
    """A telephone ring: a trilling pair of tones, twice."""
    def burst(seconds):
        count = int(seconds * RATE)
        out = []
        for i in range(count):
            t = i / RATE
            high = (int(t * 40) % 2) == 0  # the bell clapper flips 40 times a second
            f = 1300 if high else 1600
            out.append(0.8 * math.sin(TAU * f * t) * envelope(i, count, 40, 300))
        return out
    return burst(0.45) + silence(0.15) + burst(0.45) + silence(0.45)


def ring2():
    """A digital alarm: two groups of four quick beeps."""
    beep = tone([(2048, 0.7), (4096, 0.1)], 0.07, attack=0.002, release=0.005)
    group = []
    for _ in range(4):
        group += beep + silence(0.05)
    return group + silence(0.2) + group + silence(0.3)


def time_is_up():
    """時間ですよ: a bright rising chime, do-mi-so-do, and a final chord."""
    notes = [523.25, 659.25, 783.99, 1046.5]
    layers = []
    for n, f in enumerate(notes):
        note = tone(bell_partials(f, [(1, 0.6), (2, 0.2), (3, 0.08)]), 0.9, decay=4.0)
        layers.append(at(n * 0.16, note, 2.0))
    chord = tone([(f, 0.25) for f in notes[1:]] + [(notes[3] * 2, 0.06)], 1.2, decay=2.8)
    layers.append(at(0.72, chord, 2.0))
    return mix(*layers)


def electric_bell():
    """ﾍﾞﾙ: an electric school bell, a metal dome struck about 28 times a second."""
    seconds = 1.6
    count = int(seconds * RATE)
    partials = bell_partials(880, [(1, 0.5), (2.76, 0.25), (5.40, 0.12), (8.93, 0.05)])
    out = []
    strike_period = 1 / 28
    for i in range(count):
        t = i / RATE
        since_strike = t % strike_period
        ring = 0.55 + 0.45 * math.exp(-since_strike * 60)
        value = sum(a * math.sin(TAU * f * t) for f, a in partials)
        out.append(value * ring * envelope(i, count, 30, RATE * 0.08))
    return out + silence(0.3)


def siren():
    """ｻｲﾚﾝ: a wailing siren sweeping up and down twice."""
    seconds = 2.4
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        sweep = 0.5 - 0.5 * math.cos(TAU * t / 1.2)  # 0 → 1 → 0 every 1.2 s
        f = 650 + 600 * sweep
        phase += TAU * f / RATE
        value = 0.7 * math.sin(phase) + 0.15 * math.sin(2 * phase) + 0.07 * math.sin(3 * phase)
        out.append(value * envelope(i, count, RATE * 0.05, RATE * 0.1))
    return out


def temple_bell():
    """鐘: a large bell, low inharmonic partials with a slow beat and a long decay."""
    base = 196.0
    partials = [(0.5, 0.35, 0.9), (1.0, 0.5, 1.3), (1.183, 0.3, 1.8), (1.506, 0.25, 2.3),
                (2.0, 0.2, 2.6), (2.514, 0.12, 3.4), (3.011, 0.08, 4.2)]
    seconds = 3.0
    count = int(seconds * RATE)
    out = []
    for i in range(count):
        t = i / RATE
        value = 0.0
        for ratio, amplitude, decay in partials:
            beat = 1 + 0.25 * math.sin(TAU * 1.7 * t) if ratio == 1.0 else 1.0
            value += amplitude * beat * math.exp(-decay * t) * math.sin(TAU * base * ratio * t)
        out.append(value * envelope(i, count, 20, RATE * 0.3))
    return out


def space():
    """宇宙: a floating, warbling sound with a slow sweep and echoes."""
    seconds = 1.8
    count = int(seconds * RATE)
    dry = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = 300 + 500 * (t / seconds) + 120 * math.sin(TAU * 6 * t)
        phase += TAU * f / RATE
        modulator = math.sin(0.5 * phase)  # an octave below: a hollow, floating timbre
        value = 0.6 * math.sin(phase + 0.8 * modulator)
        dry.append(value * envelope(i, count, RATE * 0.15, RATE * 0.4))
    echoes = [at(d, [v * g for v in dry], seconds + 0.9) for d, g in ((0, 1), (0.28, 0.45),
                                                                      (0.56, 0.2))]
    return mix(*echoes)


def steam_whistle():
    """汽笛: a steam whistle, a breathy three-note chord that swells and fades."""
    rng = random.Random(7)
    seconds = 2.2
    count = int(seconds * RATE)
    chord = [(311.1, 0.35), (370.0, 0.3), (466.2, 0.25), (622.2, 0.08)]
    out = []
    noise = 0.0
    for i in range(count):
        t = i / RATE
        noise = 0.9 * noise + 0.1 * (rng.random() * 2 - 1)  # softened hiss of steam
        pitch_bend = 1 - 0.03 * math.exp(-t * 6)  # the pitch settles as the steam builds
        value = sum(a * math.sin(TAU * f * pitch_bend * t) for f, a in chord)
        out.append((value + 0.6 * noise) * envelope(i, count, RATE * 0.25, RATE * 0.5))
    return out + silence(0.2)


def alarm_clock():
    """RING.WAV: a mechanical alarm clock, the hammer rattling between two bells."""
    seconds = 1.2
    count = int(seconds * RATE)
    partials = bell_partials(2300, [(1, 0.5), (1.48, 0.25), (2.9, 0.1)])
    out = []
    period = 1 / 16
    for i in range(count):
        t = i / RATE
        since = t % period
        strike = math.exp(-since * 45)
        which = (int(t / period) % 2) * 0.08  # the two bells differ a little
        value = sum(a * math.sin(TAU * f * (1 + which) * t) for f, a in partials)
        out.append(value * strike * envelope(i, count, 20, RATE * 0.05))
    return out + silence(0.25)


def chime():
    """1min07A.WAV: a gentle four-note chime, as at the end of a lesson."""
    notes = [659.25, 523.25, 587.33, 392.0]
    layers = []
    for n, f in enumerate(notes):
        note = tone(bell_partials(f, [(1, 0.55), (2, 0.15), (2.76, 0.06)]), 1.3, decay=2.2)
        layers.append(at(n * 0.45, note, 3.0))
    return mix(*layers)


SOUNDS = {
    "RING1.WAV": ring1,
    "RING2.WAV": ring2,
    "時間ですよ.WAV": time_is_up,
    "ﾍﾞﾙ.WAV": electric_bell,
    "ｻｲﾚﾝ.WAV": siren,
    "鐘.WAV": temple_bell,
    "宇宙.WAV": space,
    "汽笛.WAV": steam_whistle,
    "RING.WAV": alarm_clock,
    "1min07A.WAV": chime,
}


def write_wav(path, samples):
    peak = max(abs(v) for v in samples) or 1.0
    scale = 0.8 * 32767 / peak  # a little headroom
    frames = b"".join(struct.pack("<h", int(round(v * scale))) for v in samples)
    temporary = path + ".tmp"
    with wave.open(temporary, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    os.replace(temporary, path)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: generate_sounds.py OUTPUT_FOLDER")
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, make in SOUNDS.items():
        write_wav(os.path.join(folder, name), make())


if __name__ == "__main__":
    main()
