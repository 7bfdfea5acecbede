#!/usr/bin/env bash
# Installs the game as a packager would, and looks for the licence of each font that it ships and each library
# that is compiled into it, where a desktop user and a packager look for them.
# usage: install.sh BUILD
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
docs=$prefix/share/doc/tumbleroot

fail() { echo "FAILED: $*"; exit 1; }
# Each licence file, and words of the licence's own text.
while IFS=: read -r file words; do
    [[ -f $docs/$file ]] || fail "$file is not installed"
    grep -qF "$words" "$docs/$file" || fail "$file does not hold the licence's text"
    grep -q "^$file: " "$docs/README" || fail "the README there does not name $file"
done <<'LICENCES'
liberation-sans.copyright:PERMISSION & CONDITIONS
dseg.copyright:PERMISSION & CONDITIONS
nlohmann-json.copyright:Permission is hereby granted, free of charge, to any person obtaining a copy
sdl2.copyright:provided 'as-is', without any express or implied
LICENCES

# Every font among the assets is named there.
for font in "$prefix"/share/tumbleroot/*.ttf; do
    grep -qF "shipped as $(basename "$font")" "$docs/README" || fail "the licence of $(basename "$font") is not named"
done
echo "the licences are in $docs"
