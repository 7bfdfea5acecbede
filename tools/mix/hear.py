#!/usr/bin/python3 -B
"""Measures mixes that `playtest listen` made, as an audio lead would: their loudness, their true peak, how many
of the praise voices in them a speech recogniser hears right, and how loud the other sounds are around a praise.

usage: hear.py MIX.wav TRACE [MIX.wav TRACE ...] [--fps N] [--check] [--effects]

The recogniser knows English at large, not a list of phrases: a praise counts as heard when what it writes down
holds the praise's words, in order. Beside it stands the share that it picks right when it may only choose among
the five phrases. Each praise that plays to its end is heard from its start to 0.1 s past its last word; one that
is stopped before then, by itself or with all the sounds, is not.
With --check it fails unless each mix is at -18 +/- 2 LUFS, peaks at -1 dBTP or below, has praise that plays to
its end and at least 80 % of that heard, and unless each word is heard at least 70 % of the times that it is said
over all the mixes.
--effects adds the loudest moment of each other sound as it starts, alone and just after a praise's words."""

import argparse
import json
import re
import subprocess
import sys
import tempfile
from collections import Counter, defaultdict
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "assets/sounds/recipes"))
from meter import integrated, true_peak  # noqa: E402

MODEL = Path("/usr/share/pocketsphinx/model/en-us")
PRAISE = {
    "Appriciation_Well_Done.mp3": "well done",
    "Appriciation_Superb.mp3": "superb",
    "Appriciation_perfect.mp3": "perfect",
    "Appriciation_good_job.mp3": "good job",
    "Appriciation_fantastic.mp3": "fantastic",
}
SOUNDS = Path(__file__).resolve().parents[2] / "assets/sounds"
AFTER = 0.1  # seconds heard past the end of a praise's last word
BACK = 0.15  # by when after a praise's last word the other sounds are to be back at their full level
OLD_LENGTH = 1.0  # seconds: how long a praise's file once was, and so how far its silence reached


def grammar(folder):
    """Any one or two of the phrases, as two praises may be spoken together."""
    path = Path(folder) / "praise.gram"
    phrases = " | ".join(sorted(set(PRAISE.values())))
    path.write_text(f"#JSGF V1.0;\ngrammar praise;\n<phrase> = {phrases};\npublic <heard> = <phrase> [<phrase>];\n")
    return path


def recognised(pieces, folder, choices):
    """What the recogniser hears in each piece of speech, at 16 kHz: with English at large, or choosing among the
    phrases."""
    names = []
    for number, piece in enumerate(pieces):
        names.append(f"piece{number}")
        wavfile.write(Path(folder) / f"{names[-1]}.wav", 16000, np.round(np.clip(piece, -1, 1) * 32767).astype(np.int16))
    (Path(folder) / "pieces").write_text("".join(name + "\n" for name in names))
    hypotheses = Path(folder) / "heard"
    language = ["-jsgf", grammar(folder)] if choices else ["-lm", MODEL / "en-us.lm.bin"]
    subprocess.run(["pocketsphinx_batch", "-hmm", MODEL / "en-us", "-dict", MODEL / "cmudict-en-us.dict", *language,
                    "-ctl", Path(folder) / "pieces", "-cepdir", folder, "-cepext", ".wav", "-adcin", "yes",
                    "-adchdr", "44", "-hyp", hypotheses, "-logfn", "/dev/null"], check=True)
    heard = {}
    for line in hypotheses.read_text().splitlines():
        found = re.fullmatch(r"(.*?) ?\((piece\d+)[ )].*", line)
        if found:
            heard[found[2]] = found[1]
    return [heard.get(name, "") for name in names]


def says(heard, words):
    """Whether the words stand in what was heard, whole and in order."""
    return f" {words} " in f" {heard} "


def decoded(file):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        subprocess.run(["lame", "--quiet", "--decode", SOUNDS / file, wav.name], check=True)
        rate, sound = wavfile.read(wav.name)
    return sound.reshape(len(sound), -1) / 32768, rate


def spoken(file):
    """How long a praise's words last from its start, in seconds: to where it falls 40 dB below its peak."""
    sound, rate = decoded(file)
    level = np.abs(sound).max(axis=1)
    return (np.flatnonzero(level > level.max() / 100)[-1] + 1) / rate


class Trace:
    """The sounds that a walk started, in seconds."""

    def __init__(self, path, fps):
        self.starts = []  # (time, file, id)
        stopped = {}
        self.end = 0
        for line in Path(path).read_text().splitlines():
            event = json.loads(line)
            self.end = max(self.end, event["frame"] / fps)
            if event["event"] == "sound":
                self.starts.append((event["frame"] / fps, event["file"], event["id"]))
            elif event["event"] == "stop":
                stopped.setdefault(event["id"], event["frame"] / fps)
            elif event["event"] == "stop all":  # as the game does: every sound started before it, not after
                for _, _, id in self.starts:
                    stopped.setdefault(id, event["frame"] / fps)
        self.stopped = stopped

    def praises(self, lengths):
        """(start, end of the words, words) of each praise, and whether it played to its end: it was neither
        stopped, nor spoken over by a newer praise, nor cut off by the end of the walk."""
        said = [(time, file, id) for time, file, id in self.starts if file in PRAISE]
        for number, (time, file, id) in enumerate(said):
            ends = time + lengths[file]
            newer = [later for later, _, _ in said[number + 1 :] if later < ends + AFTER]
            whole = not newer and self.stopped.get(id, np.inf) >= ends + AFTER and ends + AFTER <= self.end
            yield time, ends, PRAISE[file], whole


def hear(mono, rate, said, choices):
    """For each praise, whether its words were heard where it is said."""
    pieces = []
    for start, end, _ in said:
        piece = mono[int(start * rate) : int((end + AFTER) * rate)]
        pieces.append(signal.resample_poly(piece, 160, rate // 100) if len(piece) else np.zeros(1600))
    with tempfile.TemporaryDirectory() as folder:
        heard = recognised(pieces, folder, choices)
    return [says(found, words) for (_, _, words), found in zip(said, heard)], heard


def onsets(mono, rate, trace, said):
    """The loudest moment of the mix in the first 80 ms of each other sound, in dBFS, by where it starts: with no
    praise near, or after a praise's words, where once its file went on in silence."""
    found = defaultdict(lambda: defaultdict(list))
    for time, file, _ in trace.starts:
        if file in PRAISE:
            continue
        span = mono[int(time * rate) : int((time + 0.08) * rate)]
        if not len(span):
            continue
        peak = 20 * np.log10(max(np.abs(span).max(), 1e-6))
        near = [(start, end) for start, end, _ in said if start - 0.1 <= time <= start + OLD_LENGTH + 0.2]
        if not near:
            found[file]["alone"].append(peak)
        elif all(end + BACK <= time <= start + OLD_LENGTH for start, end in near):
            found[file]["tail"].append(peak)
    return found


def measure(pair, lengths, fps):
    """Of one mix: its loudness, its true peak, the praise that played to its end, which of it was heard with
    English at large and which among the phrases, and the other sounds' onsets."""
    rate, mix = wavfile.read(pair[0])
    mix = mix / 32768
    mono = mix.mean(axis=1) if mix.ndim > 1 else mix
    trace = Trace(pair[1], fps)
    every = list(trace.praises(lengths))
    said = [(start, end, words) for start, end, words, whole in every if whole]
    right, _ = hear(mono, rate, said, choices=False)
    chosen, _ = hear(mono, rate, said, choices=True)
    found = onsets(mono, rate, trace, [(start, end, words) for start, end, words, _ in every])
    return integrated(mix, rate), true_peak(mix), said, right, chosen, {k: dict(v) for k, v in found.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pairs", nargs="+", metavar="MIX.wav TRACE")
    parser.add_argument("--fps", type=int, default=60)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--effects", action="store_true")
    arguments = parser.parse_args()
    if len(arguments.pairs) % 2:
        parser.error("give each mix with its trace")

    lengths = {file: spoken(file) for file in PRAISE}
    faults = []
    times, heard = Counter(), Counter()
    effects = defaultdict(lambda: defaultdict(list))
    pairs = list(zip(arguments.pairs[::2], arguments.pairs[1::2]))
    with ProcessPoolExecutor() as pool:
        measured = list(pool.map(measure, pairs, [lengths] * len(pairs), [arguments.fps] * len(pairs)))
    for (mix_path, _), (loudness, peak, said, right, chosen, found) in zip(pairs, measured):
        share = sum(right) / len(right) if right else 0
        print(f"{Path(mix_path).stem}: loudness {loudness:.1f} LUFS, true peak {peak:.1f} dBTP, praise heard "
              f"{sum(right)} of {len(right)} ({100 * share:.0f} %; among five phrases {sum(chosen)}, "
              f"{100 * sum(chosen) / max(len(chosen), 1):.0f} %)")
        for (_, _, words), ok in zip(said, right):
            times[words] += 1
            heard[words] += ok
        for file, places in found.items():
            for place, peaks in places.items():
                effects[file][place] += peaks
        if abs(loudness + 18) > 2:
            faults.append(f"{Path(mix_path).stem}: loudness is not -18 +/- 2 LUFS")
        if peak > -1:
            faults.append(f"{Path(mix_path).stem}: true peak is above -1 dBTP")
        if not right:
            faults.append(f"{Path(mix_path).stem}: no praise plays to its end")
        elif share < 0.8:
            faults.append(f"{Path(mix_path).stem}: less than 80 % of the praise is heard")
    if len(arguments.pairs) > 2:
        total = sum(times.values())
        print(f"all: praise heard {sum(heard.values())} of {total} ({100 * sum(heard.values()) / max(total, 1):.0f} %)")
    for words in sorted(times):
        print(f"  {words:10} {heard[words]} of {times[words]} ({100 * heard[words] / times[words]:.0f} %)")
    faults += [f'"{w}" is heard less than 70 % of the times that it is said' for w in times
               if heard[w] < 0.7 * times[w]]
    if arguments.effects:
        print("loudest in the first 80 ms, median dBFS: alone / after a praise's words (plays)")
        rows = sorted(effects.items(), key=lambda item: -len(item[1]["alone"]) - len(item[1]["tail"]))
        every = defaultdict(list)
        for file, places in rows:
            for place in ("alone", "tail"):
                every[place] += places[place]
            if places["tail"]:
                print(f"  {file:28} {np.median(places['alone']) if places['alone'] else np.nan:6.1f} "
                      f"({len(places['alone'])}) / {np.median(places['tail']):6.1f} ({len(places['tail'])})")
        if every["tail"]:
            print(f"  {'all':28} {np.median(every['alone']):6.1f} ({len(every['alone'])}) / "
                  f"{np.median(every['tail']):6.1f} ({len(every['tail'])})")
    if not arguments.check:
        return 0
    for fault in faults:
        print("FAILED:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
