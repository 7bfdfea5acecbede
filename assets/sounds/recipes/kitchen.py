"""Pouring, shaking, doors and dishes."""

from mastering import FREQUENT, STEADY, loop, once
from toolbox import *


def filling(seconds, hollow):
    """Water running into a vessel, whose `hollow` note rises as it fills."""
    splash = mix(0.35 * rough(noise(seconds, 900, 5500), 35, 0.7), 0.6 * rough(rush(seconds, hollow, 0.1), 20, 0.8))
    drops = mix(bubbles(seconds, int(seconds * 40), 400, 1200), 0.6 * bubbles(seconds, int(seconds * 110), 1100, 3600))
    return faded(mix(splash, drops)[: samples(seconds)], 0.08, 0.3)


def shake(pitch):
    salt = mix(grains(0.14, 70, pitch, pitch * 2), noise(0.16, pitch * 1.3, 8000))
    return shaped(salt, {0: 0, 0.2: 1, 0.5: 0.3, 1: 0})


@once("add_water.mp3", 1.3, FREQUENT)
def water_into_bowl():
    return filling(1.3, [550, 950])


@once("pouring2.mp3", 2.5, FREQUENT)
def water_from_jug():
    return filling(2.5, [420, 650, 1150])


@loop("pour_liquid.mp3", 2.2, FREQUENT - 1)  # also played once, so it starts and ends between two gulps
def thick_pour():
    gulps = every(0.2, 11, lambda: at(between(0.01, 0.05), bubble(between(230, 360))))
    stream = mix(0.35 * rough(noise(2.2, 450, 2600), 25, 0.7), 0.55 * bubbles(2.2, 120, 450, 1700))
    return faded(mix(gulps, pulsing(stream[: samples(2.2)], 11, 0.5))[: samples(2.2)], 0.015, 0.03)


@loop("maker_pouring_sugar 2.mp3", 1.5)  # also played once
def dry_pour():
    sand = mix(0.4 * rough(noise(1.5, 1500, 7000), 150, 0.5), grains(1.5, 450, 1800, 5500), 0.15 * noise(1.5, 300, 900))
    return faded(sand[: samples(1.5)], 0.012, 0.02)


@loop("shake_salt.mp3", 0.4, STEADY)  # down and up again; also played once
def shaker():
    return mix(shake(2800), at(0.2, 0.55 * shake(2200)))


@once("put sound.mp3", 0.35, FREQUENT)
def set_down():
    return mix(0.3 * swish(0.08, 1300), at(0.04, mix(knock(300, 0.11), 0.5 * ring(0.28, 1480, GLASS))),
               at(0.12, 0.25 * ring(0.2, 1490, GLASS)))


@once("door_close.mp3", 0.7, FREQUENT)  # often with a tap, whose knock its latch must not pile onto
def door():
    latch = mix(knock(1900, 0.03), at(0.025, 0.6 * knock(1300, 0.03)))
    hinge = throat(0.36, [90, 160, 140], [(750, 70, 1), (1350, 90, 0.8), (2300, 150, 0.4)], 0.25, 0.2)
    swing = swish(0.4, [300, 700, 400], 0.6, 0.5)
    return mix(0.5 * latch, at(0.05, mix(0.35 * shaped(hinge, [0, 1, 0.6, 0]), 0.4 * swing)),
               at(0.45, mix(0.3 * thud(220, 0.1), 0.5 * knock(700, 0.05), at(0.02, 0.45 * knock(1700, 0.03)))))


@once("oven_ok.mp3", 1.0)
def oven_bell():
    return mix(ring(1.0, note("C6"), BELL), 0.5 * ring(0.8, note("C5"), BELL), 0.15 * knock(900, 0.03))


@once("Eating.mp3", 0.6, FREQUENT)  # a sharp bite, which its peak holds to this
def bite():
    def crunch(seconds, high):
        crumbs = shaped(crackle(seconds, int(seconds * 170), 700, high), [1, 0.9, 0.2])
        return mix(crumbs, 0.35 * thud(190, 0.09))

    return mix(crunch(0.17, 6000), at(0.26, 0.55 * crunch(0.11, 3000)), at(0.44, 0.4 * crunch(0.1, 2200)))
