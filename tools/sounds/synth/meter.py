"""Loudness, peaks and spectra of finished sounds, mono or stereo (frames by channels)."""

import numpy as np
from scipy import signal


def _channels(sound):
    return sound.reshape(len(sound), -1)


def _k_weighting(rate):
    """The loudness curve's two stages, a high shelf and a rumble filter, at any rate."""
    def stage(kind, centre, q, gain=1.0):
        k = np.tan(np.pi * centre / rate)
        norm = 1 + k / q + k * k
        a = [1, 2 * (k * k - 1) / norm, (1 - k / q + k * k) / norm]
        if kind == "shelf":
            vh = 10 ** (gain / 20)
            vb = vh**0.4996667741545416
            b = [(vh + vb * k / q + k * k) / norm, 2 * (k * k - vh) / norm,
                 (vh - vb * k / q + k * k) / norm]
        else:
            b = [1, -2, 1]
        return np.array([*b, *a])

    # The shelf's gain is in dB.
    return np.array([stage("shelf", 1681.974450955533, 0.7071752369554196, 3.999843853973347),
                     stage("rumble", 38.13547087602444, 0.5003270373238773)])


def _power(sound):
    """The mean square across channels, frame by frame."""
    return (_channels(sound) ** 2).sum(axis=1)


def loudest(power, rate, seconds):
    """The highest mean of `power` over any window of that length."""
    window = max(1, round(seconds * rate))
    if len(power) <= window:
        return power.sum() / window
    sums = np.cumsum(np.concatenate([[0], power]))
    return (sums[window:] - sums[:-window]).max() / window


def lufs_100ms(sound, rate):
    """Loudness of the loudest tenth of a second, in LUFS."""
    weighted = signal.sosfilt(_k_weighting(rate), _channels(sound), axis=0)
    return -0.691 + 10 * np.log10(loudest(_power(weighted), rate, 0.1) + 1e-20)


def true_peak_db(sound, rate):
    """The peak between samples too, from four times oversampling, in dBTP."""
    del rate
    over = signal.resample_poly(_channels(sound), 4, 1, axis=0)
    return 20 * np.log10(np.abs(over).max() + 1e-20)


def bass_cut_drop(sound, rate):
    """How much the loudest 100 ms loses once everything under 250 Hz is cut, in dB of plain
    power: small speakers reproduce next to nothing down there."""
    cut = signal.sosfilt(signal.butter(4, 250, "highpass", fs=rate, output="sos"),
                         _channels(sound), axis=0)
    return 10 * np.log10(loudest(_power(sound), rate, 0.1) / (loudest(_power(cut), rate, 0.1)
                                                               + 1e-20))


def _frames(mono, rate):
    size = 2 ** round(np.log2(0.046 * rate))
    hertz, _, spectrum = signal.stft(mono, rate, window="hann", nperseg=size, noverlap=size // 2,
                                     boundary=None, padded=False)
    power = np.abs(spectrum) ** 2
    band = (hertz >= 300) & (hertz <= 8000)
    total = power.sum(axis=0)
    # Only frames within 20 dB of the loudest: the tail's hiss is no part of the voice.
    heard = total > 0.01 * total.max()
    return power[band][:, heard]


def voice_figures(sound, rate):
    """(Spectral flatness from 300 Hz to 8 kHz, the largest line's share of that band), each the
    median over the frames that are heard."""
    power = _frames(_channels(sound).mean(axis=1), rate) + 1e-20
    flatness = np.exp(np.log(power).mean(axis=0)) / power.mean(axis=0)
    share = power.max(axis=0) / power.sum(axis=0)
    return float(np.median(flatness)), float(np.median(share))


def treble_share(sound, rate, above=2000, seconds=0.05):
    """The share of the loudest `seconds` that lies above `above` Hz."""
    window = max(1, round(seconds * rate))
    sums = np.cumsum(np.concatenate([[0], _power(sound)]))
    start = int(np.argmax(sums[window:] - sums[:-window])) if len(sound) > window else 0
    piece = _channels(sound)[start : start + window]
    spectrum = (np.abs(np.fft.rfft(piece, axis=0)) ** 2).sum(axis=1)
    hertz = np.fft.rfftfreq(len(piece), 1 / rate)
    return float(spectrum[hertz > above].sum() / spectrum.sum())


def first_sample_db(sound):
    return 20 * np.log10(np.abs(_channels(sound)[0]).max() + 1e-20)


def dc_offset(sound):
    """The largest channel's mean, as a share of full scale."""
    return float(np.abs(_channels(sound).mean(axis=0)).max())


def seam_jump(sound, rate, start_seconds=0):
    """The step from a loop's last frame to the frame it repeats from, beside the steepest step
    within 2 ms on either side of the seam."""
    frames = _channels(sound)
    start = round(start_seconds * rate)
    near = round(0.002 * rate)
    usual = max(np.abs(np.diff(frames[start : start + near], axis=0)).max(),
                np.abs(np.diff(frames[-near:], axis=0)).max(), 1e-9)
    return float(np.abs(frames[start] - frames[-1]).max() / usual)
