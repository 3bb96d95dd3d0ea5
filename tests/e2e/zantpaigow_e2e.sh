#!/usr/bin/env bash
# End-to-end checks of the real zantpaigow program on a virtual X display.
#
#   zantpaigow_e2e.sh round           PROGRAM   a whole round through the keys
#   zantpaigow_e2e.sh missing-library PROGRAM   the piece library cannot be loaded
#   zantpaigow_e2e.sh no-display      PROGRAM   started without any display
#
# Windows are awaited with xdotool search --sync under a timeout, screens are
# read with xwininfo and ImageMagick's import; nothing waits a fixed long time.
set -euo pipefail

mode=${1:?mode}
program=${2:?program}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/e2e_common.sh"
readonly kClientWidth=385
readonly kClientHeight=342

require_tools xvfb-run xauth Xvfb xdotool xwininfo import convert

# Runs the rest of this script on a display of its own.
if [[ -z "${ZANT_E2E_DISPLAY:-}" && "$mode" != no-display ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        env ZANT_E2E_DISPLAY=1 bash "$0" "$@"
fi

start_scratch

# ---- helpers -----------------------------------------------------------------




shoot() { import -window root "$work/screen.png"; }

# Prints "white red felt other" pixel counts of a rectangle of the last shot.
classify() {
    local x=$1 y=$2 w=$3 h=$4
    convert "$work/screen.png" -crop "${w}x${h}+${x}+${y}" +repage -depth 8 rgb:- |
        od -An -v -tu1 -w3 |
        awk '{ r = $1; g = $2; b = $3
               if (r >= 200 && g >= 200 && b >= 200) white++
               else if (r >= 150 && g <= 110 && b <= 110) red++
               else if (g > r + 15 && g > b + 5) felt++
               else other++ }
             END { print white + 0, red + 0, felt + 0, other + 0 }'
}

# A fingerprint of a rectangle of the last shot.
fingerprint() {
    convert "$work/screen.png" -crop "${3}x${4}+${1}+${2}" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# The tile boxes, in pixels of the client area: left top width height.
readonly dealer_boxes=("100 17 50 100" "155 17 50 100" "248 10 100 50" "248 65 100 50")
readonly player_boxes=("100 222 50 100" "155 222 50 100" "248 215 100 50" "248 270 100 50")

# True when every box of a side shows a tile face: a dark tile with pips, and
# not what the box showed at the start (a back).
side_face_up() {
    local -n boxes=$1
    local -n backs=$2
    local i left top w h white red felt other
    for i in 0 1 2 3; do
        read -r left top w h <<<"${boxes[$i]}"
        [[ "$(fingerprint $((cx + left)) $((cy + top)) "$w" "$h")" != "${backs[$i]}" ]] || return 1
        read -r white red felt other <<<"$(classify $((cx + left)) $((cy + top)) "$w" "$h")"
        # Pips are white or red and take a few dozen pixels at least.
        ((white + red >= 40)) || return 1
    done
}

side_shows_backs() {
    local -n boxes=$1
    local -n backs=$2
    local i left top w h
    for i in 0 1 2 3; do
        read -r left top w h <<<"${boxes[$i]}"
        [[ "$(fingerprint $((cx + left)) $((cy + top)) "$w" "$h")" == "${backs[$i]}" ]] || return 1
    done
}

# True once the client area shows the felt down its left edge (beside the
# buttons) and along its bottom row, and something other than felt in the
# middle of every tile box.
table_painted() {
    local width=$1 white red felt other box left top w h
    read -r white red felt other <<<"$(classify "$cx" "$cy" 4 "$kClientHeight")"
    ((felt == 4 * kClientHeight)) || return 1
    read -r white red felt other <<<"$(classify "$cx" $((cy + kClientHeight - 1)) "$width" 1)"
    ((felt >= width - 2)) || return 1
    for box in "${dealer_boxes[@]}" "${player_boxes[@]}"; do
        read -r left top w h <<<"$box"
        read -r white red felt other <<<"$(classify $((cx + left + w / 2 - 2)) $((cy + top + h / 2 - 2)) 4 4)"
        ((felt == 0)) || return 1
    done
}

# Takes shots until a check passes: await_screen WHAT CHECK [ARGUMENTS].
await_screen() {
    local what=$1 deadline=$((SECONDS + kWait))
    shift
    until shoot && "$@"; do
        ((SECONDS < deadline)) || fail "within ${kWait}s the table never showed $what"
        sleep 0.1
    done
}

# ---- the cases ----------------------------------------------------------------

play_round() {
    # A settings file cut off in the middle of a line: ignored, with one
    # line on the error stream, and the game starts as it always does.
    mkdir -p "$XDG_CONFIG_HOME/zantpaigow"
    printf '[view]\nrankingTips=false\ntileRank=fal' >"$XDG_CONFIG_HOME/zantpaigow/zantpaigow.ini"
    "$program" >"$work/stdout" 2>"$work/stderr" &
    pid=$!

    # The About box comes first, alone; Enter closes it.
    local about table
    about=$(await_window)
    [[ "$(xdotool getwindowname "$about")" != "ZANT(tm) Pai Gow" ]] ||
        fail "the table appeared before the About box was closed"
    [[ "$(xdotool getwindowname "$about")" == "About ZANT(tm) Pai Gow" ]] ||
        fail "the About box is called \"$(xdotool getwindowname "$about")\" on the desktop"
    xdotool windowfocus --sync "$about" key Return
    await_gone "$about"
    table=$(await_window '^ZANT\(tm\) Pai Gow$')

    # Client area: the window is as wide as the table; the felt starts right
    # under the menu bar and runs to the bottom edge, 342 pixels high.
    local x y width height
    read -r x y width height <<<"$(geometry "$table")"
    ((width == kClientWidth)) || fail "the window is $width pixels wide, not $kClientWidth"
    local menu=$((height - kClientHeight))
    ((menu > 5 && menu < 60)) || fail "a window $height high leaves $menu pixels for the menu bar"
    # The first picture of the table may take a moment to arrive.
    cx=$x
    cy=$((y + menu))
    await_screen "felt over a client area $kClientWidth x $kClientHeight and the eight boxes" \
        table_painted "$width"
    local white red felt other
    read -r white red felt other <<<"$(classify "$x" $((y + menu - 1)) 4 1)"
    ((felt == 0)) || fail "felt reaches above the client area: it is not $kClientHeight high"
    # Centred on the 1024 x 768 screen (no window manager adds a frame).
    ((x == (1024 - width) / 2 && y == (768 - height) / 2)) ||
        fail "the window at $x,$y is not centred"

    # Everything starts face down: remember what a back looks like in each box.
    local -a dealer_backs=() player_backs=()
    local i left top w h
    for i in 0 1 2 3; do
        read -r left top w h <<<"${dealer_boxes[$i]}"
        dealer_backs+=("$(fingerprint $((cx + left)) $((cy + top)) "$w" "$h")")
        read -r left top w h <<<"${player_boxes[$i]}"
        player_backs+=("$(fingerprint $((cx + left)) $((cy + top)) "$w" "$h")")
    done
    read -r white red felt other <<<"$(classify $((cx + 100)) $((cy + 222)) 50 100)"
    ((white + red < 40)) || fail "a back shows pips before the deal"

    # $5, then $20: the stake reaches $25 and the tiles are dealt. Typed
    # wherever the keyboard is: with no window manager to hand it on, the
    # table must have taken it when the About box closed.
    xdotool key 1
    xdotool key 4
    await_screen "the player's tiles face up" side_face_up player_boxes player_backs
    side_shows_backs dealer_boxes dealer_backs || fail "the dealer's tiles were shown at the deal"
    local reds=0
    for i in 0 1 2 3; do
        read -r left top w h <<<"${player_boxes[$i]}"
        read -r white red felt other <<<"$(classify $((cx + left)) $((cy + top)) "$w" "$h")"
        reds=$((reds + red))
    done
    echo "dealt: the player's tiles show $reds red pip pixels"

    # Done: the dealer turns its tiles up.
    xdotool key d
    await_screen "the dealer's tiles face up" side_face_up dealer_boxes dealer_backs
    side_face_up player_boxes player_backs || fail "the player's tiles turned down at the showdown"

    # Help: a window of its own that is left out of the task bar, and no
    # transient of the table, which can still be raised above it.
    # Help > Help...: Alt+H opens the menu and H takes its first item; the
    # H is sent again each second while the menu may not yet have the keys.
    xdotool windowfocus --sync "$table" key alt+h
    local help= deadline=$((SECONDS + kWait))
    until [[ -n "$help" ]]; do
        ((SECONDS < deadline)) || fail "Help > Help... showed no help window within ${kWait}s"
        xdotool key h
        help=$(timeout 1 xdotool search --sync --all --onlyvisible --pid "$pid" \
            --name '^ZANT\(tm\) Pai Gow Help$' 2>/dev/null | head -n 1) || true
    done
    grep -q '_NET_WM_STATE_SKIP_TASKBAR' <<<"$(xprop -id "$help" _NET_WM_STATE)" ||
        fail "the help window $help asks for a button in the task bar: $(xprop -id "$help" _NET_WM_STATE WM_NAME)"
    ! grep -q 'window id' <<<"$(xprop -id "$help" WM_TRANSIENT_FOR)" ||
        fail "the help window is a transient of another window"

    # Leave through Game > Exit.
    exit_through_game_menu "$table"
    ((exit_status == 0)) || fail "the program ended with status $exit_status after Exit"
    local ignored
    ignored=$(grep -c 'ignoring the settings' "$work/stderr" || true)
    ((ignored == 1)) || fail "the cut-off settings file was reported $ignored times"
    echo "PASS: a round played through the keys; help kept out of the task bar; Exit ended the program with status 0"
}

missing_library() {
    # The program alone, with no library beside it or in ../lib, and none
    # on the search path: the first library call cannot be bound. With a
    # language (LANGUAGE value) and the box's title in it, the box speaks
    # that language.
    local case=$1 language=${2:-} title=${3:-}
    mkdir -p "$work/$case/bin"
    cp "$program" "$work/$case/bin/zantpaigow"
    if [[ "$case" == broken ]]; then
        # A file by the library's name that is no library at all.
        echo "not a shared library" >"$work/$case/bin/libzantcard.so.2"
    elif grep -q 'libzantcard\.so\.2' <<<"$(ldconfig -p 2>/dev/null)"; then
        echo "the system has libzantcard.so.2 installed: only the broken case applies"
        return 0
    fi
    # Settings of its own, so that no language chosen earlier speaks instead.
    local -a environment=(LD_LIBRARY_PATH=)
    [[ -n "$language" ]] && environment=(-u LC_ALL -u LC_MESSAGES LD_LIBRARY_PATH= XDG_CONFIG_HOME="$work/config"
        LANGUAGE="$language" LANG="$language.UTF-8")
    env "${environment[@]}" "$work/$case/bin/zantpaigow" >"$work/stdout" 2>"$work/stderr" &
    pid=$!

    # The error is shown in a message box that the player dismisses.
    local box
    box=$(await_window)
    if [[ -n "$title" ]]; then
        [[ "$(xdotool getwindowname "$box")" == "$title" ]] ||
            fail "($case, $language) the box is called \"$(xdotool getwindowname "$box")\", not \"$title\""
    fi
    grep -q 'libzantcard\.so\.2' "$work/stderr" || fail "the error does not name the library"
    xdotool windowfocus --sync "$box" key Return
    await_exit
    ((exit_status != 0)) || fail "the program ended with status 0 without its library"
    grep -q 'libzantcard\.so\.2: .\+' "$work/stderr" || fail "the error gives no reason"
    echo "PASS ($case${language:+, $language}): $(grep -m 1 'libzantcard' "$work/stderr"); status $exit_status"
}

# Without a display, with DISPLAY naming one where no X server answers, and
# with WAYLAND_DISPLAY naming one where no compositor listens (Qt tries
# Wayland first when WAYLAND_DISPLAY is set or the session is a Wayland one,
# and only Wayland when told so): the game's own one-line message on the
# error stream, saying what did not answer, and status 2, never Qt's abort.
no_display() {
    local status n=90
    while [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]]; do n=$((n + 1)); done
    # A runtime folder where no compositor listens (Wayland's default is
    # wayland-0 in it).
    local runtime=$work/runtime
    mkdir -m 700 "$runtime"
    # What the message must say | the environment
    local -a cases=(
        "no display \(DISPLAY and WAYLAND_DISPLAY are unset\)|"
        "the display :$n does not answer|DISPLAY=:$n"
        "the Wayland display wayland-0 does not answer|QT_QPA_PLATFORM=wayland"
        "the Wayland display nowhere does not answer|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=nowhere"
        "the Wayland display nowhere does not answer|QT_QPA_PLATFORM=wayland DISPLAY=:$n WAYLAND_DISPLAY=nowhere"
        "the display :$n does not answer|QT_QPA_PLATFORM=xcb DISPLAY=:$n WAYLAND_DISPLAY=nowhere"
        "the Wayland display nowhere does not answer and DISPLAY is unset|WAYLAND_DISPLAY=nowhere"
        "the Wayland display nowhere does not answer and DISPLAY is unset|XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=nowhere"
        "the Wayland display wayland-0 does not answer and DISPLAY is unset|XDG_SESSION_TYPE=wayland"
        "neither the Wayland display nowhere nor the display :$n answers|DISPLAY=:$n WAYLAND_DISPLAY=nowhere"
        "neither the Wayland display nowhere nor the display :$n answers|QT_QPA_PLATFORM=wayland;xcb DISPLAY=:$n WAYLAND_DISPLAY=nowhere"
    )
    local entry expected environment
    for entry in "${cases[@]}"; do
        expected=${entry%%|*}
        environment=${entry#*|}
        status=0
        # shellcheck disable=SC2086 # the environment is words of NAME=value
        env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
            XDG_RUNTIME_DIR="$runtime" $environment "$program" >"$work/stdout" 2>"$work/stderr" || status=$?
        local with="with ${environment:-nothing}"
        ((status == 2)) || fail "$with the program ended with status $status, not 2: $(cat "$work/stderr")"
        [[ $(wc -l <"$work/stderr") -eq 1 ]] || fail "$with expected one line on the error stream"
        grep -qE "^zantpaigow: $expected; .*xvfb-run" "$work/stderr" ||
            fail "$with the message does not say \"$expected\" and how to run without a display"
        echo "PASS: $with: $(cat "$work/stderr"); status $status"
    done
}

case "$mode" in
round) play_round ;;
missing-library)
    missing_library absent
    missing_library broken
    missing_library absent zh_CN "ZANT™ 牌九"
    missing_library broken zh_TW "ZANT™ 牌九"
    ;;
no-display) no_display ;;
*) fail "unknown mode $mode" ;;
esac
