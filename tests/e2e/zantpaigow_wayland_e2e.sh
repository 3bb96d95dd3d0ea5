#!/usr/bin/env bash
# The real zantpaigow on Wayland, with no X server anywhere:
#
#   zantpaigow_wayland_e2e.sh round      PROGRAM   Qt told to use Wayland
#   zantpaigow_wayland_e2e.sh session    PROGRAM   as a Wayland desktop starts
#                                                  it: WAYLAND_DISPLAY and
#                                                  XDG_SESSION_TYPE=wayland;
#                                                  every window names the
#                                                  desktop entry as its app id
#   zantpaigow_wayland_e2e.sh compositor PROGRAM   nothing but WAYLAND_DISPLAY,
#                                                  as a compositor started from
#                                                  a text console gives it (the
#                                                  session a "tty" one)
#
# The script starts a headless Weston of its own (its socket in a runtime
# folder of its own) and a D-Bus session of its own, whose
# accessibility bus a11y_table.py reads the windows from and acts through, as
# a screen reader's user does: Weston lets no other program type keys or
# move the pointer into the game's windows, as xdotool does on X. OK closes the About box, Bet $25
# deals, Done shows the dealer's tiles and the outcome, Game > Exit ends the
# program, which must give status 0. DISPLAY is unset, and the program must
# have loaded Qt's Wayland platform plugin. Waits poll under a timeout.
set -euo pipefail

mode=${1:?mode}
program=${2:?program}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/e2e_common.sh"

require_tools weston dbus-run-session dbus-send
source "$here/a11y_common.sh"
require_a11y
# Qt's platform plugin for Wayland comes in a package of its own (qt6-wayland).
plugins=$(qtpaths6 --plugin-dir 2>/dev/null || true)
if [[ -n "$plugins" && ! -e "$plugins/platforms/libqwayland-generic.so" ]]; then
    echo "SKIP: Qt's Wayland platform plugin is not installed (scripts/ensure-packages.sh installs it)"
    exit $kSkip
fi

# The rest runs on a session bus of its own, with a runtime folder of its
# own that only its user may enter, as Weston insists: Weston's socket and
# the accessibility bus's lie there, apart from any other test's.
if [[ -z "${ZANT_A11Y_SESSION:-}" ]]; then
    runtime=$(mktemp -d)
    exec env XDG_RUNTIME_DIR="$runtime" dbus-run-session -- env ZANT_A11Y_SESSION=1 bash "$0" "$@"
fi
runtime=$XDG_RUNTIME_DIR

start_scratch
started=$EPOCHREALTIME
weston_pid=
on_cleanup() {
    stop_a11y_launcher
    if [[ -n "$weston_pid" ]] && kill -0 "$weston_pid" 2>/dev/null; then
        kill "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
on_fail() {
    echo "--- Weston's log:" >&2
    tail -n 20 "$work/weston.log" >&2 || true
}

socket=zantpaigow-e2e
weston --backend=headless-backend.so --socket="$socket" --no-config \
    --idle-time=0 --width=1024 --height=768 >"$work/weston.log" 2>&1 &
weston_pid=$!
deadline=$((SECONDS + kWait))
until [[ -S "$runtime/$socket" ]]; do
    kill -0 "$weston_pid" 2>/dev/null || fail "Weston ended before it listened"
    ((SECONDS < deadline)) || fail "Weston did not listen within ${kWait}s"
    sleep 0.1
done

start_a11y_bus

environment=(WAYLAND_DISPLAY="$socket"
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1)
case "$mode" in
round) environment+=(QT_QPA_PLATFORM=wayland) ;;
# The client's side of the protocol on its error stream (some 20 kB).
session) environment+=(XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=1) ;;
compositor) environment+=(XDG_SESSION_TYPE=tty) ;;
*) fail "unknown mode $mode" ;;
esac
env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "${environment[@]}" \
    "$program" >"$work/stdout" 2>"$work/stderr" &
pid=$!

# The platform plugin Qt loaded, as the process maps it.
platform=
deadline=$((SECONDS + kWait))
until [[ -n "$platform" ]]; do
    running || fail "the program ended before it chose a platform"
    ((SECONDS < deadline)) || fail "the program loaded no platform plugin within ${kWait}s"
    platform=$(grep -o '/platforms/lib[^/]*\.so' "/proc/$pid/maps" 2>/dev/null | head -n 1) || true
    sleep 0.05
done
[[ "$platform" == /platforms/libqwayland-* ]] || fail "the program runs on ${platform#/platforms/}, not Wayland"

ZANT_A11Y_WAIT=$kWait "$python" "$here/a11y_table.py" round "$pid" ||
    fail "the round did not play through the accessibility bus"
await_exit
((exit_status == 0)) || fail "the program ended with status $exit_status after Exit"
if [[ "$mode" == session ]]; then
    # A Wayland desktop finds a window's name and icon through its app id:
    # the name of the desktop entry, zantpaigow.desktop.
    ids=$(grep -o 'set_app_id("[^"]*")' "$work/stderr" | sort | uniq -c) || true
    [[ -n "$ids" ]] || fail "no window was given an app id"
    ! grep -qv 'set_app_id("zantpaigow")' <<<"$ids" || fail "windows were given other app ids: $ids"
    echo "app ids: $(tr -s ' ' <<<"$ids")"
fi
awk -v from="$started" -v to="$EPOCHREALTIME" -v plugin="${platform#/platforms/}" 'BEGIN {
    printf "PASS: on Wayland (%s) a round played through AT-SPI; Exit gave status 0 (%.1fs)\n", plugin, to - from }'
