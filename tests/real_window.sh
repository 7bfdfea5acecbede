#!/usr/bin/env bash
# Plays the real program in a real window with real pointer events, as a new user would, and listens to the mix.
# usage: xvfb-run real_window.sh GAME
set -euo pipefail
game=$1
export XDG_CONFIG_HOME=$(mktemp -d) SDL_AUDIODRIVER=disk SDL_VIDEODRIVER=x11
export SDL_DISKAUDIOFILE=$XDG_CONFIG_HOME/mix.raw
log=$XDG_CONFIG_HOME/log
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT

fail() { echo "FAILED: $*"; cat "$log"; exit 1; }

launch() {
    "$game" --window 1136x640 >"$log" 2>&1 &
    pid=$!
    # The first window can be replaced while OpenGL starts; the one that stays is there once the game has begun.
    for _ in {1..300}; do
        grep -qs tumbleroot_app_init "$log" && break
        sleep 0.1
    done
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tumbleroot$')
    xdotool windowfocus "$window"
    sleep 2
    loading=$(stat -c %s "$SDL_DISKAUDIOFILE") # this much of the mix is the loading screen's: music alone
}

# Takes a stage point, whose y points up.
# The window can be gone while the game is still ending, so a click that finds none is no failure.
click() { xdotool mousemove --window "$window" "$1" $((640 - $2)) click 1 2>/dev/null || true; }

# How fast the game runs depends on the machine, so each gesture is repeated until it has had its effect.
repeat_until() {
    for _ in {1..60}; do
        "$1" && return
        "$2"
    done
    fail "$2 never led to $1"
}

music_is_off() { grep -qs '"MusicOn": 0' "$XDG_CONFIG_HOME/tumbleroot/settings.json"; }
switch_music_off() { click 1086 470; sleep 0.8; click 954 299; sleep 0.4; }
has_quit() { ! kill -0 "$pid" 2>/dev/null; }
# Leaving takes a moment, and longer under the sanitizers.
escape_and_yes() {
    click 1074 460
    sleep 0.8
    xdotool key Escape
    sleep 0.8
    click 699 254
    for _ in {1..40}; do
        has_quit && return
        sleep 0.1
    done
}
title_is_up() { grep -q 'keycode' "$log"; }
press_a_key() { xdotool key a; sleep 0.3; }

quit() {
    repeat_until has_quit escape_and_yes
    wait "$pid" || fail "the game left with status $?"
}

# The loudest sample, from 0 to 32768, in so many bytes of the mix or in all of it.
peak() { head -c "${1:--0}" "$SDL_DISKAUDIOFILE" | od -An -v -td2 -w2 | awk '{ v = $1 < 0 ? -$1 : $1; if (v > p) p = v } END { print p + 0 }'; }

launch
repeat_until music_is_off switch_music_off
quit
(($(peak "$loading") > 300)) || fail "no music on the first run"
(($(peak) < 32767)) || fail "the mix clips"

launch
repeat_until title_is_up press_a_key
quit
(($(peak "$loading") == 0)) || fail "the music is back on"
(($(peak) > 300)) || fail "no effects on the second run"
