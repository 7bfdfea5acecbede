#!/usr/bin/python3 -B
"""The mix check: which praise it takes as played to its end, and that a mix with none of it fails."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np
from scipy.io import wavfile

HEAR = Path(__file__).resolve().parents[2] / "tools/mix/hear.py"
sys.path.insert(0, str(HEAR.parent))
import hear  # noqa: E402

FPS = 60
PRAISE = "Appriciation_perfect.mp3"
LENGTHS = {file: 1.0 for file in hear.PRAISE}  # seconds of words


def write_trace(path, events):
    """Each event as (frame, name, fields), in the order that the game made them."""
    with open(path, "w") as trace:
        for frame, name, fields in events:
            trace.write(json.dumps({"frame": frame, "event": name, **fields}) + "\n")


def sound(frame, id, file=PRAISE):
    return (frame, "sound", {"file": file, "loop": False, "id": id})


def stop_all(frame):
    return (frame, "stop all", {})


class Praise(unittest.TestCase):
    def test_a_stop_ends_the_sounds_started_before_it(self):
        end = (600, "dump", {"nodes": []})
        cases = {
            "stopped by name": ([sound(60, 1), (90, "stop", {"id": 1}), end], [False]),
            "all stopped while it speaks": ([sound(60, 1), stop_all(90), end], [False]),
            "all stopped in the instant that it starts": ([sound(60, 1), stop_all(60), end], [False]),
            "all stopped once it has spoken": ([sound(60, 1), stop_all(60 + 72), end], [True]),
            "started after all was stopped": ([stop_all(60), sound(60, 1), end], [True]),
            "one before the stop and one after": ([sound(60, 1), stop_all(90), sound(200, 2), end], [False, True]),
            "a stop of another sound": ([sound(30, 1, "Tap_Button.mp3"), sound(60, 2), (90, "stop", {"id": 1}), end],
                                        [True]),
            "cut off by the end of the walk": ([sound(60, 1), (100, "dump", {"nodes": []})], [False]),
        }
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "walk.trace"
            for name, (events, whole) in cases.items():
                write_trace(path, events)
                found = [played for _, _, _, played in hear.Trace(path, FPS).praises(LENGTHS)]
                self.assertEqual(found, whole, name)


class Check(unittest.TestCase):
    def test_a_mix_in_which_no_praise_plays_whole_fails(self):
        rate = 44100
        noise = np.random.default_rng(1).standard_normal((10 * rate, 2))
        # Loud enough and low enough in its peaks that only the praise can fail it.
        noise *= 10 ** ((-18 - hear.integrated(noise, rate)) / 20)
        self.assertLess(hear.true_peak(noise), -1)
        cases = {
            "none said": [(0, "volume", {"music": 0.05})],
            "each one stopped": [sound(60, 1), stop_all(90), sound(200, 2), stop_all(220)],
        }
        with tempfile.TemporaryDirectory() as folder:
            mix = Path(folder) / "walk.wav"
            wavfile.write(mix, rate, np.round(noise * 32767).astype(np.int16))
            for name, events in cases.items():
                trace = Path(folder) / "walk.trace"
                write_trace(trace, events + [(590, "dump", {"nodes": []})])
                run = subprocess.run([sys.executable, "-B", HEAR, "--check", mix, trace], capture_output=True,
                                     text=True)
                self.assertEqual(run.returncode, 1, name + ":\n" + run.stdout + run.stderr)
                self.assertIn("praise heard 0 of 0", run.stdout, name)
                failed = [line for line in run.stdout.splitlines() if line.startswith("FAILED")]
                self.assertEqual(failed, ["FAILED: walk: no praise plays to its end"], name)


if __name__ == "__main__":
    unittest.main()
