#!/bin/sh
# Remakes the named sounds (all of them if none is named) from recipes/, and measures what came out.
set -eu

missing=
for package in abcmidi festival festvox-us-slt-hts fluidsynth htsengine lame \
    musescore-general-soundfont-small python3-numpy python3-scipy vorbis-tools; do
    dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing="$missing $package"
done
if [ -n "$missing" ]; then
    sudo=
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends $missing
fi

exec /usr/bin/python3 -B "$(dirname "$0")/recipes/remake.py" "$@"
