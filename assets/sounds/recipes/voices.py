"""The praise, and the cheering."""

from mastering import VOICE, once
from studio import said
from toolbox import *

# The words, said as a delighted grown-up says them to a small child: a little higher than the voice's own, its
# pitch roaming wider, its vowels sharpened. Festival's own reading keeps the stress where a listener expects it;
# a tune of our own moved it, and the words were heard as others. Every word is read with the voice's spectrum
# warped a little further than it was built for (0.5 rather than 0.45), which sets its formants a touch lower and
# fuller between 1 and 2 kHz: over the music's flute and bells "good job" was then no longer heard as "and
# john", nor "perfect" as "her thing". "Fantastic" and "Perfect" are said quicker, at or below the voice's own
# pitch, where their "t" and "p" still stand out. "Superb" is said a little slower than those, its "s" not
# lifted, so that the hiss does not take the loudness that its "perb" needs, and with its middle, where the "r"
# is told, lifted twice. Each entry: the words, the reading, how far the consonants above 2.5 kHz are lifted,
# and how far the middle.
WARP = 0.5
LIVELY = {"fm": 3, "jf": 1.5, "b": 0.2, "a": WARP}
PRAISE = {
    "Superb": ("Superb!", {"fm": 2, "jf": 1.0, "r": 1.4, "a": WARP}, 0, 2),
    "Well_Done": ("Well done!", LIVELY, 2, 0),
    "fantastic": ("Fantastic!", {"r": 1.45, "a": WARP}, 2, 0),
    "good_job": ("Good job!", LIVELY, 2, 0),
    "perfect": ("Perfect!", {"fm": -2, "r": 1.45, "a": WARP}, 2, 1),
}
TAIL = 0.06  # after the last word: a praise's file holds its words and no more


def spoken(words, reading, presence, middle):
    """With a presence lift, as for a voice that must carry: its consonants are what tell the words apart; the
    middle, from 900 Hz to 2.2 kHz, is where an "r" is told."""
    sound = filtered(said(words, **reading), "highpass", 160)
    sound = sound + middle * filtered(filtered(sound, "highpass", 900), "lowpass", 2200)
    sound = unit(sound + presence * filtered(sound, "highpass", 2500))
    start, end = np.flatnonzero(np.abs(sound) > 0.01)[[0, -1]]
    return faded(sound[max(0, start - samples(0.03)) : end + samples(TAIL)], 0.01, TAIL)


for name, line in PRAISE.items():
    once(f"Appriciation_{name}.mp3", None, VOICE)(lambda line=line: spoken(*line))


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
