"""Sets a finished sound's level and writes it as Ogg Vorbis."""

import subprocess

import numpy as np
from scipy import ndimage, signal

from synth import meter
from synth.dsp import RATE, highpass, samples

# Vorbis adds a little to peaks, and the files must stay under -1 dBTP as decoded.
_CEILING = 10 ** (-2 / 20)
# A one-shot opens on this much silence, for the encoder smears what follows a little ahead of it.
_LEAD_IN = 0.008


def trim(sound):
    """Readies a sound that plays once: no offset, no silent tail, no click at either end."""
    sound = highpass(sound, 28)
    sound = sound[: np.flatnonzero(np.abs(sound) > 0.003 * np.abs(sound).max())[-1]]
    fade_in, fade_out = samples(0.002), samples(0.01)
    sound[:fade_in] *= np.linspace(0, 1, fade_in) ** 2
    sound[-fade_out:] *= np.linspace(1, 0, fade_out)
    return np.concatenate([np.zeros((samples(_LEAD_IN), *sound.shape[1:])), sound])


def seal(loop):
    """Takes every trace of an offset out of a loop, around its seam as well."""
    spectrum = np.fft.rfft(loop, axis=0)
    spectrum[np.fft.rfftfreq(len(loop), 1 / RATE) < 20] = 0
    return np.fft.irfft(spectrum, len(loop), axis=0)


def _limit(sound, wraps):
    """Turns the sound down, smoothly and only where its peaks between samples pass the ceiling."""
    mode = "wrap" if wraps else "nearest"
    over = signal.resample_poly(sound, 4, 1, axis=0, padtype="line")
    peaks = np.abs(over).reshape(len(sound), 4, -1).max(axis=(1, 2))
    needed = np.minimum(1, _CEILING / np.maximum(peaks, 1e-9))
    reach = samples(0.003)
    gain = ndimage.minimum_filter1d(needed, 2 * reach + 1, mode=mode)
    # Every window of the average holds the sample itself, so no peak is left over the ceiling.
    gain = ndimage.uniform_filter1d(gain, 2 * reach + 1, mode=mode)
    return (sound.T * gain).T


def level(sound, lufs, wraps=False):
    """Brings the loudest tenth of a second to `lufs` with its true peaks under the ceiling; a loud
    attack is held down rather than the whole sound."""
    out = sound
    for _ in range(6):
        out = _limit(out * 10 ** ((lufs - meter.lufs_100ms(out, RATE)) / 20), wraps)
        if abs(meter.lufs_100ms(out, RATE) - lufs) < 0.1:
            break
    return out


# An effect with less than this share of its energy above a quarter of the rate loses nothing one
# hears at half the rate, and takes half the memory once the game has decoded it.
_HALF_RATE_LEAK = 10 ** (-40 / 10)


def fits_half_rate(sound):
    power = np.abs(np.fft.rfft(sound)) ** 2
    above = np.fft.rfftfreq(len(sound), 1 / RATE) > RATE / 4
    return power[above].sum() < _HALF_RATE_LEAK * power.sum()


def write_ogg(sound, path, wraps=False):
    channels, quality = (1, 5) if sound.ndim == 1 else (2, 4)
    rate = RATE
    if channels == 1 and fits_half_rate(sound):
        # A loop goes through the spectrum, so that it stays seamless; that would wrap a one-shot's
        # end around to its start.
        if wraps:
            sound = signal.resample(sound, len(sound) // 2)
        else:
            sound = signal.resample_poly(sound, 1, 2)
        rate = RATE // 2
    pcm = np.round(sound * 32767).astype("<i2").tobytes()
    # A fixed serial number keeps an unchanged sound's file unchanged.
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={rate}",
                    f"--quality={quality}", "--serial=1", f"--output={path}", "-"],
                   input=pcm, check=True)
