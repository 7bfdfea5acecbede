#!/usr/bin/env bash
# Mixes a walk through each level named, through the game's own mixer, and checks what an audio lead would: its
# loudness, its true peak, and that a speech recogniser hears the praise right.
# usage: mix_test.sh PLAYTEST LEVEL...
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0
for level in "${@:2}"; do
    "$playtest" listen "$level" --out "$folder/$level.wav" --trace "$folder/$level.trace" >/dev/null 2>&1
    echo -n "$level: "
    /usr/bin/python3 "$(dirname "$0")/../tools/mix/hear.py" --check "$folder/$level.wav" "$folder/$level.trace" || failed=1
done
exit $failed
