# Shared by the scripts that drive the real program on a virtual X display;
# sourced, not run. Gives a scratch folder ($work, where the program keeps
# its settings), the program's process id
# ($pid, set by the script once it starts the program), clean-up at exit,
# fail(), await_window(), await_gone(), await_exit() and
# exit_through_game_menu().
#
# A script may define on_fail (more to print when it fails) and on_cleanup
# (more to stop at exit) before it sources this file or afterwards.

readonly kSkip=77
readonly kWait=20 # seconds allowed for any one thing to happen

# Skips the test (exit 77) unless every named tool is on the PATH.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is not installed (scripts/ensure-packages.sh installs it)"
            exit $kSkip
        fi
    done
}

start_scratch() {
    work=$(mktemp -d)
    # The game keeps its settings under here, never in the user's own.
    export XDG_CONFIG_HOME="$work/config"
    # and its hand history here, never in the user's own data folder.
    export XDG_DATA_HOME="$work/data"
    # The program takes the display the script gives it, even when the
    # tests run on a Wayland desktop, where Qt would try Wayland first.
    unset WAYLAND_DISPLAY WAYLAND_SOCKET XDG_SESSION_TYPE QT_QPA_PLATFORM
    pid=
    trap e2e_cleanup EXIT
}

e2e_cleanup() {
    if [[ -n "${pid:-}" ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
    fi
    if declare -F on_cleanup >/dev/null; then
        on_cleanup
    fi
    rm -rf "$work"
}

fail() {
    echo "FAIL: $*" >&2
    if declare -F on_fail >/dev/null; then
        on_fail
    fi
    if [[ -s "$work/stderr" ]]; then
        echo "--- the program's error stream:" >&2
        cat "$work/stderr" >&2
    fi
    exit 1
}

# The id of a visible window of the program, once there is one; with $1, one
# whose name matches that regular expression.
await_window() {
    local id
    local -a named=()
    [[ $# -eq 0 ]] || named=(--name "$1")
    id=$(timeout "$kWait" xdotool search --sync --onlyvisible --pid "$pid" "${named[@]}" 2>/dev/null |
        head -n 1) || true
    [[ -n "$id" ]] || fail "no window ${1:+named /$1/ }appeared within ${kWait}s"
    echo "$id"
}

# Waits until window $1 is no longer mapped.
await_gone() {
    local id=$1 deadline=$((SECONDS + kWait))
    while grep -q IsViewable <<<"$(xwininfo -id "$id" 2>/dev/null)"; do
        ((SECONDS < deadline)) || fail "window $id did not close within ${kWait}s"
        sleep 0.1
    done
}

# A window's inside: "x y width height" in screen pixels.
geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }'
}

# Whether the program still runs: a child that has ended stays a zombie
# (state Z) until it is waited for.
running() { [[ -e /proc/$pid && "$(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null | cut -c1)" != Z ]]; }

# Reaps the ended program; its exit status is left in exit_status.
exit_status=
reap() {
    exit_status=0
    wait "$pid" || exit_status=$?
    pid=
}

# Waits for the program to end, then reaps it.
await_exit() {
    local deadline=$((SECONDS + kWait))
    while running; do
        ((SECONDS < deadline)) || fail "the program did not end within ${kWait}s"
        sleep 0.05
    done
    reap
}

# The number of visible windows of the program.
count_windows() { xdotool search --maxdepth 1 --onlyvisible --pid "$pid" 2>/dev/null | wc -l; }

# Leaves through Game > Exit and waits for the program to end: from window
# $1 (the table) when given, else from the window that has the keyboard. A menu may be shown a moment before it takes the keyboard,
# and an x that comes first goes to the table; so x is sent again each
# second while the menu is still shown.
exit_through_game_menu() {
    local before next_key=0 deadline=$((SECONDS + kWait))
    before=$(count_windows) # the table, and the Help or Statistics window if open
    if (($# > 0)); then
        xdotool windowfocus --sync "$1" key alt+g
    else
        xdotool key alt+g
    fi
    until (($(count_windows) > before)); do
        ((SECONDS < deadline)) || fail "the Game menu did not open"
        sleep 0.05
    done
    while running && (($(count_windows) > before)); do
        ((SECONDS < deadline)) || fail "Exit in the Game menu was not taken"
        if ((SECONDS >= next_key)); then
            xdotool key x
            next_key=$((SECONDS + 1))
        fi
        sleep 0.05
    done
    await_exit
}
