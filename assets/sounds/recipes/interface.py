"""Buttons, panels, rewards and the shop. Whatever has a pitch is in G major, like the music."""

from mastering import FREQUENT, once
from studio import played
from toolbox import *


def glitter(seconds, count, density):
    return scatter(seconds, count, lambda: ring(0.2, note(one_of(["G7", "A7", "B7", "D8", "E8"])), CHIME), density)


@once("Tap_Button.mp3", 0.15, FREQUENT - 2)  # sometimes played twice at once
def tap():
    """A tool taken up: a light wooden tock with a rising pop in it, its body from 700 Hz to 3 kHz, so that a
    phone's small speaker loses none of it."""
    pop = struck(tone(0.1, {0: 760, 1: 1150}, (1, 0.5, 0.3, 0.12)), 0.004)
    return mix(0.6 * ring(0.1, 1250, WOOD), pop, 0.12 * puff(0.015, 1500, 6000))


@once("Button_Scale.mp3", 0.22, FREQUENT)
def appear():
    """Something popping up: a plucked rise and a bubble, warm but high enough for a small speaker."""
    rise = shaped(tone(0.16, [520, 760, 1250], (1, 0.55, 0.35, 0.2, 0.1)), {0: 0, 0.1: 1, 0.6: 0.55, 1: 0})
    return mix(rise, 0.3 * knock(1600, 0.03), at(0.1, 0.45 * bubble(1300)))


@once("PanelIn.mp3", 0.45, FREQUENT)
def panel_in():
    return mix(swish(0.45, [400, 900, 2400], 0.35, 0.6), 0.1 * shaped(tone(0.45, [392, 520, 784]), [0, 0.6, 1, 0]))


@once("PanelOut.mp3", 0.45, FREQUENT)
def panel_out():
    return panel_in()[::-1]


@once("Tool_Exit.mp3", 0.32, FREQUENT)
def tool_slides():
    return swish(0.32, {0: 450, 0.4: 1500, 1: 650}, 0.45)


@once("Sparkle.mp3", 1.0)
def sparkle():
    return echoing(mix(chimes("G5 B5 D6 E6 G6 B6", 0.06, 0.7), at(0.2, 0.15 * glitter(0.55, 9, [1, 0.4]))))


# The reward. It starts with a praise and rings once the praise's words are over, so as not to cover them:
# little bells and a shimmer, falling like the sparks that it goes with.
@once("tool_particle.mp3", 1.2, FREQUENT)
def twinkle():
    bells = mix(*(at(i * 0.07, ring(0.5, note(name), BELL)) for i, name in enumerate("B6 G6 D7 G7".split())))
    shimmer = shaped(rough(noise(0.45, 5000, 11000), 40), {0: 0, 0.2: 1, 1: 0})
    return at(0.5, echoing(mix(bells, 0.25 * shimmer, at(0.06, 0.15 * glitter(0.3, 5, 1)))))


@once("View_Done_Particle.mp3", 1.8)
def fanfare():
    band = played("fanfare.abc").mean(axis=1)
    return faded(mix(band, at(0.55, 0.12 * glitter(1.0, 20, [1, 0.3])))[: samples(1.8)], 0.01, 0.5)


@once("Put_Sfx.mp3", 0.3, FREQUENT)
def put_down():
    """Most often a tool set down on the ground or a bench: a wooden tock with a soft body beneath it."""
    return at(0.004, echoing(mix(0.45 * thud(430, 0.14), knock(640, 0.1), at(0.018, 0.4 * knock(1150, 0.05))), 0.12))


@once("Trash_Object.mp3", 0.4, FREQUENT + 2)
def into_basket():
    wicker = crackle(0.24, 22, 1000, 4500, [1, 0.4, 0.1])
    return mix(0.8 * thud(200, 0.22), 0.4 * knock(440, 0.12), at(0.13, 0.35 * thud(290, 0.14)), 0.4 * wicker)


@once("Bill_Out_Sfx.mp3", 1.05, FREQUENT)
def receipt():
    def line():
        needles = every(1 / 190, 18, lambda: ring(0.008, 1900, TIN))
        return mix(faded(needles, 0.01, 0.01), at(0.1, 0.4 * faded(tone(0.045, 420, (1, 0.6, 0.6, 0.4)), 0.01, 0.01)))

    return mix(every(0.15, 6, line), at(0.88, rough(swish(0.16, [2000, 4200]), 200)))


@once("Coin_Show.mp3", 1.2)
def money():
    coins = scatter(0.75, 20, lambda: ring(between(0.12, 0.3), between(2300, 3900), TIN), [1, 1, 0.3])
    return echoing(mix(0.7 * coins, ring(0.7, note("D6"), BELL), at(0.14, ring(1.0, note("G6"), BELL))))


@once("fridge_Door.mp3", 0.5, FREQUENT)
def drawer():
    rollers = pulsing(rush(0.36, [450, 800, 950], 0.7), 14, 0.6)
    return mix(0.4 * knock(1300, 0.04), 0.7 * shaped(rollers, [0, 0.8, 1, 1, 0]),
               at(0.34, mix(knock(330, 0.13), 0.4 * ring(0.15, 1750, TIN))))
