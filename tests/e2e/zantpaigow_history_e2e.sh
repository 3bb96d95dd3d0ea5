#!/usr/bin/env bash
# The hand history kept across runs of the real zantpaigow, read through the
# desktop accessibility bus (AT-SPI):
#
#   zantpaigow_history_e2e.sh PROGRAM
#
# Runs on a virtual X display with a D-Bus session of its own. Plays three
# rounds at $25 with the keys, leaves through Game > Exit, then starts the
# program again with the same data folder, opens View > Statistics... and
# View > Hand History..., and expects both to count the three rounds: all
# sessions' figures three, this session's none, its charts offered, three
# rounds listed. Waits
# poll under a timeout.
set -euo pipefail

program=${1:?program}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/e2e_common.sh"
source "$here/a11y_common.sh"

require_tools xvfb-run xauth Xvfb xdotool xwininfo dbus-run-session dbus-send
require_a11y

if [[ -z "${ZANT_HISTORY_SESSION:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        dbus-run-session -- env ZANT_HISTORY_SESSION=1 bash "$0" "$@"
fi

start_scratch
on_cleanup() { stop_a11y_launcher; }
start_a11y_bus

# Starts the program, closes the About box and leaves the table in $table.
start_table() {
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
        "$program" >>"$work/stdout" 2>>"$work/stderr" &
    pid=$!
    local about
    about=$(await_window)
    xdotool windowfocus --sync "$about" key Return
    await_gone "$about"
    table=$(await_window '^ZANT\(tm\) Pai Gow$')
}

# Opens an item of the View menu by its access key ($1) until a window
# named $2 shows; the key is sent again each second while the menu may not
# yet have the keyboard.
open_from_view_menu() {
    local key=$1 name=$2 shown= deadline=$((SECONDS + kWait))
    xdotool windowfocus --sync "$table" key alt+v
    until [[ -n "$shown" ]]; do
        ((SECONDS < deadline)) || fail "View gave no window named /$name/ within ${kWait}s"
        xdotool key "$key"
        shown=$(timeout 1 xdotool search --sync --all --onlyvisible --pid "$pid" --name "$name" 2>/dev/null |
            head -n 1) || true
    done
}

start_table
ZANT_A11Y_WAIT=$kWait "$python" "$here/a11y_table.py" rounds "$pid" "$table" 3 ||
    fail "three rounds could not be played"
exit_through_game_menu "$table"
((exit_status == 0)) || fail "the first run ended with status $exit_status after Exit"
[[ -n "$(find "$XDG_DATA_HOME" -name history.sqlite -size +0)" ]] ||
    fail "no hand history was written under $XDG_DATA_HOME"

start_table
open_from_view_menu s '^ZANT\(tm\) Pai Gow Statistics$'
open_from_view_menu h '^Hand History$'
ZANT_A11Y_WAIT=$kWait "$python" "$here/a11y_table.py" kept "$pid" 3 ||
    fail "the second run did not find the three rounds"
exit_through_game_menu "$table"
((exit_status == 0)) || fail "the second run ended with status $exit_status after Exit"
if grep -F "charts cannot be shown" "$work/stderr"; then
    fail "the program could not load its charts"
fi
echo "PASS: three rounds played, and found after a new start in the statistics and the hand history"
