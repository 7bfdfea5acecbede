#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_missing "${game_packages[@]}"
[[ -f build/build.ninja ]] || configure build -DBUILD_TESTING=OFF
cmake --build build --target tumbleroot
exec build/tumbleroot "$@"
