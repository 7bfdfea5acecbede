"""What the recipes are made with. A sound is an array of samples; times are in seconds, pitches in hertz.

Sources come out about equally strong, so that the factors in a recipe read as a balance.
"""

import zlib

import numpy as np
from scipy import interpolate, signal

RATE = 44100
TAU = 2 * np.pi

_dice = np.random.RandomState()


def reseed(name):
    """Gives each sound its own chance, so that it comes out the same whatever else is made."""
    _dice.seed(zlib.crc32(name.encode()))


def between(low, high):
    """A random number, as likely in one octave as in the next."""
    return low * (high / low) ** _dice.rand()


def one_of(choices):
    return choices[_dice.randint(len(choices))]


# Time and shape


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def curve(seconds, stops):
    """Runs smoothly through `stops`: a number, a list spread evenly, or {share of the time: value}."""
    if np.isscalar(stops):
        stops = [stops, stops]
    if not isinstance(stops, dict):
        stops = dict(zip(np.linspace(0, 1, len(stops)), stops))
    return interpolate.pchip_interpolate(list(stops), list(stops.values()), np.linspace(0, 1, samples(seconds)))


def shaped(sound, stops):
    return sound * curve(len(sound) / RATE, stops)


def faded(sound, rise, fall):
    t = clock(len(sound) / RATE)
    gain = np.sin(np.minimum(t / rise, 1) * TAU / 4) * np.sin(np.minimum(t[::-1] / fall, 1) * TAU / 4)
    return (sound.T * gain).T


def struck(sound, attack=0.002):
    """Rises quickly and dies away over the sound's length."""
    return faded(sound * np.exp(-np.linspace(0, 5.5, len(sound))), attack, len(sound) / RATE / 5)


def pulsing(sound, times, depth):
    """Swells a whole number of times, so that a loop stays a loop."""
    return sound * (1 - depth * (0.5 + 0.5 * np.cos(TAU * times * np.arange(len(sound)) / len(sound))))


# Arranging


def at(seconds, sound):
    return np.concatenate([np.zeros(samples(seconds)), sound])


def mix(*sounds):
    total = np.zeros(max(map(len, sounds)))
    for sound in sounds:
        total[: len(sound)] += sound
    return total


def every(interval, count, make):
    """`make()`, afresh, on each of `count` beats."""
    return mix(*(at(beat * interval, make() * between(0.8, 1)) for beat in range(count)))


def scatter(seconds, count, make, density=1):
    """`make()` at `count` chance moments, crowded where the `density` curve is high."""
    share = np.cumsum(curve(seconds, density))
    total = np.zeros(samples(seconds + 1))
    end = 0
    for start in np.searchsorted(share, (np.arange(count) + _dice.rand(count)) / count * share[-1]):
        grain = make() * between(0.25, 1)
        total[start : start + len(grain)] += grain
        end = max(end, start + len(grain))
    return total[:end]


# Sources


def unit(sound):
    return sound / np.abs(sound).max()


def white(seconds):
    return _dice.randn(samples(seconds))


def noise(seconds, low, high):
    """Noise between two pitches, equally strong in each octave. Its end joins its start."""
    count = samples(seconds)
    f = np.fft.rfftfreq(count, 1 / RATE) + 1e-3
    gain = (f * (1 + (low / f) ** 6) * (1 + (f / high) ** 6)) ** -0.5
    sound = np.fft.irfft(np.fft.rfft(white(seconds)) * gain, count)
    return 0.3 * sound / sound.std()


def wander(seconds, speed):
    """A slow random wobble of about -1 to 1."""
    return noise(seconds, speed / 2, speed) * 2


def rough(sound, speed, depth=1):
    """Makes a sound's strength uneven: a hiss becomes a rustle or a scrape."""
    return sound * np.exp(depth * (wander(len(sound) / RATE, speed) - depth / 3))


def rush(seconds, pitch, octaves=0.5):
    """A band of noise whose middle follows the `pitch` curve."""
    f, t, frames = signal.stft(white(seconds), RATE, nperseg=512, noverlap=448)
    middle = np.interp(t, clock(seconds), curve(seconds, pitch))
    gain = np.exp(-0.5 * (np.log2((f[:, None] + 1) / middle) / octaves) ** 2) / np.sqrt(middle)
    sound = signal.istft(frames * gain, RATE, nperseg=512, noverlap=448)[1][: samples(seconds)]
    return 0.3 * sound / sound.std()


def tone(seconds, pitch, harmonics=(1,)):
    phase = TAU * np.cumsum(curve(seconds, pitch)) / RATE
    return unit(sum(gain * np.sin(n * phase + n * n) for n, gain in enumerate(harmonics, 1)))


def throat(seconds, pitch, formants, hoarse=0.1, tilt=1.0):
    """A voice: harmonics of the `pitch` curve through resonances, each (pitch curve, width, strength)."""
    f0 = curve(seconds, pitch) * (1 + 0.008 * wander(seconds, 14) + 0.09 * hoarse * wander(seconds, 220))
    phase = TAU * np.cumsum(f0) / RATE
    formants = [(curve(seconds, middle), width, gain) for middle, width, gain in formants]
    sound = 0
    for n in range(1, int(6000 / f0.mean())):
        resonance = sum(gain / (1 + ((n * f0 - middle) / width) ** 2) for middle, width, gain in formants)
        sound = sound + resonance * n**-tilt * np.sin(n * phase + 0.3 * n * n)
    return unit(rough(sound, 90, hoarse))


# Things that are hit, and water

WOOD = {1: 1, 1.58: 0.6, 2.45: 0.4, 3.9: 0.2}
GLASS = {1: 1, 2.32: 0.5, 4.25: 0.2}
TIN = {1: 1, 1.47: 0.7, 2.09: 0.6, 2.56: 0.4, 3.4: 0.25}
CHIME = {1: 1, 2: 0.15, 2.76: 0.16, 5.4: 0.03}
BELL = {1: 1, 1.003: 0.4, 2.01: 0.3, 2.7: 0.35, 4.9: 0.1}


def ring(seconds, pitch, material):
    """A blow on a `material`, {overtone: strength}. Higher overtones die sooner."""
    modes = [(overtone, gain) for overtone, gain in material.items() if pitch * overtone < 12000]
    return unit(mix(*(gain * struck(tone(seconds / overtone**0.6, pitch * overtone)) for overtone, gain in modes)))


def puff(seconds, low, high):
    return unit(struck(noise(seconds, low, high), min(0.003, seconds / 8)))


def knock(pitch, seconds=0.08):
    return mix(ring(seconds, pitch, WOOD), 0.35 * puff(0.02, pitch, min(pitch * 7, 8000)))


def thud(pitch, seconds=0.2):
    return mix(struck(tone(seconds, [pitch * 1.5, pitch, pitch * 0.9, pitch * 0.85], (1, 0.4, 0.2)), 0.005),
               0.5 * puff(seconds / 2, pitch, pitch * 6))


def bubble(pitch):
    """A bubble rings higher as it nears the surface, and a big one rings longer."""
    return struck(tone(0.012 + 36 / pitch, [pitch, pitch * 1.2, pitch * 1.7]))


def bubbles(seconds, count, low, high, density=1):
    return scatter(seconds, count, lambda: bubble(between(low, high)), density)


def grains(seconds, count, low, high, density=1):
    """Small hard things landing: seeds, sugar, crumbs."""
    return scatter(seconds, count, lambda: ring(between(0.006, 0.02), between(low, high), WOOD), density)


def crackle(seconds, count, low, high, density=1):
    """Small things breaking: stalks, roots, biscuit."""
    return scatter(seconds, count, lambda: puff(between(0.005, 0.025), low, high), density)


def swish(seconds, pitch, octaves=0.5, peak=0.4):
    return shaped(rush(seconds, pitch, octaves), {0: 0, peak: 1, (1 + peak) / 2: 0.3, 1: 0})


def note(name):
    """The pitch of a note such as "C5"."""
    return 440 * 2 ** (("C D EF G A B".index(name[0]) - 9) / 12 + int(name[1]) - 4)


def chimes(names, interval, seconds):
    return mix(*(at(i * interval, ring(seconds, note(name), CHIME)) for i, name in enumerate(names.split())))


# Colouring


def filtered(sound, kind, pitch):
    return signal.sosfilt(signal.butter(2, pitch, kind, fs=RATE, output="sos"), sound, axis=0)


def echoing(sound, seconds=0.3, share=0.2):
    tail = struck(filtered(white(seconds), "bandpass", (250, 5000)), 0.02)
    return mix(sound, share * signal.fftconvolve(sound, tail / np.linalg.norm(tail)))
