"""Measures a mix that `playtest listen` made, as an audio lead would: its loudness, its true peak, and how many
of the praise voices in it a speech recogniser hears right.

usage: hear.py MIX.wav TRACE [--fps N] [--check]
With --check it fails unless the mix is at -18 +/- 2 LUFS, peaks at -1 dBTP or below, and the recogniser hears
90 % of the praise right and each word at least 80 % of the times that it is said (of a word said five times or
more: fewer tell nothing of a share)."""

import argparse
import json
import re
import subprocess
import sys
import tempfile
from collections import Counter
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


def grammar(folder):
    """Any one or two of the phrases, as two praises may be spoken together."""
    path = Path(folder) / "praise.gram"
    phrases = " | ".join(sorted(set(PRAISE.values())))
    path.write_text(f"#JSGF V1.0;\ngrammar praise;\n<phrase> = {phrases};\npublic <heard> = <phrase> [<phrase>];\n")
    return path


def recognised(pieces, folder):
    """What the recogniser hears in each piece of speech, at 16 kHz."""
    names = []
    for number, piece in enumerate(pieces):
        names.append(f"piece{number}")
        wavfile.write(Path(folder) / f"{names[-1]}.wav", 16000, np.round(piece * 32767).astype(np.int16))
    (Path(folder) / "pieces").write_text("".join(name + "\n" for name in names))
    hypotheses = Path(folder) / "heard"
    subprocess.run(["pocketsphinx_batch", "-hmm", MODEL / "en-us", "-dict", MODEL / "cmudict-en-us.dict",
                    "-jsgf", grammar(folder), "-ctl", Path(folder) / "pieces", "-cepdir", folder, "-cepext", ".wav",
                    "-adcin", "yes", "-adchdr", "44", "-hyp", hypotheses, "-logfn", "/dev/null"], check=True)
    heard = {}
    for line in hypotheses.read_text().splitlines():
        found = re.fullmatch(r"(.*?) ?\((piece\d+)[ )].*", line)
        if found:
            heard[found[2]] = found[1]
    return [heard.get(name, "") for name in names]


def spoken(file):
    """How long a praise's words last from its start, in seconds: to where it falls 40 dB below its peak."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        subprocess.run(["lame", "--quiet", "--decode", SOUNDS / file, wav.name], check=True)
        rate, sound = wavfile.read(wav.name)
    level = np.abs(sound.reshape(len(sound), -1)).max(axis=1)
    return (np.flatnonzero(level > level.max() / 100)[-1] + 1) / rate


def praises(trace, fps):
    """When each praise starts and ends, in seconds, and its words."""
    lengths = {file: spoken(file) for file in PRAISE}
    for line in Path(trace).read_text().splitlines():
        event = json.loads(line)
        if event["event"] == "sound" and event["file"] in PRAISE:
            start = event["frame"] / fps
            yield start, start + lengths[event["file"]] + AFTER, PRAISE[event["file"]]


def hear(mix, rate, said):
    """For each praise, whether its words were heard where it is said."""
    mono = mix.mean(axis=1) if mix.ndim > 1 else mix
    pieces = []
    for start, end, _ in said:
        piece = mono[int(start * rate) : int(end * rate)]
        pieces.append(signal.resample_poly(piece, 160, rate // 100) if len(piece) else np.zeros(1600))
    with tempfile.TemporaryDirectory() as folder:
        heard = recognised(pieces, folder)
    return [words in found for (_, _, words), found in zip(said, heard)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mix")
    parser.add_argument("trace")
    parser.add_argument("--fps", type=int, default=60)
    parser.add_argument("--check", action="store_true")
    arguments = parser.parse_args()

    rate, mix = wavfile.read(arguments.mix)
    mix = mix / 32768
    loudness, peak = integrated(mix, rate), true_peak(mix)
    said = list(praises(arguments.trace, arguments.fps))
    right = hear(mix, rate, said)
    times = Counter(words for _, _, words in said)
    heard = Counter(words for (_, _, words), ok in zip(said, right) if ok)
    share = sum(right) / len(right) if right else 1
    print(f"loudness {loudness:.1f} LUFS, true peak {peak:.1f} dBTP, "
          f"praise heard right {sum(right)} of {len(right)} ({100 * share:.0f} %)")
    for words in sorted(times):
        print(f"  {words:10} {heard[words]} of {times[words]}")
    if not arguments.check:
        return 0
    faults = []
    if abs(loudness + 18) > 2:
        faults.append("loudness is not -18 +/- 2 LUFS")
    if peak > -1:
        faults.append("true peak is above -1 dBTP")
    if share < 0.9:
        faults.append("less than 90 % of the praise is heard right")
    faults += [f'"{w}" is heard right less than 80 % of the time' for w in times
               if times[w] >= 5 and heard[w] < 0.8 * times[w]]
    for fault in faults:
        print("FAILED:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
