#!/usr/bin/env bash
# One running game per data folder, under a window manager (openbox on a
# virtual X display):
#
#   zantpaigow_second_copy_e2e.sh PROGRAM
#
# Starts the game and plays a round, which the hand history keeps; then
# minimises the table and starts the program again on the same data folder:
# that copy ends at once with status 0, saying so on the error stream, and
# the first table is back in front. A third start with --second-copy runs,
# and tells at once, in a message box over its table, that it keeps none of
# its rounds. The first copy goes on keeping its rounds: the history holds
# both of its rounds in the end. Every wait polls under a timeout.
set -euo pipefail

program=${1:?program}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/e2e_common.sh"

require_tools xvfb-run xauth Xvfb xdotool xwininfo xprop openbox python3

if [[ -z "${ZANT_E2E_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        env ZANT_E2E_DISPLAY=1 bash "$0" "$@"
fi

start_scratch
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
history_file="$XDG_DATA_HOME/zantpaigow/history.sqlite"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
first= other=
on_cleanup() {
    local p
    for p in $first $other; do kill "$p" 2>/dev/null || true; done
    kill "$wm" 2>/dev/null || true
}
on_fail() {
    echo "--- openbox:" >&2
    cat "$work/openbox.log" >&2
    for f in "$work"/stderr.*; do
        [[ -s "$f" ]] && { echo "--- $f:" >&2; cat "$f" >&2; }
    done
    true
}
deadline=$((SECONDS + kWait))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    ((SECONDS < deadline)) || fail "openbox did not start"
    sleep 0.1
done

# Starts the program as copy $1 with the options after it ($pid set), its
# error stream in $work/stderr.$1; closes the About box and leaves the
# table window's id in $table.
start_table() {
    local name=$1
    shift
    "$program" "$@" 2>>"$work/stderr.$name" &
    pid=$!
    local about
    about=$(await_window)
    xdotool windowactivate --sync "$about" key Return
    await_gone "$about"
    table=$(await_window 'Pai Gow$')
}

# The number of rounds the hand history keeps, read without writing.
kept_rounds() {
    python3 - "$history_file" <<'PY'
import sqlite3, sys
db = sqlite3.connect("file:" + sys.argv[1] + "?mode=ro", uri=True)
print(db.execute("SELECT COUNT(*) FROM rounds").fetchone()[0])
PY
}

# Plays a round at $25 on table $1 with the keys, and waits for the history
# to hold $2 rounds.
play_round() {
    local deadline=$((SECONDS + kWait)) now
    xdotool windowactivate --sync "$1" key 5
    sleep 0.3
    xdotool key d
    until now=$(kept_rounds 2>/dev/null) && ((now == $2)); do
        ((SECONDS < deadline)) || fail "the history holds ${now:-no} rounds, not $2"
        sleep 0.1
    done
}

# The visible window of process $1 whose window type is $2 (NORMAL for a
# main window, DIALOG for a message box).
window_of_type() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
        if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q "_NET_WM_WINDOW_TYPE_$2\b"; then
            echo "$w"
            return
        fi
    done
}
# Leaves through Game > Exit of table $1 and waits for the program to end.
# Under the window manager the program's own windows lie inside frames, so
# the menu is opened again each second until the program has ended.
exit_game() {
    local deadline=$((SECONDS + kWait))
    while running; do
        ((SECONDS < deadline)) || fail "Game > Exit did not end the program"
        xdotool windowactivate --sync "$1" key alt+g 2>/dev/null || true
        sleep 0.3
        xdotool key x 2>/dev/null || true
        sleep 0.7
    done
    reap
}
viewable() { grep -q IsViewable <<<"$(xwininfo -id "$1" 2>/dev/null)"; }
# The client window the window manager stacks on top.
topmost() { xprop -root _NET_CLIENT_LIST_STACKING | awk '{ print $NF }'; }

start_table first
first=$pid first_table=$table
play_round "$first_table" 1

# A second start while the table is minimised.
xdotool windowminimize --sync "$first_table"
"$program" >"$work/stdout.second" 2>"$work/stderr.second" &
pid=$! other=$pid
await_exit
other=
((exit_status == 0)) || fail "the second copy ended with status $exit_status"
grep -q "already running" "$work/stderr.second" ||
    fail "the second copy did not say the game is already running"
pid=$first
deadline=$((SECONDS + kWait))
until viewable "$first_table" && (($(topmost) == first_table)); do
    ((SECONDS < deadline)) || fail "the first table did not come to the front (on top: $(topmost))"
    sleep 0.1
done

# A copy told to run anyway runs, and says at once that it keeps no rounds.
start_table told --second-copy
other=$pid
deadline=$((SECONDS + kWait))
# Under the window manager the program's windows lie inside its frames.
until (($(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l) >= 2)); do
    ((SECONDS < deadline)) || fail "the copy told to run showed no message over its table"
    sleep 0.1
done
grep -q "Another copy of the game is keeping the hand history $history_file" "$work/stderr.told" ||
    fail "the copy told to run did not say it keeps none of its rounds"
[[ -n "${ZANT_E2E_SHOT:-}" ]] && import -window root "$ZANT_E2E_SHOT"
box=$(window_of_type "$pid" DIALOG)
told_table=$(window_of_type "$pid" NORMAL)
[[ -n "$box" && -n "$told_table" ]] || fail "no message box over the table of the copy told to run"
xdotool windowactivate --sync "$box" key Return
await_gone "$box"
exit_game "$told_table"
other=
((exit_status == 0)) || fail "the copy told to run ended with status $exit_status after Exit"

# The first copy keeps its rounds as before.
pid=$first
play_round "$first_table" 2
exit_game "$first_table"
first=
((exit_status == 0)) || fail "the first copy ended with status $exit_status after Exit"
echo "PASS: a second start brought the first table to the front; a copy told to run said it keeps no rounds; no round of the first was lost"
