"""Sets a finished sound's level and writes it as Ogg Vorbis."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from synth.dsp import RATE, highpass, samples

# Effects pile up in a fight, so no single one may use more than half of the mixer's range.
_CEILING = 10 ** (-6.5 / 20)


def trim(sound):
    """Readies a sound that plays once: no offset, no silent tail, no click at either end."""
    sound = highpass(sound, 28)
    sound = sound[: np.flatnonzero(np.abs(sound) > 0.003 * np.abs(sound).max())[-1]]
    fade_in, fade_out = samples(0.0005), samples(0.01)
    sound[:fade_in] *= np.linspace(0, 1, fade_in)
    sound[-fade_out:] *= np.linspace(1, 0, fade_out)
    return sound


def level(sound, decibels):
    """Brings the loudest tenth of a second to `decibels`, not counting the deep bass."""
    power = (highpass(sound, 120) ** 2).reshape(len(sound), -1).mean(axis=1)
    loudest = ndimage.uniform_filter1d(power, samples(0.1), mode="constant").max()
    scaled = sound * 10 ** (decibels / 20) / np.sqrt(loudest)
    return _CEILING * np.tanh(scaled / _CEILING)


# An effect with less than this share of its energy above a quarter of the rate loses nothing one
# hears at half the rate, and takes half the memory once the game has decoded it.
_HALF_RATE_LEAK = 10 ** (-40 / 10)


def fits_half_rate(sound):
    power = np.abs(np.fft.rfft(sound)) ** 2
    above = np.fft.rfftfreq(len(sound), 1 / RATE) > RATE / 4
    return power[above].sum() < _HALF_RATE_LEAK * power.sum()


def write_ogg(sound, path):
    channels, quality = (1, 5) if sound.ndim == 1 else (2, 4)
    rate = RATE
    if channels == 1 and fits_half_rate(sound):
        # Through the spectrum, so that a loop stays seamless.
        sound, rate = signal.resample(sound, len(sound) // 2), RATE // 2
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    # A fixed serial number keeps an unchanged sound's file unchanged.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={rate}",
                    f"--quality={quality}", "--serial=1", f"--output={path}", "-"],
                   input=pcm, check=True)
