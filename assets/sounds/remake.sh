#!/usr/bin/env bash
# Remakes the named sounds (all of them if none is named) from recipes/, and measures what came out.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh
install_missing "${recipe_packages[@]}"
exec /usr/bin/python3 -B assets/sounds/recipes/remake.py "$@"
