"""The scores, played."""

from mastering import EVENT, MUSIC, loop, once
from studio import played
from toolbox import *


@loop("MainBgSound.mp3", 32 * 4 * 60 / 108, MUSIC)  # bars, beats, tempo
def farm_tune():
    return filtered(played("farm.abc"), "highpass", 110)  # deep bass would use up the level and not be heard


def lullaby(phrase, seconds):
    sound = filtered(played("lullaby.abc", phrase).mean(axis=1), "bandpass", (160, 5000))
    return faded(sound[: samples(seconds)], 0.005, 0.5)


# The scenes start the phrases 4 s apart. Each rings on under the next, so that a late frame leaves no hole.
for phrase, seconds in {1: 4.6, 2: 4.6, 3: 4.6, 4: 2.0}.items():
    once(f"Radio_Sound_{phrase}.mp3", seconds, EVENT + 2)(lambda p=phrase, s=seconds: lullaby(p, s))
