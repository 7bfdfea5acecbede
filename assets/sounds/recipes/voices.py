"""The praise, and the cheering."""

from mastering import VOICE, once
from studio import articulated
from toolbox import *

# The words, and their tune from the first voiced sound to the last. Left to itself the voice is a monotone; a
# delighted grown-up leaps up on the stressed syllable and glides down from it. Any higher and the vowels blur.
# The two words that end in whispered consonants are said lower, where the voice has more harmonics to show its
# vowels by: over the other sounds of a scene a listener then still tells them apart.
# Last, how much faster than the voice's own slow reading each is said. A run of quick successes praises every
# 0.6 s or so, and a word still going on when the next begins is lost under it: so each is all but over by
# then, the long "Fantastic" said fastest.
PRAISE = {
    "Superb": ("Superb!", {0: 150, 0.2: 145, 0.5: 200, 0.85: 140, 1: 125}, 1.25),
    "Well_Done": ("Well done!", {0: 180, 0.18: 220, 0.38: 192, 0.57: 268, 0.85: 168, 1: 152}, 1.25),
    "fantastic": ("Fantastic!", {0: 188, 0.25: 184, 0.4: 244, 0.52: 276, 0.85: 176, 1: 156}, 1.6),
    "good_job": ("Good job!", {0: 200, 0.12: 228, 0.3: 188, 0.54: 260, 0.85: 168, 1: 152}, 1.25),
    "perfect": ("Perfect!", {0: 150, 0.3: 170, 1: 120}, 1.25),
}

FRAME = 0.005  # the voice's own time step, highest pitch and mel warping
TOP = 16000
WARP = 0.45


def response(mouth, pitches):
    delay = np.exp(-1j * np.pi * np.minimum(pitches / TOP, 1))
    return np.exp(np.polyval(mouth[::-1], (delay - WARP) / (1 - WARP * delay)))


def strength(mouth, pitch):
    return np.linalg.norm(response(mouth, np.arange(pitch, TOP, pitch))) * np.sqrt(pitch)


def spoken(words, tune, speed):
    """Festival's mouth movements over our own pitch. (Shifting finished speech would blur the words.)"""
    mouths, pitches = articulated(words, speed)
    first, last = np.flatnonzero(pitches)[[0, -1]] * FRAME
    t = clock(len(pitches) * FRAME)
    f0 = np.interp(t - first, clock(last - first), curve(last - first, tune)) * (1 + 0.004 * wander(len(t) / RATE, 20))
    phase = TAU * np.cumsum(f0) / RATE
    buzz = sum(np.cos(n * phase) * (n * f0 < TOP) for n in range(1, 85)) * 2 * np.sqrt(f0 / RATE)
    breath = white(len(t) / RATE)

    size = 2048
    sound = np.zeros(len(t) + size)
    for frame in range(1, len(pitches) - 1):
        mouth, start = mouths[frame], samples((frame - 1) * FRAME)
        span = slice(start, start + samples(2 * FRAME))
        source = breath[span]
        if pitches[frame]:  # as strong as at the voice's own pitch, or the stress would move to another syllable
            source = buzz[span] * strength(mouth, pitches[frame]) / strength(mouth, f0[span].mean()) + 0.06 * source
        spectrum = np.fft.rfft(source * np.hanning(len(source)), size)
        sound[start : start + size] += np.fft.irfft(spectrum * response(mouth, np.fft.rfftfreq(size, 1 / RATE)))
    # A presence lift, as for a voice that must carry: its consonants are what tell the words apart.
    sound = filtered(sound, "highpass", 160)
    sound = unit(sound + 2 * filtered(sound, "highpass", 2500))
    start, end = np.flatnonzero(np.abs(sound) > 0.02)[[0, -1]]
    return faded(sound[max(0, start - samples(0.03)) : end + samples(0.02)], 0.01, 0.09)


for name, line in PRAISE.items():
    once(f"Appriciation_{name}.mp3", 1.0, VOICE)(lambda line=line: spoken(*line))


@once("cheer sound.ogg", 1.5)
def cheer():
    def child():
        """One child's "yaaay"."""
        pitch, size, seconds = between(340, 520), between(0.92, 1.1), between(0.9, 1.2)
        mouth = [({0: 380 * size, 0.15: 900 * size, 0.65: 760 * size, 1: 450 * size}, 130, 1),
                 ({0: 2900 * size, 0.15: 2150 * size, 0.65: 2400 * size, 1: 3000 * size}, 200, 0.8), (3700, 300, 0.3)]
        voice = throat(seconds, {0: pitch * 0.75, 0.2: pitch * 1.1, 0.6: pitch, 1: pitch * 0.75}, mouth, 0.08, 0.7)
        return shaped(voice, {0: 0, 0.15: 1, 0.7: 0.7, 1: 0})

    claps = scatter(1.2, 30, lambda: puff(0.04, 800, 2800), [0.3, 1, 0.6])
    return echoing(mix(*(at(between(0.01, 0.2), child()) for _ in range(9)), at(0.1, claps)))
