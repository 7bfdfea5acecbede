#!/usr/bin/env bash
# Each include is put in a header of its own and given to the check that every library's build runs, which
# must turn down those that find their own way to a header, and let the others through.
# usage: include_check.sh CHECK
set -euo pipefail
check=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() { echo "FAILED: $*"; exit 1; }
while IFS='|' read -r verdict include; do
    printf '#pragma once\n%s\n' "$include" >"$folder/file.h"
    if cmake "-DFILES=$folder/file.h" -P "$check" >/dev/null 2>&1; then got=passes; else got=fails; fi
    [[ $got == "$verdict" ]] || fail "$include $got the check"
done <<'INCLUDES'
fails|#include "../shell/globals.h"
fails|#include "../../engine/node.h"
fails|  #  include "shell/../engine/node.h"
fails|#include <../shell/shell/globals.h>
fails|#include "/usr/include/SDL2/SDL.h"
passes|#include "engine/node.h"
passes|#include "levels/common/activity_scene.h"
passes|#include <SDL.h>
passes|#include <nlohmann/json.hpp>
passes|// The old way was #include "../shell/globals.h".
INCLUDES
echo "the include check turns down each path that climbs out of its folder"
