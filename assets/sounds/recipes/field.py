"""Soil, seeds, water and the tools that work them."""

from mastering import FREQUENT, STEADY, loop, once
from toolbox import *


def scrape(seconds, pitch, peak=0.4):
    """Something dragged through soil."""
    grit = crackle(seconds * 0.9, int(seconds * 110), 900, 5000)
    return shaped(mix(rough(rush(seconds, pitch, 0.8), 120, 0.8), 0.8 * grit), {0: 0, peak: 1, 0.75: 0.6, 1: 0})


def falling_soil(seconds):
    clods = scatter(seconds * 0.7, int(seconds * 25), lambda: puff(0.06, 150, 900), [1, 0.4])
    return mix(clods, 0.4 * shaped(crackle(seconds, int(seconds * 140), 700, 4000), [0.5, 1, 0.4, 0]))


@once("Sand In balty.mp3", 0.45)
def spade():
    return mix(scrape(0.25, [2200, 1100, 700], 0.12), 0.1 * ring(0.14, 1050, TIN), at(0.03, 0.55 * thud(140, 0.16)),
               at(0.2, 0.5 * falling_soil(0.22)))


@once("Sand_Collect_Sfx.mp3", 0.5)
def scoop_and_tip():
    return mix(0.8 * scrape(0.24, [700, 1600]), at(0.2, falling_soil(0.28)))


@once("Shovel.mp3", 0.7, FREQUENT)
def trowel():
    blade = swish(0.36, [2300, 2900], 0.06)
    return mix(scrape(0.38, [800, 1300, 2000], 0.3), 0.2 * blade, at(0.38, 0.8 * falling_soil(0.3)))


@loop("Rakes_Move.mp3", 0.9)
def rake():
    tines = grains(0.9, 45, 900, 2600)
    return mix(scrape(0.48, [800, 1600]), at(0.45, 0.75 * scrape(0.48, [1400, 700])), 0.5 * pulsing(tines, 2, 0.7))


@once("Mask.mp3", 0.25, FREQUENT)  # restarted every 0.25 s, and varied each time by the mixer
def brush():
    """One stroke of a broom: bristles ticking over the floor as the stroke swells and fades."""
    bristles = crackle(0.23, 45, 1500, 7000, [0.6, 1, 0.7, 0.3])
    sweep = rough(rush(0.25, [1300, 2400, 1700], 0.9), 60, 0.9)
    return mix(shaped(sweep, {0: 0.1, 0.35: 1, 1: 0}), 0.7 * bristles, 0.3 * shaped(rush(0.25, 700, 0.5), [0, 1, 0]))


@once("Web_Clean.mp3", 0.38)
def sickle():
    stalks = crackle(0.14, 16, 1200, 6000, [1, 0.5])
    return mix(swish(0.22, [900, 2200, 4200], 0.35, 0.6), at(0.11, stalks), at(0.12, 0.14 * ring(0.25, 2900, GLASS)))


@once("scissor cut.mp3", 0.2, FREQUENT - 1)
def snip():
    blades = shaped(rough(rush(0.09, [2600, 5200], 0.3), 400, 0.6), {0: 0.3, 0.8: 1, 1: 0})
    return mix(0.7 * blades, at(0.075, mix(0.7 * ring(0.1, 2500, TIN), 0.7 * knock(900, 0.04))))


@once("CrackSound.mp3", 0.6)
def uproot():
    """Roots snap, faster and faster, until the plant comes free with a pop that no soil makes."""
    roots = mix(crackle(0.32, 16, 1400, 6000, [0.1, 0.5, 1.5]), 0.25 * scrape(0.34, [300, 700], 0.7))
    pop = struck(tone(0.09, [170, 330, 520], (1, 0.3, 0.1)), 0.004)
    return mix(shaped(roots, [0.3, 0.8, 1]), at(0.31, mix(pop, 0.4 * thud(170), at(0.06, 0.3 * falling_soil(0.2)))))


def seeds(seconds, count, density=1):
    """Seeds landing on soil: little dry ticks of no pitch."""
    return scatter(seconds, count, lambda: puff(between(0.002, 0.006), between(1000, 2200), between(4500, 9000)),
                   density)


@once("Packet_drop.mp3", 0.9, FREQUENT)  # strongest at its start: some fields repeat it every 0.3 s
def seed_packet():
    paper = rough(swish(0.2, 2800, 0.8, 0.25), 90)
    return mix(0.35 * paper, shaped(seeds(0.8, 90, [1, 1, 0.5, 0.2]), [1, 0.8, 0.5, 0.3, 0]))


@once("DropItem.mp3", 0.3, FREQUENT + 1)  # each play is varied by the mixer
def grain_lands():
    """A spill, not a knock, over well before the file ends."""
    spill = shaped(grains(0.16, 24, 700, 2600, [1, 0.8, 0.4]), [1, 0.8, 0.4, 0])
    return mix(0.25 * thud(300, 0.1), spill)


@loop("DropFood.mp3", 1.0)
def feed_into_bucket():
    bucket = scatter(1, 30, lambda: ring(0.09, 410 * between(0.98, 1.02), TIN))
    return mix(grains(1, 130, 700, 2600), 0.25 * bucket, 0.15 * noise(1, 1200, 5000))


@loop("BucketWater.mp3", 2.0)
def watering_can():
    rose = rough(noise(2, 1500, 7000), 50, 0.4)
    return mix(0.45 * rose, bubbles(2, 380, 1400, 5000), 0.6 * bubbles(2, 50, 600, 1400))


@once("add_powder.mp3", 2.0, STEADY)  # restarted as it ends, so it keeps its strength throughout
def spray():
    drops = mix(bubbles(2, 260, 900, 3200), 0.6 * scatter(2, 120, lambda: knock(between(2500, 4500), 0.01)))
    splash = mix(0.5 * rough(noise(2, 500, 2500), 25, 0.8), 0.2 * rough(noise(2, 3000, 7000), 40, 0.5))
    return faded(mix(drops, splash), 0.025, 0.015)  # a sound that leaps to its full strength sounds like a tick
