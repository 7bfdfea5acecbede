"""Motors and mechanisms. A looping motor makes a whole number of turns, so that its end joins its start."""

from mastering import STEADY, loop, once
from toolbox import *

OVERLAP = 0.06  # a sound that the scene strings together runs this much over, and fades into the next


def motor(seconds, pitch, brightness):
    """A hum that is duller at `brightness` 0.5 and buzzes at 0.9."""
    turns = round(pitch * seconds) / seconds
    harmonics = [brightness**n * between(0.5, 1) * min(1, n * pitch / 400) ** 2 for n in range(1, 25)]  # no drone
    return rough(tone(seconds, turns, harmonics), 12, 0.08)


@loop("Freezer running.mp3", 2.0, STEADY - 4)  # under the pour that it starts with
def grinder():
    crunch = mix(crackle(2, 220, 500, 2400), 0.6 * grains(2, 160, 300, 1200))
    return mix(0.5 * pulsing(motor(2, 55, 0.7), 4, 0.5), pulsing(crunch, 4, 0.8), 0.3 * pulsing(noise(2, 150, 700), 4, 0.7))


@loop("Mixer run.mp3", 2.0, STEADY - 4)  # under the pour that it starts with
def mixer():
    whine = mix(motor(2, 330, 0.8), 0.4 * tone(2, 1320, (1, 0.3)))
    swirl = pulsing(mix(rush(2, [900, 1400, 900], 0.5), 0.5 * bubbles(2, 40, 500, 1600)), 6, 0.6)
    return mix(0.55 * whine, swirl)


@loop("Trimmer.mp3", 1.0)
def clippers():
    return mix(motor(1, 123, 0.88), 0.3 * pulsing(noise(1, 2000, 6000), 123, 1))


@loop("HandMachine.mp3", 1.5)
def mill():
    stones = pulsing(rough(noise(1.5, 130, 750), 40, 0.5), 2, 0.5)
    return mix(0.3 * stones, 0.1 * motor(1.5, 82, 0.7), at(0.05, every(0.375, 4, lambda: knock(430, 0.16))),
               at(0.24, 0.6 * every(0.375, 4, lambda: knock(660, 0.12))), 0.2 * grains(1.5, 50, 1000, 2500))


@loop("Machine_sOUND.mp3", 2.0)
def churn():
    def slosh():
        return mix(rough(swish(0.5, [350, 1000, 450]), 30, 0.6), at(0.12, bubbles(0.25, 5, 220, 620)))

    return mix(0.35 * pulsing(motor(2, 73, 0.78), 4, 0.4), every(0.5, 4, slosh))


@loop("maze_claw_working.mp3", 1.4)
def honey_drum():
    ratchet = at(0.03, every(0.1, 14, lambda: knock(between(950, 1050), 0.035)))
    whirr = pulsing(noise(1.4, 300, 1100), 1, 0.7)
    tank = pulsing(noise(1.4, 210, 290), 2, 0.8)  # the steel drum booms as each of its two frames sweeps past
    return mix(0.55 * whirr, 0.3 * pulsing(motor(1.4, 147, 0.55), 1, 0.5), 0.7 * ratchet, 0.7 * tank)


@loop("ovan_running.mp3", 1.0)
def oven():
    timer = mix(every(0.5, 2, lambda: knock(1900, 0.035)), at(0.25, every(0.5, 2, lambda: knock(1400, 0.035))))
    return mix(0.2 * motor(1, 98, 0.55), 0.12 * noise(1, 200, 1100), at(0.1, timer))


@once("Machine_6.mp3", 2 + OVERLAP, STEADY)
def spinning_machine():
    seconds = 2 + OVERLAP
    wheel = pulsing(mix(noise(seconds, 400, 1500), 0.45 * motor(seconds, 165, 0.55)), 8, 0.55)
    treadle = at(0.1, every(0.5, 4, lambda: knock(310, 0.1)))
    bobbin = every(1 / 16, 32, lambda: knock(1500, 0.02))
    return faded(mix(0.5 * wheel, 0.7 * treadle, 0.25 * bobbin), OVERLAP, OVERLAP)


@once("Machine_5.mp3", 5 + OVERLAP, STEADY)
def knitting_machine():
    def row():
        needles = every(0.125, 8, lambda: mix(ring(0.04, between(1700, 2100), TIN), at(0.05, 0.6 * knock(800, 0.04))))
        return mix(0.7 * needles, 0.45 * swish(1, [600, 1300, 700], 0.6, 0.5), 0.8 * knock(290, 0.12))

    return mix(at(0.03, every(1, 5, row)), 0.12 * faded(motor(5 + OVERLAP, 110, 0.65), OVERLAP, OVERLAP))
