"""Engines and rotors. The loops last 2 s, so their rates are multiples of half a hertz."""

import numpy as np
from scipy import signal

from recipes import sound
from synth.dsp import (band, buzz, curve, drive, duration, lfo, loop, lowpass, mix, noise, phase,
                       resonate, samples, sine, street, swell, times)
from synth.materials import burst, metal, ring, thump, whoosh

_LOOP = 2
# Filters and echoes settle in the time before the loop is cut.
_TAKE = 2.5


def _steady(value):
    return curve(_TAKE, value, value)


def _strike(rate, accents, hit):
    """Sounds `hit` as often a second as the curve `rate` says, with cycling accents."""
    beats = np.flatnonzero(np.diff(np.floor(phase(rate) / (2 * np.pi) + 0.5)))
    pulses = np.zeros(len(rate))
    pulses[beats] = np.resize(accents, len(beats))
    return signal.fftconvolve(pulses, hit)[: len(rate)]


def _engine(firing, cylinders, exhaust, clatter):
    """Uneven cylinders that fire into a pipe tuned to `exhaust`, over ticking valves."""
    seconds = duration(firing)
    pipe = drive(_strike(firing, cylinders, ring(0.05, exhaust, (1, 2.1, 3.3, 5.2, 7.9))), 2.5)
    gate = _strike(firing, cylinders, np.hanning(samples(0.008)))
    # The bark of each firing through the body, which is what a small speaker gives of an engine.
    return mix((0, 1, pipe), (0, 0.7, band(pipe, 300, 2500)),
               (0, clatter, band(noise(seconds), 800, 4500) * gate),
               (0, 0.2, band(noise(seconds), 60, 500)))


def _loop_of(*layers):
    return loop(mix(*((0, level, layer) for level, layer in layers)), _LOOP)


@sound("truck_idle", -15.5, loops=True)
def diesel_idling():
    return _loop_of((1, _engine(_steady(24), (1, 0.6, 0.85, 0.5), 72, 0.45)))


@sound("truck_speed", -15, loops=True)
def diesel_at_speed():
    engine = _engine(_steady(66) + 1.5 * lfo(_TAKE, 1), (1, 0.7, 0.9, 0.55, 0.95, 0.7), 105, 0.3)
    return _loop_of((1, engine), (0.03, sine(_steady(1850) + 30 * lfo(_TAKE, 1))))


@sound("idle_minicar", -15.5, loops=True)
def small_car_idling():
    return _loop_of((1, _engine(_steady(33) + lfo(_TAKE, 2), (1, 0.8, 0.4), 160, 0.15)))


@sound("motorka_idle_zvuk", -15.5, loops=True)
def motorbike_idling():
    return _loop_of((1, _engine(_steady(40) + 3 * lfo(_TAKE, 0.5), (1, 0.9, 0, 0.25), 195, 0.6)))


@sound("motorka_zrychli_zvuk", -14)
def motorbike_revving():
    revs = curve(1.7, 55, 140, 205, 250, 165, 215, 255, 280, 210)
    return street(_engine(revs, (1, 0.65), 330, 0.4) * swell(1.7, 0.03, 0.6))


@sound("speed_minicar", -14)
def car_racing_off():
    squeal = buzz(curve(0.7, 1050, 1250, 1180, 950) * (1 + 0.025 * lfo(0.7, 37)), 2)
    engine = _engine(curve(1.5, 50, 105, 140, 100, 130, 150), (1, 0.7, 0.9, 0.6), 170, 0.2)
    return street(mix((0, 1, engine * swell(1.5, 0.03, 0.7)),
                      (0.03, 0.4, squeal * swell(0.7, 0.05, 0.4))))


@sound("heli_zvuk", -15, loops=True)
def helicopter():
    blade = mix((0, 0.8, thump(0.07, 150, 65)), (0, 1, burst(0.07, 200, 1800)))
    wash = band(noise(_TAKE), 300, 3000) * (1 + 0.7 * lfo(_TAKE, 12))
    return _loop_of((1, _strike(_steady(12), (1, 0.75, 0.9), blade)), (0.4, wash),
                    (0.025, buzz(_steady(2300), 2)))


@sound("train_zvuk", -15.5, loops=True)
def train_standing():
    """A big diesel idling at the platform: no rail joints, for the train never moves."""
    engine = _engine(_steady(16) + 0.5 * lfo(_TAKE, 0.5), (1, 0.7, 0.9, 0.6, 0.85, 0.65), 52, 0.2)
    compressor = _strike(_steady(2), (1, 0.6, 0, 0), burst(0.18, 300, 2400))
    rattle = band(noise(_TAKE), 500, 3000) * (1 + 0.5 * lfo(_TAKE, 8))
    return _loop_of((1, engine), (0.35, compressor), (0.15, band(noise(_TAKE), 40, 220)),
                    (0.2, rattle))


@sound("ufo_zvuk", -15.5, loops=True)
def flying_saucer():
    warble = _steady(620) + 110 * lfo(_TAKE, 7) + 130 * lfo(_TAKE, 0.5)
    hum = lowpass(buzz(_steady(82)) + buzz(_steady(84)), 600)
    return _loop_of((0.6, sine(warble)), (0.2, sine(1.5 * warble) * lfo(_TAKE, 3)), (1, hum))


@sound("stihacka_zvuk", -14)
def jet_passing():
    """Played three times over, 0.1 s apart."""
    fall = (3300, 3200, 2900, 1900, 1500, 1400)
    turbine = buzz(curve(2.6, *fall), 2) + resonate(noise(2.6), [(fall, 300, 2)])
    return mix((0, 0.3, turbine * swell(2.6, 0.08, 1.8)),
               (0, 1, whoosh(2.8, (2200, 1700, 700, 400, 250), 1300)),
               (0, 0.8, band(noise(3), 50, 420) * swell(3, 0.15, 1.8)))


@sound("sirena_zvuk", -14)
def police_siren():
    wail = 650 + 620 * np.abs(np.sin(np.pi * times(2) / 0.5)) ** 0.7
    horn = band(drive(sine(wail * curve(2, 1, 1, 1, 0.92)), 3), 500, 3500)
    return street(horn * swell(2, 0.03, 0.7), 0.6, 0.35)
