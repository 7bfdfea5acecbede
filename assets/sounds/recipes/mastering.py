"""The list of sounds, and how a recipe's result is cut to length and brought to its loudness."""

from dataclasses import dataclass
from typing import Callable

import numpy as np
from scipy import ndimage, signal

from toolbox import RATE, faded, filtered, reseed, samples

# Loudness, in decibels below full scale. The game turns the music down by 27 to 33 dB and the effects not at
# all, so the music is made as loud as it can be. A level's mix of effects then comes to about -18 LUFS, as a
# tablet's games usually are, with the praise a few decibels above the rest, so that a child understands it.
MUSIC = -6.5
VOICE = -14
EVENT = -16  # something that happens now and then
FREQUENT = -19  # something heard again and again, or beneath a voice
STEADY = -21  # something that runs for many seconds

EFFECT_PEAK = 0.5  # two effects at their very peaks, with the music and the praise ducking them, still fit under -1 dBTP
VOICE_PEAK = 0.5
MUSIC_PEAK = 0.87  # leaves room for the encoder's overshoot

RECIPES = {}


@dataclass
class Recipe:
    name: str
    seconds: float
    level: float
    loops: bool
    make: Callable

    def render(self):
        reseed(self.name)
        sound = self.make()
        length = samples(self.seconds) if self.seconds else len(sound)
        sound = np.concatenate([sound, np.zeros((length - len(sound) % length,) + sound.shape[1:])])
        if self.loops:  # what rings on past the end is heard at the start
            sound = sound.reshape((-1, length) + sound.shape[1:]).sum(axis=0)
            sound = filtered(np.concatenate([sound, sound]), "highpass", 70)[length:]
            sound = np.roll(sound, -quiet_start(sound), axis=0)
        else:
            sound = faded(filtered(sound[:length], "highpass", 70), 0.003, 0.015)
        for _ in range(4):  # limiting takes a little loudness away
            sound = sound * 10 ** ((self.level - loudness(sound)) / 20)
            sound = limited(sound, {MUSIC: MUSIC_PEAK, VOICE: VOICE_PEAK}.get(self.level, EFFECT_PEAK))
        return sound


def once(name, seconds, level=EVENT):
    """Marks a function as the recipe of the file `name`, `seconds` long, or as long as it comes out (None)."""
    return lambda make: RECIPES.setdefault(name, Recipe(name, seconds, level, False, make)).make


def loop(name, seconds, level=STEADY):
    """As `once`, for a sound whose end must join its start."""
    return lambda make: RECIPES.setdefault(name, Recipe(name, seconds, level, True, make)).make


def quiet_start(sound, within=0.02):
    """Where in its first moments a loop comes nearest to silence: it is heard from there when it starts."""
    return int(np.abs(sound[: samples(within)].reshape(samples(within), -1)).max(axis=1).argmin())


def loudness(sound):
    """Of the loudest quarter of a second, weighted as the ear hears (little bass, more treble)."""
    sound = filtered(sound.reshape(len(sound), -1), "highpass", 100)
    power = ((sound + 0.58 * signal.lfilter([0.9, -0.9], [1, -0.8], sound, axis=0)) ** 2).mean(axis=1)
    return 10 * np.log10(ndimage.uniform_filter1d(power, RATE // 4, mode="constant").max())


def limited(sound, peak):
    """Turns the sound down smoothly around whatever would pass `peak`."""
    reach = samples(0.02)
    gain = peak / np.maximum(np.abs(sound.reshape(len(sound), -1)).max(axis=1), peak)
    gain = ndimage.minimum_filter1d(gain, 2 * reach + 1, mode="wrap")
    for _ in range(2):
        gain = ndimage.uniform_filter1d(gain, reach, mode="wrap")
    return (sound.T * gain).T
