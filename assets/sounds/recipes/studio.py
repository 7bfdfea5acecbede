"""The programs that play scores, speak, encode and decode."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

from toolbox import RATE, unit

SOUNDFONT = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
SPEAKER = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"


def run(*command, text=None):
    done = subprocess.run(list(map(str, command)), input=text, text=True, capture_output=True)
    if done.returncode:
        raise SystemExit(f"{command[0]} failed:\n{done.stdout}{done.stderr}")


def read(wav):
    return wavfile.read(wav)[1] / 32768


def played(score, number=1):
    """Tune `number` of an ABC file in this folder, in stereo, with its last notes ringing out."""
    with tempfile.TemporaryDirectory() as folder:
        run("abc2midi", Path(__file__).with_name(score), number, "-o", f"{folder}/tune.mid")
        run("fluidsynth", "-ni", "-C0", "-g", 0.5, "-r", RATE, "-o", "synth.dynamic-sample-loading=1",
            "-F", f"{folder}/tune.wav", SOUNDFONT, f"{folder}/tune.mid")
        return unit(read(f"{folder}/tune.wav"))


def articulated(words, speed=1.0):
    """How Festival's voice would say the words, `speed` times as fast as it would of itself: every 5 ms a
    mel-cepstrum of the mouth, and a pitch (0: unvoiced)."""
    with tempfile.TemporaryDirectory() as folder:
        run("festival", "--pipe", text=f"""(voice_cmu_us_slt_arctic_hts)
            (hts_dump_feats (SynthText "{words}") hts_feats_list "{folder}/labels")""")
        run("hts_engine", "-m", SPEAKER, "-r", speed, "-om", f"{folder}/mouth", "-of", f"{folder}/pitch",
            f"{folder}/labels")
        pitches = np.exp(np.fromfile(f"{folder}/pitch", np.float32))
        return np.fromfile(f"{folder}/mouth", np.float32).reshape(len(pitches), -1), pitches


def said(words, **settings):
    """Festival's voice saying the words, as it would with these settings of its engine (such as `fm`, half-tones
    higher; `jf`, how far its pitch roams; `b`, how sharp its vowels are; `r`, how fast it speaks; `a`, how far
    its spectrum is warped, 0.45 as built)."""
    with tempfile.TemporaryDirectory() as folder:
        run("festival", "--pipe", text=f"""(voice_cmu_us_slt_arctic_hts)
            (hts_dump_feats (SynthText "{words}") hts_feats_list "{folder}/labels")""")
        options = [item for name, value in settings.items() for item in (f"-{name}", value)]
        run("hts_engine", "-m", SPEAKER, *options, "-ow", f"{folder}/said.wav", f"{folder}/labels")
        rate, sound = wavfile.read(f"{folder}/said.wav")
        return signal.resample_poly(sound / 32768, RATE, rate)


def encode(sound, path, speech=False):
    """Only lame's own header tells the player where an mp3 really starts and ends, as a loop needs. Speech is
    tagged as such: the game lets a voice be heard above the rest."""
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        wavfile.write(wav.name, RATE, np.round(sound * 32767).astype(np.int16))
        if path.suffix == ".ogg":
            run("oggenc", "-q", 3, "--serial", 1, "-o", path, wav.name)
        else:
            tag = ["--add-id3v2", "--tg", "Speech"] if speech else []
            run("lame", "-V", 5, "--resample", RATE / 1000, *tag, wav.name, path)


def decode(path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as wav:
        if path.suffix == ".ogg":
            run("oggdec", "-o", wav.name, path)
        else:
            run("lame", "--decode", path, wav.name)
        return read(wav.name)
