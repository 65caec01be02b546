"""Signals are numpy arrays of samples at RATE. Times are in seconds, pitches in Hz."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100

_random = np.random.RandomState()


def reseed(name):
    """Gives each sound its own random numbers, so that editing one changes no other."""
    _random.seed(zlib.crc32(name.encode()))


def between(low, high):
    return _random.uniform(low, high)


def samples(seconds):
    return round(seconds * RATE)


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def duration(sound):
    return len(sound) / RATE


def unit(sound):
    return sound / np.abs(sound).max()


def curve(seconds, *values):
    """A line through values that are evenly spaced in time."""
    return np.interp(times(seconds), np.linspace(0, seconds, len(values)), values)


def decay(seconds, attack=0.001):
    """A struck envelope that has died away at its end."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.exp(-5 * t / seconds) * (1 - t / seconds)


def swell(seconds, attack, release):
    """A held envelope."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * np.minimum((seconds - t) / release, 1) ** 2


def noise(seconds):
    return _random.standard_normal(samples(seconds))


def wander(seconds, per_second):
    """A random drift between -1 and 1."""
    return curve(seconds, *_random.uniform(-1, 1, int(seconds * per_second) + 2))


def lfo(seconds, per_second):
    return np.sin(2 * np.pi * per_second * times(seconds))


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def sine(pitch):
    return np.sin(phase(pitch))


def buzz(pitch, rolloff=1.0):
    """Every harmonic of a pitch curve up to 9 kHz; a sawtooth at the default rolloff."""
    angle = phase(pitch)
    count = min(int(9000 / pitch.max()), 120)
    return unit(sum(np.sin(k * angle) / k**rolloff for k in range(1, count + 1)))


def _butter(sound, cutoff, kind):
    return signal.sosfilt(signal.butter(2, cutoff, kind, fs=RATE, output="sos"), sound, axis=0)


def lowpass(sound, cutoff):
    return _butter(sound, cutoff, "lowpass")


def highpass(sound, cutoff):
    return _butter(sound, cutoff, "highpass")


def band(sound, low, high):
    return unit(_butter(sound, (low, high), "bandpass"))


def resonate(sound, peaks):
    """Filters through moving resonances, each (evenly spaced centres, width in Hz, gain)."""
    hertz, moments, spectrum = signal.stft(sound, RATE, nperseg=512, noverlap=384)
    response = 0
    for centres, width, gain in peaks:
        centre = np.interp(moments, np.linspace(0, duration(sound), len(centres)), centres)
        response = response + gain / (1 + (2 * (hertz[:, None] - centre) / width) ** 2)
    _, filtered = signal.istft(spectrum * response, RATE, nperseg=512, noverlap=384)
    return unit(filtered[: len(sound)])


def drive(sound, amount):
    return np.tanh(amount * unit(sound))


def mix(*layers):
    """Adds layers, each (start time, peak level, mono sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[samples(start) :][: len(sound)] += level * unit(sound)
    return total


def street(sound, seconds=0.5, wet=0.25):
    """Adds the echo of house fronts."""
    echo = lowpass(noise(seconds), 3500) * decay(seconds, attack=0.02)
    echo *= wet / np.linalg.norm(echo)
    echo[0] = 1
    return signal.fftconvolve(sound, echo)


def loop(sound, seconds):
    """Cuts the last `seconds` of a longer sound, ending in what led up to the cut.

    Every tone and beat of the sound should complete whole cycles in that time.
    """
    start = len(sound) - samples(seconds)
    overlap = samples(0.03)
    ramp = np.linspace(0, 1, overlap)
    cut = sound[start:].copy()
    cut[-overlap:] = (cut[-overlap:].T * (1 - ramp) + sound[start - overlap : start].T * ramp).T
    return cut
