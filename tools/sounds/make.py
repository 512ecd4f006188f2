#!/usr/bin/python3
"""Synthesises every sound of the game into assets/sounds. The same script always gives the same files.

A sound is a list of samples, mixed from layers: a transient, a body and a tail. Times are in seconds, pitches in
hertz, and a `decay` is the time in which a layer falls to 1/e.
"""

import random
import struct
import wave
from math import exp, pi, sin, tan, tanh
from pathlib import Path

SOUNDS = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RATE = 44100
SILENCE = 10 ** (-48 / 20)


def times(decay):
    return [i / RATE for i in range(int(7 * decay * RATE))]


def glide(start, end, time):
    return lambda t: end + (start - end) * exp(-t / time)


def pitch_curve(pitch):
    return pitch if callable(pitch) else lambda t: pitch


def normalised(sound, peak=1):
    gain = peak / max(map(abs, sound))
    return [sample * gain for sample in sound]


def shaped(sound, decay, attack, level):
    return normalised([x * min(1, t / attack) * exp(-t / decay) for x, t in zip(sound, times(decay))], level)


def filtered(sound, kind, pitch, resonance=0.7):
    """A state-variable filter; `kind` is "low", "band" or "high"."""
    pitch, output = pitch_curve(pitch), ("low", "band", "high").index(kind)
    result, first, second = [], 0, 0
    for i, sample in enumerate(sound):
        g = tan(pi * pitch(i / RATE) / RATE)
        band = (first + g * (sample - second)) / (1 + g * (g + 1 / resonance))
        low = second + g * band
        first, second = 2 * band - first, 2 * low - second
        result.append((low, band, sample - band / resonance - low)[output])
    return result


def noise(kind, pitch, decay, level=1, resonance=0.7, attack=0.0005):
    return shaped(filtered([random.uniform(-1, 1) for _ in times(decay)], kind, pitch, resonance), decay, attack, level)


def tone(pitch, decay, level=1, harmonics=(1,), attack=0.001):
    pitch, phase, sound = pitch_curve(pitch), 0, []
    for t in times(decay):
        sound.append(sum(size * sin(number * phase) for number, size in enumerate(harmonics, 1)))
        phase += 2 * pi * pitch(t) / RATE
    return shaped(sound, decay, attack, level)


def mix(*layers):
    result = [0] * max(map(len, layers))
    for layer in layers:
        for i, sample in enumerate(layer):
            result[i] += sample
    return result


def after(seconds, sound):
    return [0] * int(seconds * RATE) + sound


def driven(sound, drive):
    """Soft clipping: it thickens a sound and gives bass the overtones that a phone's speaker can play."""
    return normalised([tanh(sample * drive) for sample in normalised(sound)])


def ring(pitch, ratios, decay, level=1):
    """A struck object, whose higher modes are quieter and die sooner."""
    return normalised(mix(*(tone(pitch * ratio, decay / ratio**0.6, ratio**-0.4) for ratio in ratios)), level)


def debris(count, start, end, low, high, level):
    """Small pieces that land one after another, ever fewer and quieter."""
    moments = [random.random() ** 1.6 for _ in range(count)]
    return mix(*(after(start + (end - start) * moment,
                       noise("band", random.uniform(low, high), random.uniform(0.004, 0.014),
                             level * (1 - 0.85 * moment) * random.uniform(0.5, 1), resonance=4))
                 for moment in moments))


def gunshot(thump, bark, decay, tail, loudness_of_tail=0.13):
    crack = noise("high", 3000, 0.005, 0.7)
    body = mix(tone(glide(thump * 4, thump, 0.012), decay, 0.8), noise("band", glide(bark * 2, bark, 0.02), decay))
    echo = noise("low", glide(2600, 500, tail), tail, loudness_of_tail, attack=0.015)
    return mix(driven(mix(crack, body), 2.6), echo)


def burst(shot, count, interval):
    return mix(*(after(i * interval, normalised(shot(), random.uniform(0.88, 1))) for i in range(count)))


def hit():
    """A blow on a body: a dull, low thud with none of a shot's crack."""
    thump = tone(glide(260, 115, 0.02), 0.04, 1, (1, 0.4, 0.15))
    flesh = noise("low", glide(2000, 600, 0.02), 0.03, 1.1)
    slap = noise("band", 1300, 0.006, 0.4, 1.2)
    return driven(mix(thump, flesh, slap), 2.2)


def explosion():
    blast = mix(noise("high", 1500, 0.012, 0.6), tone(glide(150, 40, 0.07), 0.2, 0.8),
                noise("low", glide(4500, 320, 0.1), 0.22))
    rumble = noise("low", glide(900, 200, 0.6), 0.38, 0.8, attack=0.06)
    return mix(driven(mix(blast, rumble), 2.5), debris(26, 0.15, 1.2, 700, 3200, 0.1))


def bricks():
    crack = mix(noise("band", 1900, 0.02), tone(glide(240, 90, 0.02), 0.045, 0.7), noise("low", 900, 0.09, 0.5))
    return mix(driven(crack, 2), debris(34, 0.04, 0.6, 600, 3400, 0.65), noise("band", 2600, 0.12, 0.07, attack=0.06))


def rifle_shot():
    bolt = after(0.04, ring(1900, (1, 1.7, 2.6), 0.01, 0.16))
    return mix(gunshot(105, random.uniform(850, 1000), 0.026, 0.13, 0.22), bolt)


def heavy_shot():
    link = after(0.045, ring(1150, (1, 2.3, 3.4), 0.014, 0.13))
    return mix(gunshot(75, random.uniform(560, 660), 0.028, 0.11), link)


def shotgun():
    def clack(pitch):
        return mix(noise("band", pitch, 0.016, 0.26, 2, attack=0.012), after(0.02, ring(pitch, (1, 1.6), 0.01, 0.22)))

    spray = noise("low", glide(8000, 1200, 0.06), 0.07, 0.7)
    return mix(driven(mix(gunshot(62, 520, 0.06, 0.14), spray), 1.5), after(0.36, clack(1400)),
               after(0.48, clack(2000)))


def crossbow():
    string = tone(glide(290, 185, 0.025), 0.06, 0.8, (1, 0.8, 0.6, 0.45, 0.3, 0.2, 0.1))
    swish = noise("band", glide(5200, 1500, 0.08), 0.05, 0.35, 3, attack=0.04)
    return driven(mix(ring(1300, (1, 2.2), 0.006, 0.8), after(0.008, string), swish), 1.5)


def laser():
    beam = mix(tone(glide(3000, 260, 0.055), 0.065, 1, (1, 0.3, 0.35, 0, 0.15)),
               tone(glide(3150, 275, 0.06), 0.06, 0.5))
    return mix(noise("high", 5000, 0.006, 0.5), beam, tone(glide(300, 110, 0.02), 0.03, 0.5),
               after(0.11, normalised(beam, 0.2)))


def box():
    """A wooden knock with one small rebound: it is also the tick of the prize wheel, which may come quickly."""
    def knock(pitch, level):
        return mix(ring(pitch, (1, 1.6, 2.5, 3.9), 0.032, level), noise("band", pitch * 6, 0.007, level * 0.7))

    return driven(mix(knock(230, 1), debris(6, 0.01, 0.05, 1200, 3600, 0.4), after(0.055, knock(360, 0.25))), 1.7)


def iron_stick():
    bar = (1, 2.76, 5.4, 8.93)
    return driven(mix(noise("high", 3500, 0.004, 0.8), ring(620, bar, 0.12), ring(627, bar, 0.1, 0.5),
                      tone(210, 0.015, 0.5)), 1.3)


def one_ton():
    """A great weight of steel that lands: a thud, and the clang of its body over it."""
    thud = mix(noise("band", 900, 0.008, 0.5), tone(glide(170, 62, 0.03), 0.06), noise("low", 400, 0.08, 0.5))
    clang = ring(330, (1, 1.51, 2.32, 3.7, 5.1), 0.16, 0.9)
    body = normalised(driven(mix(driven(thud, 3.5), noise("band", 550, 0.06, 0.8)), 2), 0.6)
    return mix(body, after(0.003, clang), debris(8, 0.08, 0.35, 900, 2400, 0.15))


def coin():
    chime = (1, 0.25, 0.12)
    return mix(noise("high", 7000, 0.003, 0.25), tone(1175, 0.03, 0.7, chime),
               after(0.045, tone(1568, 0.03, 0.8, chime)),
               after(0.09, mix(tone(2349, 0.08, 1, chime), tone(2358, 0.09, 0.25))))


def jump():
    return mix(tone(160, 0.012, 0.4), tone(glide(250, 820, 0.07), 0.04, 1, (1, 0.3, 0.1), attack=0.012),
               noise("band", glide(600, 2600, 0.06), 0.04, 0.4, 1.5, attack=0.03))


# Each sound with its peak in decibels of full scale, set for a phone's small speaker: a shot or a blast is the
# loudest, and what sounds often, such as a knock or a ring, or lies all in the range that the ear is keenest on,
# such as the chime or the laser, is quieter. A blow peaks high only because little of it is high enough to be heard.
RECIPES = {
    "Hit": (hit, -1),
    "Explosion": (explosion, -1),
    "BrickDestroying": (bricks, -2.5),
    "AK47": (lambda: burst(rifle_shot, 5, 0.1), -1),
    "AK47OneShoot": (rifle_shot, -1),
    "MachineGun": (lambda: burst(heavy_shot, 10, 0.088), -1),
    "Pistol": (lambda: gunshot(170, 1700, 0.018, 0.06), -1),
    "ShotGun": (shotgun, -1),
    "Crossbow": (crossbow, -4),
    "LaserGun": (laser, -4.5),
    "Box": (box, -2),
    "IronStick": (iron_stick, -3.5),
    "OneTone": (one_ton, -1),
    "Coin": (coin, -9.5),
    "FlappyJump": (jump, -2),
}


def mastered(sound, peak):
    """Removes rumble that no speaker plays and the silent end, fades both ends to zero and sets the peak."""
    sound = normalised(filtered(filtered(sound, "high", 40), "low", 13000))
    last = max(i for i, sample in enumerate(sound) if abs(sample) > SILENCE)
    fade_in, fade_out = 0.0004 * RATE, 0.03 * RATE
    return normalised([sound[i] * min(1, i / fade_in, (last - i) / fade_out) for i in range(last + 1)],
                      10 ** (peak / 20))


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for name, (recipe, peak) in RECIPES.items():
        random.seed(name)
        samples = [round(sample * 32767) for sample in mastered(recipe(), peak)]
        with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(struct.pack(f"<{len(samples)}h", *samples))


main()
