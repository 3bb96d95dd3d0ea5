#!/usr/bin/env bash
# Numbered deals in the real zantpaigow on a virtual X display:
#
#   zantpaigow_deal_e2e.sh same-tiles PROGRAM   --deal 12345 twice, --deal 54321 once
#   zantpaigow_deal_e2e.sh bad-number PROGRAM   --deal with values that are no deal number
#
# same-tiles runs the program three times, each a fresh process: stakes $25
# with the key "5" (which deals), reads the player's four tile boxes from a
# screenshot, presses "d" and reads all eight boxes again. Both runs of deal
# 12345 must show the same pictures, deal 54321 others. Waits poll under a
# timeout.
set -euo pipefail

mode=${1:?mode}
program=${2:?program}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/e2e_common.sh"
readonly kClientHeight=342

if [[ "$mode" == bad-number ]]; then
    start_scratch
    # Refused before Qt starts: no display is needed, and none is given.
    for value in 0 12a45 -5 1000000000 99999999999999999999 ""; do
        status=0
        env -u DISPLAY -u WAYLAND_DISPLAY "$program" --deal "$value" >"$work/stdout" 2>"$work/stderr" ||
            status=$?
        ((status == 2)) || fail "--deal '$value' ended with status $status, not 2"
        [[ $(wc -l <"$work/stderr") -eq 1 ]] || fail "--deal '$value': expected one line on the error stream"
        grep -q '^zantpaigow: --deal .*1 to 999999999' "$work/stderr" ||
            fail "--deal '$value' gave no message naming the range: $(cat "$work/stderr")"
        echo "PASS: --deal '$value': $(cat "$work/stderr")"
    done
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" --deal >"$work/stdout" 2>"$work/stderr" || status=$?
    ((status == 2)) || fail "--deal without a number ended with status $status, not 2"
    grep -q '^zantpaigow: --deal needs a deal number' "$work/stderr" || fail "$(cat "$work/stderr")"
    echo "PASS: --deal without a number: $(cat "$work/stderr")"
    exit 0
fi

[[ "$mode" == same-tiles ]] || { echo "unknown mode $mode" >&2; exit 1; }
require_tools xvfb-run xauth Xvfb xdotool xwininfo import convert

if [[ -z "${ZANT_E2E_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        env ZANT_E2E_DISPLAY=1 bash "$0" "$@"
fi

start_scratch

# The tile boxes, in pixels of the client area: left top width height.
readonly boxes=("100 222 50 100" "155 222 50 100" "248 215 100 50" "248 270 100 50"
    "100 17 50 100" "155 17 50 100" "248 10 100 50" "248 65 100 50")


# One fingerprint per box (the first $1 boxes) of a new screenshot.
read_boxes() {
    local count=$1 i left top w h
    import -window root "$work/screen.png"
    for ((i = 0; i < count; i++)); do
        read -r left top w h <<<"${boxes[$i]}"
        convert "$work/screen.png" -crop "${w}x${h}+$((cx + left))+$((cy + top))" +repage \
            -depth 8 rgb:- | md5sum | cut -d' ' -f1
    done | paste -sd' '
}

# Shots until the first $1 boxes differ from $2 box by box and two shots in
# a row agree: the tiles have been turned up and drawn.
await_turned() {
    local count=$1 before=$2 deadline=$((SECONDS + kWait)) last= now changed i
    while true; do
        now=$(read_boxes "$count")
        changed=1
        read -ra a <<<"$before"
        read -ra b <<<"$now"
        for ((i = 0; i < count; i++)); do
            [[ "${a[$i]}" != "${b[$i]}" ]] || changed=0
        done
        if ((changed)) && [[ "$now" == "$last" ]]; then
            echo "$now"
            return
        fi
        last=$now
        ((SECONDS < deadline)) || fail "within ${kWait}s the tiles were not turned up"
        sleep 0.2
    done
}

# Plays deal $1 in a fresh run; prints the player's boxes after the deal and
# all eight after the showdown, on two lines.
play_deal() {
    "$program" --deal "$1" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    local about table x y width height
    about=$(await_window)
    xdotool windowfocus --sync "$about" key Return
    await_gone "$about"
    table=$(await_window '^ZANT\(tm\) Pai Gow$')
    read -r x y width height < <(xwininfo -id "$table" | awk '
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }')
    cx=$x
    cy=$((y + height - kClientHeight))
    # The backs, once two shots agree.
    local backs= last=
    local deadline=$((SECONDS + kWait))
    until [[ -n "$last" && "$backs" == "$last" ]]; do
        last=$backs
        backs=$(read_boxes 8)
        ((SECONDS < deadline)) || fail "the table never settled"
        sleep 0.2
    done
    local dealt shown
    xdotool windowfocus --sync "$table" key 5
    dealt=$(await_turned 4 "$backs")
    xdotool key d
    shown=$(await_turned 8 "$backs")
    [[ -n "${ZANT_E2E_SHOTS:-}" ]] && cp "$work/screen.png" "$ZANT_E2E_SHOTS/deal-$1-$RANDOM.png"
    exit_through_game_menu "$table"
    ((exit_status == 0)) || fail "deal $1 ended with status $exit_status after Exit"
    printf '%s\n%s\n' "$dealt" "$shown"
}

first=$(play_deal 12345)
second=$(play_deal 12345)
other=$(play_deal 54321)
[[ "$first" == "$second" ]] || fail "deal 12345 showed other tiles in a second run"
[[ "$(head -n1 <<<"$first")" != "$(head -n1 <<<"$other")" ]] ||
    fail "deal 54321 dealt the player the tiles of deal 12345"
echo "PASS: deal 12345 dealt and showed the same eight tiles in two runs; deal 54321 others"
