# Shared by the scripts that read the real program through the desktop
# accessibility bus (AT-SPI); sourced after e2e_common.sh, not run.
# require_a11y skips the test (exit 77) without the bus launcher or pyatspi
# and leaves the Python that has pyatspi in $python; start_a11y_bus, run
# inside a D-Bus session of the script's own, makes sure the session's
# accessibility bus answers.

require_a11y() {
    launcher=
    local candidate
    for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [[ -x "$candidate" ]] && launcher=$candidate && break
    done
    if [[ -z "$launcher" ]]; then
        echo "SKIP: at-spi-bus-launcher (at-spi2-core) is not installed (scripts/ensure-packages.sh installs it)"
        exit $kSkip
    fi
    # pyatspi is a package of the system's Python, which another python3
    # earlier on the PATH (a virtual environment, pyenv) does not see.
    python=
    for candidate in /usr/bin/python3 "$(command -v python3 || true)"; do
        if [[ -n "$candidate" && -x "$candidate" ]] && "$candidate" -c 'import pyatspi' 2>/dev/null; then
            python=$candidate
            break
        fi
    done
    if [[ -z "$python" ]]; then
        echo "SKIP: python3-pyatspi is not installed (scripts/ensure-packages.sh installs it)"
        exit $kSkip
    fi
}

# The session activates the bus launcher on the first question. Should
# activation be unavailable, the launcher is started by hand (and stopped at
# exit) and asked again until it answers.
launcher_pid=
a11y_bus_address() {
    dbus-send --session --print-reply=literal --reply-timeout=5000 --dest=org.a11y.Bus \
        /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null
}
stop_a11y_launcher() {
    if [[ -n "$launcher_pid" ]] && kill -0 "$launcher_pid" 2>/dev/null; then
        kill "$launcher_pid" 2>/dev/null || true
    fi
}
start_a11y_bus() {
    local address deadline
    address=$(a11y_bus_address) || true
    if [[ -z "$address" ]]; then
        "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
        launcher_pid=$!
        deadline=$((SECONDS + kWait))
        until address=$(a11y_bus_address) && [[ -n "$address" ]]; do
            ((SECONDS < deadline)) || fail "the accessibility bus never answered: $(cat "$work/launcher.log")"
            sleep 0.1
        done
    fi
    echo "accessibility bus: $(echo "$address" | tr -d ' ')"
}
