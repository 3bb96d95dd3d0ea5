#!/usr/bin/env bash
# The real zantpaigow under a window manager (openbox on a virtual X display)
# opens where it was left:
#
#   zantpaigow_restart_e2e.sh PROGRAM
#
# Starts with no settings, moves the table window by the window manager and
# resizes it, leaves through Game > Exit, then starts and leaves five times
# more, each time finding the window's inside at the very pixels it had.
# Then maximises it, leaves, and finds it maximised on the next start and
# back at its own place and size when restored. Every wait polls under a
# timeout.
set -euo pipefail

program=${1:?program}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/e2e_common.sh"

require_tools xvfb-run xauth Xvfb xdotool xwininfo xprop openbox wmctrl

if [[ -z "${ZANT_E2E_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        env ZANT_E2E_DISPLAY=1 bash "$0" "$@"
fi

start_scratch
export HOME="$work/home"
mkdir -p "$HOME"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
on_cleanup() { kill "$wm" 2>/dev/null || true; }
on_fail() { echo "--- openbox:" >&2; cat "$work/openbox.log" >&2; }
# The window manager owns the screen once it has set its check window.
deadline=$((SECONDS + kWait))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ((SECONDS < deadline)) || fail "openbox did not start"
    sleep 0.1
done

# Starts the program, closes the About box, and leaves the table window's id
# in $table.
start_table() {
    "$program" 2>>"$work/stderr" &
    pid=$!
    local about
    about=$(await_window)
    xdotool windowactivate --sync "$about" key Return
    await_gone "$about"
    table=$(await_window 'Pai Gow$')
}

# Waits until the table's inside is "$1" ("x y width height").
await_geometry() {
    local deadline=$((SECONDS + kWait)) now
    while now=$(geometry "$table") && [[ "$now" != "$1" ]]; do
        ((SECONDS < deadline)) || fail "the table's inside is $now, not $1"
        sleep 0.1
    done
}

# Under a window manager the program's windows lie inside its frames, not at
# the top of the tree; its menus still do.
count_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# Game > Exit from the table, given the keyboard by the window manager.
leave() {
    xdotool windowactivate --sync "$table"
    exit_through_game_menu
    [[ $exit_status -eq 0 ]] || fail "$1: Game > Exit ended with status $exit_status"
}

maximised() { xprop -id "$table" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT; }

start_table
first=$(geometry "$table")
# Moved and resized through the window manager, as a player drags it.
xdotool windowmove --sync "$table" 211 157
xdotool windowsize --sync "$table" 520 460
sleep 0.3
left=$(geometry "$table")
[[ "$left" != "$first" ]] || fail "the window did not move"
leave "the first run"

for cycle in 1 2 3 4 5; do
    start_table
    await_geometry "$left"
    leave "start $cycle"
done

# Maximised: it opens maximised, and restored it is back where it was.
start_table
wmctrl -i -r "$table" -b add,maximized_vert,maximized_horz
deadline=$((SECONDS + kWait))
until maximised; do
    ((SECONDS < deadline)) || fail "the window was not maximised"
    sleep 0.1
done
sleep 0.3
leave "the maximised run"
start_table
deadline=$((SECONDS + kWait))
until maximised; do
    ((SECONDS < deadline)) || fail "the window did not open maximised"
    sleep 0.1
done
wmctrl -i -r "$table" -b remove,maximized_vert,maximized_horz
await_geometry "$left"
leave "the last run"
echo "PASS: the table opened at $left on five starts and after being maximised"
