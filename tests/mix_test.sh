#!/usr/bin/env bash
# Mixes a walk through each level named, and the shop's sale of each product, through the game's own mixer, and
# checks what an audio lead would: each mix's loudness and true peak, and that a speech recogniser that knows
# English at large hears the praise right, in each mix and for each word over all of them.
# usage: mix_test.sh PLAYTEST LEVEL...
set -euo pipefail
playtest=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mixes=()
for level in "${@:2}"; do
    if [[ $level == shop ]]; then
        for product in {1..10}; do mixes+=("shop --product $product:shop$product"); done
    else
        mixes+=("$level:$level")
    fi
done
pairs=()
walks=()
for mix in "${mixes[@]}"; do
    name=${mix#*:}
    # shellcheck disable=SC2086 # the walk's words
    "$playtest" listen ${mix%:*} --out "$folder/$name.wav" --trace "$folder/$name.trace" >"$folder/$name.log" 2>&1 &
    walks+=($!)
    pairs+=("$folder/$name.wav" "$folder/$name.trace")
done
failed=0
# By the ids kept as they started: a walk that has already ended is no longer among the shell's jobs.
for walk in "${walks[@]}"; do wait "$walk" || failed=1; done
if ((failed)); then
    cat "$folder"/*.log
    exit 1
fi
"$(dirname "$0")/../tools/mix/hear.py" --check "${pairs[@]}"
