"""The three tunes, whose scores are in music/."""

import re
from pathlib import Path

import numpy as np

from recipes import sound
from synth.band import perform
from synth.dsp import highpass, loop, samples

_SCORES = Path(__file__).parent.parent / "music"


def _looped(name):
    """A score in 4/4 is played twice and the repeat kept, so its end rings on into its start."""
    score = (_SCORES / f"{name}.abc").read_text()
    notes = re.findall(r"^\[V:.*\n", score, re.MULTILINE)
    bars = sum(line.count("|") for line in notes if line.startswith("[V:1]"))
    tempo = int(re.search(r"^Q:1/4=(\d+)", score, re.MULTILINE)[1])
    seconds = bars * 4 * 60 / tempo
    played = highpass(perform(score + "".join(notes)), 35)
    # Cut just ahead of the bar line, so that the seam does not split the first beat's attack.
    return loop(played[: samples(2 * seconds - 0.005)], seconds)


@sound("melodia1", -17, loops=True)
def menu_tune():
    return _looped("harbour-stroll")


@sound("melodia2", -17, loops=True, loop_from=1)
def level_tune():
    """Starts and repeats from 1 s in, so the tune's own last second leads up to there."""
    tune = _looped("rush-hour")
    return np.concatenate([tune[-samples(1) :], tune])


@sound("melodia3", -16, loops=True)
def win_tune():
    return _looped("full-belly")
