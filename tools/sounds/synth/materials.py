"""The layers of which impacts are made."""

import numpy as np

from synth.dsp import (band, between, curve, decay, drive, mix, noise, resonate, sine, swell,
                       times, wander)


def thump(seconds, start, end):
    """A falling drum tone, overdriven so that small speakers carry it too."""
    pitch = end + (start - end) * np.exp(-8 * times(seconds) / seconds)
    return drive(sine(pitch) * decay(seconds), 2.5)


def burst(seconds, low, high):
    return band(noise(seconds), low, high) * decay(seconds)


def ring(seconds, pitch, ratios):
    """A struck body with partials at `ratios` of its pitch; the high ones die first."""
    t = times(seconds)
    partials = (np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-index * t / seconds) / (index + 2)
                for index, ratio in enumerate(ratios))
    return sum(partials) * decay(seconds, attack=0.0005)


def metal(seconds, pitch):
    return ring(seconds, pitch, [between(0.93, 1.07) * (1 + 0.62 * k) ** 1.15 for k in range(11)])


def wood(pitch):
    return mix((0, 1, ring(0.11, pitch, (1, 1.6, 2.76, 4.1))), (0, 0.6, burst(0.03, 700, 4500)))


def shard():
    return ring(between(0.08, 0.4), between(2200, 5600), (1, 1.47, 2.09, 2.56))


def grit():
    return burst(between(0.008, 0.03), 900, between(2500, 7000))


def scatter(seconds, count, piece):
    """`count` results of `piece()`, thinning out and fading like falling debris."""
    moments = [between(0, 1) ** 1.7 for _ in range(count)]
    return mix(*((seconds * at, between(0.3, 1) * (1 - 0.85 * at), piece()) for at in moments))


def rumble(seconds, cutoff):
    rolling = 1 + 0.6 * wander(seconds, 14)
    return band(noise(seconds), 35, cutoff) * rolling * decay(seconds, attack=0.01)


def whoosh(seconds, centres, width):
    air = resonate(noise(seconds), [(centres, width, 1)])
    return air * swell(seconds, 0.3 * seconds, 0.7 * seconds)


def crumple(seconds, pitch):
    """Sheet metal that folds and groans."""
    groan = sine(curve(seconds, pitch, 0.7 * pitch) * (1 + 0.12 * wander(seconds, 45)))
    folds = band(noise(seconds), 350, 4200) * wander(seconds, 70) ** 2
    return drive(0.25 * groan + folds, 5) * decay(seconds)


def fireball(seconds, brightness):
    """Noise that darkens as a blast spreads."""
    centres = [brightness * share for share in (1, 0.3, 0.16, 0.1, 0.06, 0.04)]
    body = resonate(noise(seconds), [(centres, 700, 1), ([90], 200, 2)])
    return drive(body * (1 + 0.5 * wander(seconds, 30)) * decay(seconds, attack=0.004), 4)
