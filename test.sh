#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_missing "${game_packages[@]}" "${test_packages[@]}"
configure build -DBUILD_TESTING=ON
cmake --build build
run_tests build
