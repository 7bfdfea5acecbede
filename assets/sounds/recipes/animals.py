"""The hen, the cow, the crow and the beetles: a pitch that moves, through a throat of the animal's size."""

from mastering import FREQUENT, loop, once
from toolbox import *


def cluck(pitch):
    """A "buk": the beak snaps open and the voice drops at once."""
    voice = throat(0.1, {0: pitch * 0.8, 0.25: pitch * 1.15, 1: pitch * 0.75},
                   [([600, 950, 650], 160, 1), ([1300, 1600, 1250], 220, 0.6), (2800, 350, 0.25)], 0.3, 0.5)
    return shaped(voice, {0: 0, 0.1: 1, 0.45: 0.7, 1: 0})


def squawk(seconds, pitch):
    """A "gaawk": the voice breaks upwards and is held."""
    voice = throat(seconds, {0: pitch * 0.6, 0.1: pitch * 0.97, 0.3: pitch * 1.05, 0.75: pitch * 0.97, 1: pitch * 0.72},
                   [([850, 1250, 1200, 900], 260, 1), ([1700, 2200, 1800], 300, 0.7), (3300, 400, 0.3)], 0.22, 0.5)
    return shaped(voice, {0: 0, 0.1: 1, 0.65: 0.75, 1: 0})


def clucks(pitches):
    """A cluck for each {time: pitch}."""
    return mix(*(at(time, cluck(pitch)) for time, pitch in pitches.items()))


def chew():
    mouth = rough(swish(0.2, [500, 1100, 600], 0.5, 0.25), 60, 0.7)
    return mix(mouth, 0.7 * crackle(0.13, 13, 700, 3200, [1, 0.3]), 0.3 * thud(170, 0.1))


def slurp(seconds):
    sucking = rough(swish(seconds, [600, 1100, 2100], 0.2, 0.6), 70)
    return mix(0.7 * sucking, 0.5 * bubbles(seconds, 7, 600, 1700), at(seconds * 0.85, 0.8 * bubble(between(280, 340))))


@once("Chicken.mp3", 1.6)
def proud_hen():
    lead_in = clucks({0: 370, 0.2: 385, 0.38: 410, 0.56: 450})
    return echoing(mix(0.85 * lead_in, at(0.67, squawk(0.55, 720)), 0.6 * clucks({1.38: 380})), 0.2, 0.12)


@once("Chicken_1.mp3", 1.2)
def flapping_hen():
    wings = every(0.165, 7, lambda: mix(swish(0.14, [350, 900, 500], 0.8, 0.3), 0.25 * swish(0.1, 2800)))
    fuss = clucks({0.03: 430, 0.2: 470, 0.35: 440, 0.85: 420, 1.03: 380})
    return mix(0.6 * wings, fuss, at(0.5, 0.7 * squawk(0.22, 620)))


@once("ChickenEgg.mp3", 1.8)
def laying_hen():
    effort = clucks({0: 350, 0.16: 390, 0.3: 440, 0.42: 500})
    return echoing(mix(0.7 * effort, at(0.6, 1.2 * bubble(400)), clucks({0.82: 440}), at(0.93, squawk(0.42, 780)),
                       0.65 * clucks({1.43: 410, 1.6: 370})), 0.2, 0.12)


@once("CrowSound.mp3", 1.4)
def crow():
    def caw(seconds, pitch):
        voice = throat(seconds, {0: pitch * 0.8, 0.2: pitch, 0.65: pitch * 0.95, 1: pitch * 0.72},
                       [([1000, 1400, 1350, 1050], 240, 1), (1850, 280, 0.7), (2900, 400, 0.15)], 0.55, 0.2)
        return shaped(pulsing(voice, round(seconds * 70), 0.55), {0: 0, 0.15: 1, 0.65: 0.8, 1: 0})

    return echoing(mix(caw(0.27, 480), at(0.42, caw(0.27, 500)), at(0.85, 0.85 * caw(0.38, 450))), 0.25, 0.15)


@once("Cow_Moos.mp3", 1.5)
def moo():
    mouth = [({0: 240, 0.17: 280, 0.36: 560, 0.7: 520, 1: 300}, 110, 1),  # closed, open, and rounding again
             ({0: 650, 0.17: 700, 0.36: 980, 0.7: 880, 1: 650}, 120, 0.7), (2200, 250, 0.12)]
    pitch = {0: 98, 0.15: 118, 0.33: 158, 0.5: 150, 0.65: 154, 0.85: 126, 1: 92}
    voice = throat(1.4, pitch, mouth, 0.45, 0.6) * (1 + 0.12 * wander(1.4, 6))
    breath = shaped(rough(noise(1.4, 250, 1400), 30, 0.5), {0: 0, 0.3: 0.5, 0.8: 0.6, 1: 0.3})
    grunt = pulsing(throat(0.3, [80, 92, 78], mouth[:2], 0.7, 0.8), 12, 0.6)  # the voice catching as it starts
    moo = mix(voice, 0.25 * breath, 0.5 * at(0.0, grunt))
    return echoing(shaped(moo, {0: 0, 0.07: 0.45, 0.2: 0.55, 0.38: 1, 0.75: 0.85, 1: 0}), 0.2, 0.12)


@loop("Cow_walk.mp3", 1.0)
def cow_walks():
    def hoof(pitch):
        return mix(0.7 * thud(pitch / 2.5, 0.13), knock(pitch), 0.2 * crackle(0.08, 8, 900, 3500))

    steps = mix(hoof(400), at(0.25, 0.45 * hoof(460)), at(0.5, hoof(350)), at(0.75, 0.45 * hoof(440)))
    return at(0.02, mix(steps, at(0.1, 0.45 * ring(0.55, 587, TIN)), at(0.62, 0.28 * ring(0.45, 587, TIN))))


@loop("Coweating.mp3", 1.5, FREQUENT)
def cow_munches():
    return every(0.375, 4, lambda: mix(chew(), at(0.12, 0.4 * rough(swish(0.22, [500, 280], 0.6), 50))))


@loop("Cow_Water.mp3", 1.0, FREQUENT)
def cow_drinks():
    return mix(every(0.5, 2, lambda: slurp(0.3)), 0.2 * bubbles(1, 22, 800, 2600))


@once("eat.mp3", 1.2, FREQUENT)  # serves for eating and for drinking
def munch_and_slurp():
    return mix(every(0.24, 3, chew), at(0.74, slurp(0.3)))


@once("CowMilk.mp3", 4.0, FREQUENT)
def milking():
    def squirt(fill):
        pitch = (2700, 2200)[fill % 2] - 70 * fill  # left hand, right hand; duller as the bowl fills
        bowl = rush(0.3, 700 + 45 * fill, 0.06)
        jet = mix(rough(rush(0.3, [pitch, pitch * 1.25, pitch], 0.4), 200, 0.5), 0.45 * bowl)
        return mix(shaped(jet, {0: 0, 0.15: 1, 0.6: 0.7, 1: 0}), at(0.08, 0.5 * bubbles(0.28, 6 + fill, 600, 1900)))

    return mix(*(at(0.5 * fill, squirt(fill)) for fill in range(8)))


@once("Kill_Insect.mp3", 0.32, FREQUENT)
def beetle_squeaks():
    """Snatched off the leaf: a scrabble of little legs and one cross chirp, not a whistle."""
    pluck = mix(knock(1600, 0.02), 0.7 * puff(0.05, 1500, 5000), at(0.01, 0.5 * thud(400, 0.05)))
    legs = scatter(0.2, 14, lambda: knock(between(2800, 5200), 0.008))
    chirp = pulsing(mix(noise(0.12, 3500, 6500), 0.5 * tone(0.12, [4200, 5200, 4600])), 9, 0.9)
    return mix(pluck, at(0.05, 0.6 * legs), at(0.16, 0.6 * shaped(chirp, [0, 1, 0.7, 0])))
