"""The praise, and the cheering."""

from mastering import VOICE, once
from studio import spoken
from toolbox import *

PRAISE = {
    "Superb": "Superb!",
    "Well_Done": "Well done!",
    "fantastic": "Fantastic!",
    "good_job": "Good job!",
    "perfect": "Perfect!",
}

for name, words in PRAISE.items():
    once(f"Appriciation_{name}.mp3", 1.0, VOICE)(lambda words=words: echoing(spoken(words), 0.2, 0.08))


@once("cheer sound.ogg", 1.5)
def cheer():
    def child():
        """ "Yaaay!" """
        pitch, size, seconds = between(340, 520), between(0.92, 1.1), between(0.9, 1.2)
        mouth = [({0: 380 * size, 0.15: 900 * size, 0.65: 760 * size, 1: 450 * size}, 130, 1),
                 ({0: 2900 * size, 0.15: 2150 * size, 0.65: 2400 * size, 1: 3000 * size}, 200, 0.8), (3700, 300, 0.3)]
        voice = throat(seconds, {0: pitch * 0.75, 0.2: pitch * 1.1, 0.6: pitch, 1: pitch * 0.75}, mouth, 0.08, 0.7)
        return shaped(voice, {0: 0, 0.15: 1, 0.7: 0.7, 1: 0})

    claps = scatter(1.2, 30, lambda: puff(0.04, 800, 2800), [0.3, 1, 0.6])
    return echoing(mix(*(at(between(0.01, 0.2), child()) for _ in range(9)), at(0.1, claps)))
