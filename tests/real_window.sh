#!/usr/bin/env bash
# Plays the real program in a real window with real pointer events, as a new user would, and listens to the mix.
# The first run plays a level, or only its first SCENES scenes, with the music on; goes back to the title screen;
# switches the music off by mouse; and quits by Esc and yes. The second finds the music still off. Last, a copy
# with a damaged picture and a start with no OpenGL must each be told in a message box.
# usage: xvfb-run real_window.sh GAME PLAYTEST LEVEL [SCENES]
set -euo pipefail
game=$1 playtest=$2 level=$3 scenes=(${4:+--scenes "$4"})
export XDG_CONFIG_HOME=$(mktemp -d) SDL_AUDIODRIVER=disk SDL_VIDEODRIVER=x11
export SDL_DISKAUDIOFILE=$XDG_CONFIG_HOME/mix.raw
log=$XDG_CONFIG_HOME/log
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$XDG_CONFIG_HOME"' EXIT

fail() { echo "FAILED: $*"; cat "$log"; exit 1; }
# Says what the test is waiting for, also to TUMBLEROOT_PROGRESS if that names a file.
say() {
    echo "$*"
    [[ -z ${TUMBLEROOT_PROGRESS:-} ]] || echo "real window: $*" >>"$TUMBLEROOT_PROGRESS"
}

# The mix is 16-bit stereo at 44100 Hz.
second=176400
mixed() { stat -c %s "$SDL_DISKAUDIOFILE"; }
# The loudest sample, from 0 to 32768, of a stretch of the mix.
loudest() { od -An -v -td2 -w2 | awk '{ v = $1 < 0 ? -$1 : $1; if (v > p) p = v } END { print p + 0 }'; }
# ... in so many bytes of the mix or in all of it
peak() { head -c "${1:--0}" "$SDL_DISKAUDIOFILE" | loudest; }
# ... in its last half second
last_half_second_peak() { tail -c $((second / 2)) "$SDL_DISKAUDIOFILE" | loudest; }
# Takes the ends of three stretches of the mix, in bytes: the music alone, which begins it; the level; a quiet one.
# Prints the music's RMS; that of the level's tenths of a second, the quietest one in ten; the loudest sample of
# all; and the loudest of the quiet stretch.
listen() {
    od -An -v -td2 -w2 "$SDL_DISKAUDIOFILE" | awk -v music="$(($1 / 2))" -v level_from="$(($2 / 2))" \
        -v level_to="$(($3 / 2))" -v quiet_from="$(($4 / 2))" -v quiet_to="$(($5 / 2))" '
        { n = NR - 1; v = $1 < 0 ? -$1 : $1; if (v > peak) peak = v }
        n < music { m += $1 * $1 }
        n >= level_from && n < level_to { w += $1 * $1; if (++k == 8820) { ++tenths[int(sqrt(w / k))]; ++count; w = k = 0 } }
        n >= quiet_from && n < quiet_to && v > quiet { quiet = v }
        END {
            for (r = 0; count && seen <= count / 10; ++r) seen += tenths[r]
            print int(sqrt(m / music)), r - 1, peak + 0, quiet + 0
        }'
}

# takes the program and its arguments
launch() {
    : >"$log"
    "$@" --window 1136x640 >"$log" 2>&1 &
    pid=$!
    # The first window can be replaced while OpenGL starts; the one that stays is there once the game has begun.
    for _ in {1..300}; do
        grep -qs tumbleroot_app_init "$log" && break
        sleep 0.1
    done
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Tumbleroot$')
    xdotool windowfocus "$window"
    sleep 2
    loading=$(mixed) # this much of the mix is the loading screen's: music alone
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

# The scene that the player last said had begun.
scene_is() { [[ $(grep ' s: ' "$log" | tail -1) == *": $1" ]]; }
level_screen_is_up() { scene_is LevelScreen; }
title_is_up() { scene_is MainScreen; }
escape() { xdotool key Escape; sleep 1; }
escape_and_yes_in_the_level() { escape; click 699 254; sleep 1.5; }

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
key_is_heard() { grep -q 'keycode' "$log"; }
press_a_key() { xdotool key a; sleep 0.3; }

quit() {
    repeat_until has_quit escape_and_yes
    wait "$pid" || fail "the game left with status $?"
}

begun=$(date +%s)
say "the player plays the $level level${4:+ to the end of its scene $4} under Xvfb, with the music on"
launch "$playtest" real "$level" "${scenes[@]}"
# The loading, title and level screens come first.
entered=
for turn in {1..1500}; do
    if [[ -z $entered ]] && (($(grep -c ' s: ' "$log") > 3)); then
        entered=$(mixed)
        say "the level has begun"
    fi
    ((turn % 75)) || say "still playing, $(($(date +%s) - begun)) s after the start"
    grep -qs -e 'finished after' -e 'scenes played' "$log" && break
    has_quit && fail "the player stopped"
    sleep 0.2
done
played=$(mixed)
((played - ${entered:-$played} > 10 * second)) || fail "the level was not played"
[[ -z ${scenes[*]} ]] || repeat_until level_screen_is_up escape_and_yes_in_the_level
say "it goes back to the title screen, switches the music off and quits"
repeat_until title_is_up escape
repeat_until music_is_off switch_music_off
click 1074 460 # closes the settings
# The panel's own sounds come first; on a busy machine they can be mixed a while after the click.
for _ in {1..40}; do
    sleep 0.5
    (($(last_half_second_peak) == 0)) && break
done
after=$(mixed)
sleep 4
quit
say "$level played in $(($(date +%s) - begun)) s, $(((played - entered) / second)) s of it in the level"

read -r music beneath mix silence < <(listen "$loading" "$entered" "$played" "$after" $((after + 3 * second)))
echo "music alone: RMS $music; in the level: RMS $beneath in its quietest tenth, peak $mix; after it: peak $silence"
((music > 300)) || fail "no music on the first run"
# In a level the music plays at two fifths of its loudness in the menus, and should go on between the effects.
((beneath * 5 > music)) || fail "the music is lost beneath the effects"
((mix < 32767)) || fail "the mix clips"
((silence == 0)) || fail "a sound goes on after the level with the music off"

say "the game is started again, and must not play the music"
launch "$game"
repeat_until key_is_heard press_a_key
quit
music=$(peak "$loading") effects=$(peak)
say "the second run: music peak $music, effects peak $effects"
((music == 0)) || fail "the music is back on"
((effects > 300)) || fail "no effects on the second run"

# Takes what ails the game and how to start it. The game must tell a parent so in a box that fits a screen 1024
# pixels wide, close it on Return, and end.
expect_box() {
    local what=$1 box= width status=0
    shift
    "$@" --window 1136x640 >"$log" 2>&1 &
    pid=$!
    # The box's window has only the newer kind of name, which xdotool does not search.
    for _ in {1..300}; do
        # A window that closes while the tree is read makes the reading fail; the next one will do.
        box=$(xwininfo -root -tree 2>/dev/null | awk '/"Tumbleroot cannot go on"/ { print $1 }') || box=""
        [[ -n $box ]] && break
        sleep 0.1
    done
    [[ -n $box ]] || fail "$what brought no message box"
    width=$(xwininfo -id "$box" | awk '/Width:/ { print $2 }')
    ((width <= 1024)) || fail "the box for $what is $width pixels wide"
    sleep 0.5
    xdotool key --window "$box" Return
    timeout 10 tail --pid "$pid" -f /dev/null || fail "the message box for $what was not closed by Return"
    wait "$pid" || status=$?
    ((status == 1)) || fail "the game with $what left with status $status"
}

# A damaged picture, from the first screen.
say "a copy with a damaged picture must name it in a message box"
copy=$XDG_CONFIG_HOME/copy
assets=$(realpath "$(dirname "$game")/assets")
mkdir "$copy" && cp "$game" "$copy/" && cp -rs "$assets" "$copy/"
rm "$copy/assets/LD_BG.png" && head -c 2000 "$assets/LD_BG.png" >"$copy/assets/LD_BG.png"
expect_box "a damaged picture" "$copy/$(basename "$game")"
grep -q 'LD_BG.png: is cut short' "$log" || fail "standard error does not say what is wrong with the picture"
say "done: a damaged picture was named in a message box"

say "with no OpenGL to be had, the game must say so in a message box"
expect_box "no OpenGL" env SDL_OPENGL_LIBRARY=/nonexistent/libGL.so.1 "$game"
grep -q 'cannot open an OpenGL window' "$log" || fail "standard error does not say why there is no window"
say "done: no OpenGL was told in a message box"
