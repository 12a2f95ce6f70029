#!/usr/bin/env python3
"""Synthesises every sound of the game and writes them as small OGG Vorbis files.

Each sound is built here from oscillators, envelopes, filtered noise and a small reverb, with
the Python standard library only, and comes out the same on every run. The names are the
game's sound names (AudioClipPath); "bgm" is the looping background track.

Encoding needs `oggenc` from Debian's vorbis-tools package (apt-get install vorbis-tools);
`sox` (package sox) serves when oggenc is missing. Neither the game nor ./check needs them,
only regenerating the sounds does.

    tools/make_sounds.py                 # every sound into content/sounds/
    tools/make_sounds.py get_coin bgm    # only these
    tools/make_sounds.py --wav DIR       # also keep the WAV files in DIR, for listening
"""
import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave
import zlib

RATE = 32000      # samples per second; mono
QUALITY = 3       # Vorbis quality, 0..10
TAU = 2.0 * math.pi


def midi(note):
    """Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix(dst, src, at=0.0, gain=1.0, wrap=False):
    """Adds `src` into `dst` from `at` seconds on; with `wrap`, what runs past the end goes
    round to the start (for seamless loops), otherwise `dst` grows to hold it."""
    start = int(round(at * RATE))
    if not wrap and start + len(src) > len(dst):
        dst.extend([0.0] * (start + len(src) - len(dst)))
    n = len(dst)
    for i, s in enumerate(src):
        dst[(start + i) % n] += s * gain


def envelope(t, attack, decay_rate, length=None, release=0.01):
    """A quick linear attack, an exponential decay, and a short fade at `length`."""
    a = t / attack if t < attack else 1.0
    d = math.exp(-decay_rate * max(0.0, t - attack))
    r = 1.0
    if length is not None:
        r = max(0.0, min(1.0, (length - t) / release))
    return a * d * r


def adsr(t, length, attack, release, sustain_curve=0.0):
    """Attack, a sustain that sags by `sustain_curve` per second, and a release at the end."""
    if t < attack:
        a = t / attack
    else:
        a = math.exp(-sustain_curve * (t - attack))
    if t > length - release:
        a *= max(0.0, (length - t) / release)
    return a


def lowpass(samples, cutoff):
    """One-pole low-pass; `cutoff` in Hz, a number or a function of time."""
    out = []
    y = 0.0
    fixed = not callable(cutoff)
    a = 1.0 - math.exp(-TAU * cutoff / RATE) if fixed else 0.0
    for i, x in enumerate(samples):
        if not fixed:
            a = 1.0 - math.exp(-TAU * cutoff(i / RATE) / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(samples, cutoff):
    low = lowpass(samples, cutoff)
    return [x - l for x, l in zip(samples, low)]


def bandpass(samples, centre, q=2.0):
    """State-variable band-pass; `centre` in Hz, a number or a function of time."""
    out = []
    low = band = 0.0
    damp = 1.0 / q
    for i, x in enumerate(samples):
        fc = centre(i / RATE) if callable(centre) else centre
        f = 2.0 * math.sin(math.pi * min(fc, RATE / 6.0) / RATE)
        high = x - low - damp * band
        band += f * high
        low += f * band
        out.append(band)
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(int(round(seconds * RATE)))]


def burst(samples, attack, decay_rate):
    """Shapes a (noise) sound into a hit that dies away and fades to nothing by its end."""
    length = len(samples) / RATE
    release = min(0.02, length / 3.0)
    return [s * envelope(i / RATE, attack, decay_rate, length, release) for i, s in enumerate(samples)]


def tone(seconds, freq, env, partials=((1.0, 1.0),), vibrato=(0.0, 0.0), phase=0.0):
    """A sum of partials (ratio, amplitude) on a frequency that may glide (`freq` a function of
    time) and wobble (`vibrato` = (rate Hz, depth in semitones)), shaped by env(t)."""
    out = []
    ph = phase
    rate, depth = vibrato
    glide = callable(freq)
    for i in range(int(round(seconds * RATE))):
        t = i / RATE
        f = freq(t) if glide else freq
        if depth:
            f *= 2.0 ** (depth * math.sin(TAU * rate * t) / 12.0)
        ph += TAU * f / RATE
        s = 0.0
        for ratio, amp in partials:
            s += amp * math.sin(ph * ratio)
        out.append(s * env(t))
    return out


def fm_bell(seconds, freq, ratio=3.5, index=2.0, decay=3.0, index_decay=5.0, attack=0.002):
    """A struck bell or glass: a sine whose phase is modulated at `ratio` × its frequency, the
    modulation fading faster than the tone so the strike is bright and the tail pure."""
    out = []
    for i in range(int(round(seconds * RATE))):
        t = i / RATE
        mod = index * math.exp(-index_decay * t) * math.sin(TAU * freq * ratio * t)
        out.append(math.sin(TAU * freq * t + mod) * envelope(t, attack, decay, seconds, 0.03))
    return out


def marimba(seconds, freq, decay=6.0):
    """A mallet on wood: the fundamental plus the short-lived fourth and tenth partials."""
    def env(t):
        return envelope(t, 0.002, decay, seconds, 0.02)
    body = tone(seconds, freq, env, ((1.0, 1.0),))
    bright = tone(seconds, freq, lambda t: envelope(t, 0.001, decay * 4.0, seconds, 0.02),
                  ((3.93, 0.35), (9.5, 0.08)))
    return [a + b for a, b in zip(body, bright)]


def brass(seconds, freq, attack=0.03, release=0.08, vibrato=(5.5, 0.08)):
    """A soft brass voice: harmonics that brighten as the note swells."""
    out = []
    ph = 0.0
    rate, depth = vibrato
    for i in range(int(round(seconds * RATE))):
        t = i / RATE
        level = adsr(t, seconds, attack, release, 0.6)
        vib = depth * min(1.0, t / 0.25) * math.sin(TAU * rate * t)
        ph += TAU * freq * 2.0 ** (vib / 12.0) / RATE
        s = 0.0
        for k in range(1, 9):
            s += (level ** (0.5 + 0.35 * k)) * math.sin(ph * k) / k
        out.append(s * level)
    return out


def pad(seconds, freq, attack=0.6, release=1.0, detune=0.08):
    """A soft chord voice: three slightly detuned sines with a touch of the octave."""
    out = []
    cents = (-detune, 0.0, detune)
    phases = [0.0, 1.3, 2.6]
    for i in range(int(round(seconds * RATE))):
        t = i / RATE
        level = adsr(t, seconds, attack, release)
        s = 0.0
        for k, c in enumerate(cents):
            phases[k] += TAU * freq * 2.0 ** (c / 12.0) / RATE
            s += math.sin(phases[k]) + 0.12 * math.sin(2.0 * phases[k])
        out.append(s * level / 3.0)
    return out


def kick(seconds=0.35, high=140.0, low=48.0, drop=30.0, decay=9.0):
    """A soft bass drum: a sine that falls quickly in pitch."""
    return tone(seconds, lambda t: low + (high - low) * math.exp(-drop * t),
                lambda t: envelope(t, 0.002, decay, seconds, 0.05))


def reverb(samples, mix_level=0.25, room=0.8, damping=0.35, loop=False):
    """A small Schroeder reverb (four damped combs, two all-passes). With `loop` the sound is
    treated as endless, so the tail of its end rings into its start."""
    scale = RATE / 44100.0
    comb_delays = [int(d * scale) for d in (1116, 1277, 1422, 1557)]
    allpass_delays = [int(d * scale) for d in (556, 341)]
    source = samples + samples if loop else samples + [0.0] * int(RATE * 1.2)
    wet = [0.0] * len(source)
    for delay in comb_delays:
        buf = [0.0] * delay
        store = 0.0
        pos = 0
        for i, x in enumerate(source):
            y = buf[pos]
            store = y * (1.0 - damping) + store * damping
            buf[pos] = x + store * room
            pos = (pos + 1) % delay
            wet[i] += y
    for delay in allpass_delays:
        buf = [0.0] * delay
        pos = 0
        for i, x in enumerate(wet):
            b = buf[pos]
            buf[pos] = x + b * 0.5
            wet[i] = b - x
            pos = (pos + 1) % delay
    gain = mix_level / len(comb_delays)
    if loop:
        n = len(samples)
        return [samples[i] + wet[n + i] * gain for i in range(n)]
    dry = samples + [0.0] * (len(source) - len(samples))
    out = [d + w * gain for d, w in zip(dry, wet)]
    return trim_tail(out)


def trim_tail(samples, threshold=0.0005):
    end = len(samples)
    while end > 0 and abs(samples[end - 1]) < threshold:
        end -= 1
    out = samples[:end]
    fade = min(len(out), int(0.02 * RATE))
    for i in range(fade):
        out[len(out) - fade + i] *= 1.0 - (i + 1) / fade
    return out


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def soft_clip(samples):
    return [math.tanh(s) for s in samples]


# The sound effects. Each returns its samples at full scale; the peak level is set at the end.

def click_btn(rng):
    """A soft, round UI tick: a short falling blip over a tiny wooden knock."""
    n = 0.09
    blip = tone(n, lambda t: 1100.0 + 700.0 * math.exp(-t * 220.0),
                lambda t: envelope(t, 0.001, 70.0, n, 0.01))
    knock = tone(n, 420.0, lambda t: envelope(t, 0.001, 55.0, n, 0.01))
    tick = lowpass(noise(0.004, rng), 4000.0)
    tick = burst(tick, 0.0005, 600.0)
    out = silence(n)
    mix(out, blip, 0.0, 0.8)
    mix(out, knock, 0.0, 0.5)
    mix(out, tick, 0.0, 0.3)
    return out


def upgrade_btn(rng):
    """A bright rising chime: C6 E6 G6 C7 struck on glassy bells."""
    out = silence(0.9)
    for k, note in enumerate((84, 88, 91, 96)):
        bell = fm_bell(0.7, midi(note), ratio=2.0, index=1.4, decay=4.5, index_decay=9.0)
        mix(out, bell, 0.055 * k, 0.55 + 0.1 * k)
    sparkle = fm_bell(0.5, midi(103), ratio=3.0, index=0.8, decay=7.0)
    mix(out, sparkle, 0.2, 0.18)
    return reverb(out, 0.22, room=0.72)


def select_skin(rng):
    """A quick, friendly "bling": two plucked notes up a fifth with a glassy sparkle."""
    out = silence(0.55)
    mix(out, marimba(0.4, midi(79), decay=7.0), 0.0, 0.7)
    mix(out, marimba(0.45, midi(86), decay=6.0), 0.07, 0.8)
    mix(out, fm_bell(0.4, midi(98), ratio=2.0, index=1.0, decay=8.0), 0.08, 0.25)
    return reverb(out, 0.18, room=0.6)


def get_coin(rng):
    """The classic coin: a short B5 jumping to a ringing E6."""
    def voice(length, freq):
        return tone(length, freq, lambda t: envelope(t, 0.002, 9.0, length, 0.02),
                    ((1.0, 1.0), (2.0, 0.18), (3.0, 0.12), (5.04, 0.05)))
    out = silence(0.45)
    mix(out, voice(0.075, midi(83)), 0.0, 0.7)
    mix(out, voice(0.38, midi(88)), 0.07, 0.8)
    mix(out, fm_bell(0.3, midi(100), ratio=2.0, index=0.6, decay=12.0), 0.07, 0.12)
    return reverb(out, 0.12, room=0.5)


def pop_show(rng):
    """A window opening: a soft rising whoosh that ends in a little pop."""
    length = 0.34
    air = bandpass(noise(0.22, rng), lambda t: 500.0 + 2600.0 * (t / 0.22) ** 1.5, q=1.6)
    air = [s * math.sin(math.pi * min(1.0, i / (0.22 * RATE))) ** 2 for i, s in enumerate(air)]
    pop = tone(0.14, lambda t: 520.0 + 520.0 * min(1.0, t / 0.03),
               lambda t: envelope(t, 0.002, 32.0, 0.14, 0.02), ((1.0, 1.0), (2.0, 0.15)))
    out = silence(length)
    mix(out, air, 0.0, 0.9)
    mix(out, pop, 0.17, 0.6)
    return out


def game_attack(rng):
    """Two groups colliding: a punchy low thump with a short dusty crunch on top."""
    length = 0.34
    thump = kick(length, high=170.0, low=55.0, drop=28.0, decay=13.0)
    crunch = lowpass(noise(0.16, rng), lambda t: 3200.0 * math.exp(-t * 14.0) + 400.0)
    crunch = burst(crunch, 0.001, 26.0)
    clack = bandpass(noise(0.03, rng), 1900.0, q=3.0)
    clack = burst(clack, 0.0005, 90.0)
    out = silence(length)
    mix(out, thump, 0.0, 1.0)
    mix(out, crunch, 0.0, 0.7)
    mix(out, clack, 0.0, 0.9)
    return soft_clip([s * 1.4 for s in out])


def game_combine(rng):
    """Two groups merging: two soft tones gliding together into one warm note."""
    length = 0.42

    def glide(start):
        return lambda t: midi(72) * 2.0 ** ((start * math.exp(-t * 14.0)) / 12.0)

    def env(t):
        return adsr(t, length, 0.02, 0.2, 3.0)
    out = silence(length)
    mix(out, tone(length, glide(-5.0), env, ((1.0, 1.0), (2.0, 0.2))), 0.0, 0.5)
    mix(out, tone(length, glide(4.0), env, ((1.0, 1.0), (2.0, 0.2))), 0.0, 0.5)
    mix(out, marimba(0.3, midi(84), decay=9.0), 0.12, 0.35)
    return reverb(out, 0.15, room=0.55)


def game_gain(rng):
    """A cell taken: a warm mallet G4 up to C5, with a gentle thud, like planting a flag."""
    out = silence(0.55)
    mix(out, kick(0.2, high=200.0, low=90.0, decay=16.0), 0.0, 0.35)
    mix(out, marimba(0.35, midi(67)), 0.0, 0.7)
    mix(out, marimba(0.45, midi(72)), 0.085, 0.85)
    mix(out, marimba(0.4, midi(79), decay=8.0), 0.085, 0.25)
    return reverb(out, 0.15, room=0.55)


def game_lose(rng):
    """A cell lost: a muted two-note fall, E flat to C, that sags a little at the end."""
    out = silence(0.6)

    def voice(length, note, sag):
        return tone(length, lambda t: midi(note) * 2.0 ** (-sag * max(0.0, t - 0.12) / 12.0),
                    lambda t: adsr(t, length, 0.01, 0.12, 4.0), ((1.0, 1.0), (2.0, 0.25), (3.0, 0.1)))
    mix(out, voice(0.18, 63, 0.0), 0.0, 0.6)
    mix(out, voice(0.42, 60, 1.2), 0.15, 0.7)
    return reverb(lowpass(out, 1800.0), 0.15, room=0.55)


def game_evolve(rng):
    """Growth bonus: a shimmering rise two octaves up that blooms into a bright major chord."""
    out = silence(1.1)
    rise = tone(0.6, lambda t: midi(60) * 4.0 ** ((t / 0.6) ** 1.4),
                lambda t: adsr(t, 0.6, 0.05, 0.08) * (0.4 + 0.6 * t / 0.6),
                ((1.0, 1.0), (2.0, 0.3), (3.0, 0.15)), vibrato=(9.0, 0.25))
    mix(out, rise, 0.0, 0.45)
    for k, note in enumerate((72, 76, 79, 84)):
        mix(out, marimba(0.25, midi(note), decay=10.0), 0.1 * k + 0.05, 0.28)
    for note in (84, 88, 91):
        mix(out, fm_bell(0.5, midi(note), ratio=2.0, index=1.2, decay=5.0), 0.58, 0.33)
    return reverb(out, 0.28, room=0.75)


def game_boost(rng):
    """Boost bonus: a fast rising whoosh with an eager, revving tone under it."""
    length = 0.7
    air = bandpass(noise(0.5, rng), lambda t: 300.0 * 18.0 ** (t / 0.5), q=2.2)
    air = [s * math.sin(math.pi * i / len(air)) for i, s in enumerate(air)]
    rev = tone(0.5, lambda t: 196.0 * 4.0 ** (t / 0.5),
               lambda t: adsr(t, 0.5, 0.04, 0.1),
               ((1.0, 1.0), (3.0, 0.3), (5.0, 0.12)), vibrato=(16.0, 0.35))
    rev = lowpass(rev, 2500.0)
    out = silence(length)
    mix(out, air, 0.0, 0.9)
    mix(out, rev, 0.0, 0.45)
    mix(out, fm_bell(0.3, midi(91), ratio=2.0, index=1.0, decay=9.0), 0.45, 0.3)
    mix(out, fm_bell(0.25, midi(96), ratio=2.0, index=1.0, decay=10.0), 0.5, 0.25)
    return reverb(out, 0.15, room=0.6)


def game_freeze(rng):
    """Freeze bonus: a crackle of frost and a cluster of cold, glassy chimes."""
    length = 1.2
    frost = highpass(noise(0.6, rng), 5000.0)
    frost = burst([s * (0.6 + 0.4 * rng.random()) for s in frost], 0.01, 5.5)
    crack = bandpass(noise(0.02, rng), 3800.0, q=4.0)
    crack = burst(crack, 0.0005, 150.0)
    out = silence(length)
    mix(out, frost, 0.0, 0.35)
    mix(out, crack, 0.0, 0.5)
    notes = (88, 95, 90, 100, 93, 97)
    for k, note in enumerate(notes):
        when = 0.02 + 0.07 * k + rng.uniform(0.0, 0.02)
        mix(out, fm_bell(0.9, midi(note), ratio=3.53, index=1.1, decay=4.0, index_decay=12.0), when, 0.32)
    return reverb(out, 0.38, room=0.82, damping=0.2)


def game_poison(rng):
    """Poison bonus: a murky, wobbling low tone with bubbles rising through it."""
    length = 0.95
    murk = tone(length, 110.0, lambda t: adsr(t, length, 0.08, 0.3) * (0.7 + 0.3 * math.sin(TAU * 7.0 * t)),
                ((1.0, 1.0), (1.06, 0.8), (2.0, 0.3)))
    murk = lowpass(murk, 600.0)
    out = silence(length)
    mix(out, murk, 0.0, 0.45)
    for k in range(8):
        when = 0.04 + k * 0.09 + rng.uniform(-0.02, 0.02)
        base = rng.uniform(320.0, 620.0)
        bubble = tone(0.07, lambda t, b=base: b * (1.0 + 9.0 * t),
                      lambda t: envelope(t, 0.005, 40.0, 0.07, 0.015))
        mix(out, bubble, when, rng.uniform(0.35, 0.55))
    return reverb(out, 0.18, room=0.6)


def level_win(rng):
    """The win fanfare: a brass call up the C major chord, a held chord, drums and sparkles."""
    out = silence(2.4)
    call = ((67, 0.00, 0.13), (72, 0.15, 0.13), (76, 0.30, 0.13), (79, 0.45, 0.32),
            (76, 0.80, 0.12), (79, 0.94, 1.15))
    for note, when, length in call:
        mix(out, brass(length, midi(note)), when, 0.5)
    for note in (48, 55, 60, 64):
        mix(out, brass(1.15, midi(note), attack=0.06, release=0.35, vibrato=(5.0, 0.04)), 0.94, 0.22)
    mix(out, kick(0.5, high=120.0, low=60.0, decay=6.0), 0.0, 0.5)
    mix(out, kick(0.5, high=120.0, low=60.0, decay=6.0), 0.45, 0.4)
    mix(out, kick(0.7, high=110.0, low=50.0, decay=4.0), 0.94, 0.6)
    for k, note in enumerate((96, 100, 103, 108)):
        mix(out, fm_bell(0.6, midi(note), ratio=2.0, index=0.9, decay=5.0), 1.0 + 0.08 * k, 0.12)
    return reverb(out, 0.3, room=0.78)


def level_lose(rng):
    """The lose motif: a soft, unhurried fall (G, E flat, D, C) over a quiet minor chord."""
    out = silence(2.1)

    def voice(length, note):
        return tone(length, midi(note), lambda t: adsr(t, length, 0.03, 0.25, 1.2),
                    ((1.0, 1.0), (2.0, 0.2), (3.0, 0.06)), vibrato=(4.5, 0.06))
    for note, when, length in ((67, 0.0, 0.32), (63, 0.3, 0.32), (62, 0.6, 0.32), (60, 0.9, 1.1)):
        mix(out, voice(length, note), when, 0.5)
    for note in (48, 55, 63):
        mix(out, pad(1.3, midi(note), attack=0.4, release=0.7), 0.75, 0.2)
    return reverb(lowpass(out, 2200.0), 0.28, room=0.75)


# The background music: 12 bars of 4/4 at 90 beats a minute (32 s), looped without a seam.

BPM = 90.0
BEAT = 60.0 / BPM
BAR = 4.0 * BEAT
# (root, chord notes) per bar, in C major: I vi IV V | I iii IV V | vi IV ii V(sus).
PROGRESSION = (
    (48, (60, 64, 67, 71)), (45, (57, 60, 64, 67)), (41, (57, 60, 64, 65)), (43, (59, 62, 67)),
    (48, (60, 64, 67, 71)), (40, (59, 64, 67)), (41, (57, 60, 64, 65)), (43, (59, 62, 65, 67)),
    (45, (57, 60, 64, 67)), (41, (57, 60, 65, 69)), (38, (57, 60, 62, 65)), (43, (60, 62, 67)),
)
# The melody as (bar, beat, length in beats, note); gentle steps on the major pentatonic.
MELODY = (
    (0, 0.0, 1.5, 76), (0, 1.5, 0.5, 74), (0, 2.0, 2.0, 72),
    (1, 0.0, 1.0, 72), (1, 1.0, 1.0, 74), (1, 2.0, 2.0, 76),
    (2, 0.0, 1.5, 77), (2, 1.5, 0.5, 76), (2, 2.0, 1.0, 74), (2, 3.0, 1.0, 72),
    (3, 0.0, 3.0, 74), (3, 3.0, 1.0, 67),
    (4, 0.0, 1.5, 76), (4, 1.5, 0.5, 79), (4, 2.0, 2.0, 81),
    (5, 0.0, 1.0, 79), (5, 1.0, 1.0, 76), (5, 2.0, 2.0, 74),
    (6, 0.0, 1.5, 72), (6, 1.5, 0.5, 74), (6, 2.0, 2.0, 76),
    (7, 0.0, 2.0, 74), (7, 2.0, 1.0, 71), (7, 3.0, 1.0, 74),
    (8, 0.0, 1.5, 72), (8, 1.5, 0.5, 76), (8, 2.0, 2.0, 79),
    (9, 0.0, 1.0, 81), (9, 1.0, 1.0, 79), (9, 2.0, 2.0, 77),
    (10, 0.0, 1.5, 76), (10, 1.5, 0.5, 74), (10, 2.0, 2.0, 72),
    (11, 0.0, 2.0, 74), (11, 2.0, 2.0, 67),
)


def bgm(rng):
    """A calm loop: soft chord pads, a plucked bass, a mallet melody with a bell doubling an
    octave up, and quiet kick, brush and shaker. Every tail wraps round to the start."""
    length = BAR * len(PROGRESSION)
    chords = silence(length)
    bass = silence(length)
    lead = silence(length)
    drums = silence(length)
    for bar, (root, notes) in enumerate(PROGRESSION):
        start = bar * BAR
        for note in notes:
            mix(chords, pad(BAR + 0.6, midi(note), attack=0.5, release=0.9), start, 0.13, wrap=True)
        for beat, beats, octave in ((0.0, 1.5, 0), (1.5, 0.5, 12), (2.0, 2.0, 0)):
            voice = tone(beats * BEAT, midi(root + octave),
                         lambda t, n=beats * BEAT: adsr(t, n, 0.01, 0.1, 1.5),
                         ((1.0, 1.0), (2.0, 0.35), (3.0, 0.12)))
            # The upper partials let a phone's small speaker carry the bass line.
            mix(bass, voice, start + beat * BEAT, 0.26, wrap=True)
        for eighth in range(8):
            hat = highpass(noise(0.05, rng), 6000.0)
            hat = burst(hat, 0.001, 70.0)
            mix(drums, hat, start + eighth * BEAT / 2.0, 0.04 if eighth % 2 else 0.06, wrap=True)
        for beat in (0.0, 2.0):
            mix(drums, kick(0.3, high=110.0, low=50.0, decay=11.0), start + beat * BEAT, 0.22, wrap=True)
        for beat in (1.0, 3.0):
            brush = bandpass(noise(0.12, rng), 1800.0, q=0.9)
            brush = burst(brush, 0.004, 30.0)
            mix(drums, brush, start + beat * BEAT, 0.07, wrap=True)
    for bar, beat, beats, note in MELODY:
        when = bar * BAR + beat * BEAT
        mix(lead, marimba(beats * BEAT + 0.5, midi(note), decay=2.6), when, 0.3, wrap=True)
        mix(lead, fm_bell(beats * BEAT + 0.5, midi(note + 12), ratio=2.0, index=0.5, decay=3.5),
            when, 0.06, wrap=True)
    chords = lowpass(chords, 1400.0)
    music = [c + b + l + d for c, b, l, d in zip(chords, bass, lead, drums)]
    return reverb(music, 0.3, room=0.78, loop=True)


SOUNDS = {
    "bgm": (bgm, 0.55),
    "click_btn": (click_btn, 0.55),
    "upgrade_btn": (upgrade_btn, 0.7),
    "select_skin": (select_skin, 0.65),
    "game_attack": (game_attack, 0.6),
    "game_combine": (game_combine, 0.6),
    "game_gain": (game_gain, 0.7),
    "game_lose": (game_lose, 0.5),
    "game_evolve": (game_evolve, 0.7),
    "game_boost": (game_boost, 0.7),
    "game_freeze": (game_freeze, 0.7),
    "game_poison": (game_poison, 0.65),
    "level_win": (level_win, 0.8),
    "level_lose": (level_lose, 0.5),
    "get_coin": (get_coin, 0.6),
    "pop_show": (pop_show, 0.6),
}


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        frames = bytearray()
        for s in samples:
            frames += struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767)))
        out.writeframes(bytes(frames))


def encoder():
    if shutil.which("oggenc"):
        return lambda wav, ogg, serial: ["oggenc", "--quiet", "-q", str(QUALITY), "--serial", str(serial),
                                         "-o", ogg, wav]
    if shutil.which("sox"):
        return lambda wav, ogg, serial: ["sox", wav, "-C", str(QUALITY), ogg]
    sys.exit("make_sounds: needs oggenc (apt-get install vorbis-tools) or sox (apt-get install sox)")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("names", nargs="*", help="sounds to make (default: all)")
    parser.add_argument("--out", default=os.path.join(here, "..", "content", "sounds"), help="output folder")
    parser.add_argument("--wav", metavar="DIR", help="also keep the WAV files here")
    args = parser.parse_args()

    unknown = [n for n in args.names if n not in SOUNDS]
    if unknown:
        sys.exit("make_sounds: unknown sound(s): " + ", ".join(unknown) + "; known: " + ", ".join(SOUNDS))
    command = encoder()
    os.makedirs(args.out, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for name in SOUNDS:
            if args.names and name not in args.names:
                continue
            make, peak = SOUNDS[name]
            # Each sound has its own seed and stream serial, so a run gives the same files again
            # and changing one sound leaves the others as they were.
            samples = normalise(make(random.Random(name)), peak)
            wav = os.path.join(args.wav or scratch, name + ".wav")
            if args.wav:
                os.makedirs(args.wav, exist_ok=True)
            write_wav(wav, samples)
            ogg = os.path.join(args.out, name + ".ogg")
            serial = zlib.crc32(name.encode()) & 0x7FFFFFFF
            subprocess.run(command(wav, ogg, serial), check=True)
            print(f"{name}: {len(samples) / RATE:.2f} s, {os.path.getsize(ogg) / 1024:.1f} KB")


if __name__ == "__main__":
    main()
