#!/usr/bin/env bash
# The real zantpaigow read through the desktop accessibility bus (AT-SPI), as
# a screen reader reads it:
#
#   zantpaigow_a11y_e2e.sh PROGRAM
#
# Runs on a virtual X display with a D-Bus session of its own; the session
# starts the accessibility bus launcher (and through it the registry) on
# demand. a11y_table.py reads the About box (its text, banner and OK buttons),
# Enter closes it, then a11y_table.py reads the table before a bet, stakes $25
# with the key "5" and reads the dealt table. Leaves through Game > Exit and
# expects status 0. Waits poll under a timeout.
set -euo pipefail

program=${1:?program}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/e2e_common.sh"

require_tools xvfb-run xauth Xvfb xdotool xwininfo dbus-run-session dbus-send
source "$here/a11y_common.sh"
require_a11y

# The rest runs on a display and a session bus of its own.
if [[ -z "${ZANT_A11Y_SESSION:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        dbus-run-session -- env ZANT_A11Y_SESSION=1 bash "$0" "$@"
fi

start_scratch
on_cleanup() { stop_a11y_launcher; }
started=$EPOCHREALTIME
start_a11y_bus

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 \
    "$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!

about=$(await_window)
ZANT_A11Y_WAIT=$kWait "$python" "$here/a11y_table.py" about "$pid" ||
    fail "the About box did not read as it shows"
xdotool windowfocus --sync "$about" key Return
await_gone "$about"
table=$(await_window '^ZANT\(tm\) Pai Gow$')

ZANT_A11Y_WAIT=$kWait "$python" "$here/a11y_table.py" table "$pid" "$table" ||
    fail "the table did not read as it shows"

# Leave through Game > Exit.
exit_through_game_menu "$table"
((exit_status == 0)) || fail "the program ended with status $exit_status after Exit"
awk -v from="$started" -v to="$EPOCHREALTIME" 'BEGIN {
    printf "PASS: the table read through AT-SPI before and after a deal; Exit gave status 0 (%.1fs)\n", to - from }'
