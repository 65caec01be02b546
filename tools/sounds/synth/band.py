"""Plays ABC text on the General MIDI sound font."""

import os
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth.dsp import RATE, samples, swell

SOUND_FONT = Path(os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2"))


def _run(*command):
    # Both tools report faults in their input and then exit with success.
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode or any(word in result.stdout for word in ("rror", "Warning")):
        raise RuntimeError(f"{command[0]}: {result.stdout}")


def perform(abc):
    """The stereo rendering of one tune."""
    with tempfile.TemporaryDirectory() as folder:
        score, midi, raw = (Path(folder, name) for name in ("tune.abc", "tune.mid", "tune.raw"))
        score.write_text(abc)
        _run("abc2midi", score, "-o", midi)
        _run("fluidsynth", "-niq", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
             "-o", "synth.reverb.room-size=0.5", "-o", "synth.reverb.level=0.6",
             "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, midi)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def phrase(seconds, program, notes):
    """ABC `notes` on one instrument, in mono. A note of length 1 lasts 50 ms."""
    abc = f"X:1\nM:none\nL:1/16\nQ:1/4=300\nK:C\n%%MIDI program {program}\n!fff!{notes}\n"
    played = np.pad(perform(abc).mean(axis=1), (0, samples(seconds)))
    return played[: samples(seconds)] * swell(seconds, 0.001, seconds / 2)
