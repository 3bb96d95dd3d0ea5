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

skip() {
    echo "SKIP: $* (scripts/ensure-packages.sh installs it)"
    exit $kSkip
}

require_tools xvfb-run xauth Xvfb xdotool xwininfo dbus-run-session dbus-send
launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [[ -x "$candidate" ]] && launcher=$candidate && break
done
[[ -n "$launcher" ]] || skip "at-spi-bus-launcher (at-spi2-core) is not installed"
# pyatspi is a package of the system's Python, which another python3 earlier
# on the PATH (a virtual environment, pyenv) does not see.
python=
for candidate in /usr/bin/python3 "$(command -v python3 || true)"; do
    if [[ -n "$candidate" && -x "$candidate" ]] && "$candidate" -c 'import pyatspi' 2>/dev/null; then
        python=$candidate
        break
    fi
done
[[ -n "$python" ]] || skip "python3-pyatspi is not installed"

# The rest runs on a display and a session bus of its own.
if [[ -z "${ZANT_A11Y_SESSION:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        dbus-run-session -- env ZANT_A11Y_SESSION=1 bash "$0" "$@"
fi

start_scratch
launcher_pid=
on_cleanup() {
    if [[ -n "$launcher_pid" ]] && kill -0 "$launcher_pid" 2>/dev/null; then
        kill "$launcher_pid" 2>/dev/null || true
    fi
}




started=$EPOCHREALTIME

# The accessibility bus: the session activates its launcher on the first
# question. Should activation be unavailable, start the launcher by hand and
# ask again until it answers.
bus_address() {
    dbus-send --session --print-reply=literal --reply-timeout=5000 --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null
}
address=$(bus_address) || true
if [[ -z "$address" ]]; then
    "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
    launcher_pid=$!
    deadline=$((SECONDS + kWait))
    until address=$(bus_address) && [[ -n "$address" ]]; do
        ((SECONDS < deadline)) || fail "the accessibility bus never answered: $(cat "$work/launcher.log")"
        sleep 0.1
    done
fi
echo "accessibility bus: $(echo "$address" | tr -d ' ')"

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
