"""Bakes recipes into the folder above, then decodes each file again and checks it."""

import sys
from pathlib import Path

import numpy as np

import animals, field, interface, kitchen, machines, music, voices  # noqa: F401 (they fill RECIPES)
from mastering import RECIPES, VOICE, loudness
from studio import decode, encode
from toolbox import RATE, samples

FOLDER = Path(__file__).resolve().parent.parent


def faults(recipe, sound):
    if recipe.seconds and len(sound) != samples(recipe.seconds):
        yield "wrong length"
    if np.abs(sound).max() > 0.999:
        yield "clips"
    if abs(loudness(sound) - recipe.level) > 2:
        yield "misses its loudness"
    usual_step = np.percentile(np.abs(np.diff(sound, axis=0)), 99)
    if recipe.loops and np.abs(sound[0] - sound[-1]).max() > usual_step:
        yield "clicks where it loops"
    if np.abs(sound[[0] if recipe.loops else [0, -1]]).max() > usual_step / 4:
        yield "clicks as it starts"


def main(names):
    recipes = {Path(name).stem: recipe for name, recipe in RECIPES.items()}
    wanted = [Path(name).stem for name in names] or sorted(recipes)
    if unknown := [name for name in wanted if name not in recipes]:
        return f"No recipe for {', '.join(unknown)}"
    failed = []
    for recipe in map(recipes.get, wanted):
        encode(recipe.render(), FOLDER / recipe.name, speech=recipe.level == VOICE)
        sound = decode(FOLDER / recipe.name)
        found = ", ".join(faults(recipe, sound))
        print(f"{recipe.name:28} {'loop' if recipe.loops else 'once'} {len(sound) / RATE:5.2f} s"
              f"  loudness {loudness(sound):5.1f} dB  peak {np.abs(sound).max():.2f}  {found}")
        if found:
            failed.append(recipe.name)
    return f"Faulty: {', '.join(failed)}" if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
