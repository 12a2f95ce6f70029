#!/usr/bin/env python3
"""Writes the demo's click sound: a short, soft two-tone blip, as 16-bit mono WAV."""
import math
import struct
import sys
import wave

RATE = 22050


def blip(seconds=0.12):
    samples = []
    count = int(RATE * seconds)
    for i in range(count):
        t = i / RATE
        # A rising pair of sines with a quick attack and an exponential tail: a friendly "pop".
        envelope = min(1.0, t / 0.004) * math.exp(-t * 28.0)
        tone = 0.6 * math.sin(2 * math.pi * 880 * t) + 0.4 * math.sin(2 * math.pi * 1320 * t * (1 + t))
        samples.append(int(max(-1.0, min(1.0, tone * envelope)) * 0.7 * 32767))
    return samples


def main(path):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in blip()))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/sounds/demo_click.wav")
