"""Formant voices: buzzing vocal folds and breath, shaped by a moving mouth."""

import numpy as np

from synth.dsp import buzz, curve, drive, lfo, lowpass, noise, phase, resonate, swell, times, wander

# The first three formants of a man's vowels.
_VOWELS = {
    "a": (780, 1250, 2650),
    "e": (560, 1850, 2550),
    "i": (320, 2250, 3000),
    "o": (520, 880, 2500),
    "u": (340, 720, 2350),
    "r": (470, 1250, 1650),
    "m": (260, 950, 2200),
}


def _mouth(vowels, size):
    tracks = np.array([_VOWELS[vowel] for vowel in vowels]).T / size
    return [*zip(tracks, (170, 210, 300), (1, 0.9, 0.7)), ([3600 / size], 500, 0.35)]


def cry(seconds, pitches, vowels, size=1.0, rasp=0.2, quaver=(6.5, 0.025)):
    """A voice that glides through `pitches` and `vowels`.

    `size` is the length of the throat beside a man's; `quaver` is a vibrato's (rate, depth).
    """
    rate, depth = quaver
    vibrato = depth * lfo(seconds, rate)
    jitter = 0.012 * wander(seconds, 25) + 0.07 * rasp * wander(seconds, 260)
    pitch = lowpass(curve(seconds, *pitches) - pitches[0], 14) + pitches[0]
    pitch *= 1 + vibrato + jitter
    # A strained voice doubles its period and flutters.
    strain = 1 + rasp * (0.5 * np.sin(phase(pitch / 2)) + 0.7 * wander(seconds, 130))
    source = buzz(pitch, 0.7) * strain + (0.02 + 0.12 * rasp) * noise(seconds)
    voiced = resonate(source, _mouth(vowels, size)) * (1 + 4 * vibrato)
    return drive(voiced, 1 + 2 * rasp) * swell(seconds, 0.02, 0.3 * seconds)


def growl(seconds, pitches, vowels, rattle):
    """A beast: two rough voices in a huge throat that flaps `rattle` times a second."""
    chest = cry(seconds, pitches, vowels, size=1.7, rasp=1)
    snarl = cry(seconds, [2.37 * pitch for pitch in pitches], vowels, size=1.15, rasp=1)
    flaps = 1 + 0.6 * np.sin(phase(rattle * (1 + 0.25 * wander(seconds, 9))))
    return lowpass(drive((chest + 0.5 * snarl) * flaps, 2), 5000)


def scream(seconds, pitches, vowels, size=1.0, breaks=(), breath=0.85, roughness=0.8):
    """A frightened voice: strained, breathy and rough, its pitch sliding through `pitches` and
    jumping at each of `breaks`, a (start, length, ratio) in seconds, as a voice cracks."""
    t = times(seconds)
    glide = lowpass(curve(seconds, *pitches) - pitches[0], 10) + pitches[0]
    cracks = np.ones(len(t))
    for start, length, ratio in breaks:
        cracks[(t >= start) & (t < start + length)] = ratio
    # A crack is sudden, yet takes a few periods.
    pitch = glide * (lowpass(cracks - 1, 40) + 1)
    pitch *= 1 + 0.02 * wander(seconds, 20) + 0.015 * wander(seconds, 400)
    # Folds that don't close evenly: a beat well below the pitch, and a wobbling loudness.
    subharmonic = 0.5 * (1 + np.sin(phase(pitch / 2)))
    flutter = 1 + roughness * wander(seconds, 90)
    voiced = buzz(pitch, 0.9) * (1 - 0.6 * roughness + 0.6 * roughness * subharmonic) * flutter
    puffs = noise(seconds) * (0.6 + 0.4 * np.sin(phase(pitch)))
    source = voiced + breath * puffs
    shaped = resonate(source, _mouth(vowels, size)) + 0.25 * breath * resonate(
        noise(seconds), [([2500 / size, 3500 / size], 2500, 1)])
    return drive(shaped, 2.5) * swell(seconds, 0.03, 0.3 * seconds)
