#!/usr/bin/env bash
# The real zantpaigow on a virtual X display, its table window at twice the
# classic size:
#
#   zantpaigow_resize_e2e.sh PROGRAM
#
# Starts with no settings (the client area is the classic 385 x 342), moves
# the window and resizes it to 770 x 684, and reads from screenshots that the
# tile boxes lie at the classic places times two with felt up to every edge.
# Deals deal 12345, pairs the player's first tile with the third by two
# clicks, and checks the rank line changed, the pick showed and went, the
# third tile (told by its pips) now lies beside the first, and Arrange,
# pressed round all three pairings, reaches the very picture the clicks did. Plays the round out, leaves through Game > Exit, finds the
# size in the settings file, and starts again to find the window where it
# was and as large. Every wait polls under a timeout.
set -euo pipefail

program=${1:?program}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/e2e_common.sh"

require_tools xvfb-run xauth Xvfb xdotool xwininfo import convert

# A screen with room for the doubled window.
if [[ -z "${ZANT_E2E_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" \
        env ZANT_E2E_DISPLAY=1 bash "$0" "$@"
fi

start_scratch
export HOME="$work/home"
mkdir -p "$HOME"
settings_file=$XDG_CONFIG_HOME/zantpaigow/zantpaigow.ini
readonly kClassicWidth=385 kClassicHeight=342
# Where the window is moved to before it is resized, frame and all.
readonly kLeft=60 kTop=40

# The tile boxes of the classic table, in client pixels: left top width
# height; the dealer's four, then the player's.
readonly classic_boxes=("100 17 50 100" "155 17 50 100" "248 10 100 50" "248 65 100 50"
    "100 222 50 100" "155 222 50 100" "248 215 100 50" "248 270 100 50")
# The player's rank line; the player's side (that line and the four boxes
# under it); the dealer's four boxes.
readonly classic_player_line="75 180 310 25"
readonly classic_player_side="75 180 310 142"
readonly classic_dealer_side="100 10 248 107"

# ---- helpers -----------------------------------------------------------------

# Uncompressed: written and read again quicker than a PNG.
shoot() { import -window root "$work/screen.ppm"; }

# The numbers of $2 times $1.
scaled() {
    local -a numbers
    local n
    read -ra numbers <<<"$2"
    for n in "${numbers[@]}"; do printf '%d ' $((n * $1)); done
}

# A fingerprint of rectangle $1 ("left top width height") of the client
# area in the last shot.
fingerprint() {
    local x y w h
    read -r x y w h <<<"$1"
    convert "$work/screen.ppm" -crop "${w}x${h}+$((cx + x))+$((cy + y))" +repage -depth 8 rgb:- |
        md5sum | cut -d' ' -f1
}

# The table drawn at zoom $1 over a client area $2 x $3, as rectangles of
# client pixels that must be felt or must not ("felt|bare left top width
# height", one a line). A pixel is felt where green leads, as in the other
# scripts. The client area is felt all round its edges, and the window ends
# there: the menu bar above, the black screen elsewhere. Each tile box holds
# a tile across its middle, both ways, to within three classic pixels of its
# edges (its rounded corners blend into the felt), and felt lies right
# outside each of its four edges.
table_rects() {
    local zoom=$1 width=$2 height=$3 box x y w h
    echo "felt 0 0 $width 1"
    echo "felt 0 $((height - 1)) $width 1"
    echo "felt 0 0 4 $height"
    echo "felt $((width - 1)) 0 1 $height"
    echo "bare -1 -1 $((width + 2)) 1"
    echo "bare -1 $height $((width + 2)) 1"
    echo "bare -1 0 1 $height"
    echo "bare $width 0 1 $height"
    for box in "${classic_boxes[@]}"; do
        read -r x y w h <<<"$(scaled "$zoom" "$box")"
        local inset=$((3 * zoom))
        echo "bare $((x + inset)) $((y + h / 2)) $((w - 2 * inset)) 1"
        echo "bare $((x + w / 2)) $((y + inset)) 1 $((h - 2 * inset))"
        echo "felt $((x - 2)) $y 2 $h"
        echo "felt $((x + w)) $y 2 $h"
        echo "felt $x $((y - 2)) $w 2"
        echo "felt $x $((y + h)) $w 2"
    done
}

# The white and the red pixels (the pips) of rectangle $1 of the client area
# in the last shot, as "white red": a tile shows as many upright as lying.
pips() {
    local x y w h
    read -r x y w h <<<"$1"
    convert "$work/screen.ppm" -crop "${w}x${h}+$((cx + x))+$((cy + y))" +repage -depth 8 rgb:- |
        od -An -v -tu1 -w3 |
        awk '{ if ($1 >= 200 && $2 >= 200 && $3 >= 200) white++
               else if ($1 >= 150 && $2 <= 110 && $3 <= 110) red++ }
             END { print white + 0, red + 0 }'
}

# Whether pips $1 and $2 are of one tile: each count within 3 % (a pip's
# edge may round otherwise when the tile lies).
same_pips() {
    local -a a b
    local i
    read -ra a <<<"$1"
    read -ra b <<<"$2"
    for i in 0 1; do
        ((100 * (a[i] - b[i]) <= 3 * b[i] + 100 && 100 * (b[i] - a[i]) <= 3 * b[i] + 100)) || return 1
    done
}

# Checks the last shot against table_rects: prints each rectangle that has
# pixels of the wrong kind, with their number; nothing when all are right.
misplaced() {
    local width=$2 height=$3
    convert "$work/screen.ppm" -crop "$((width + 2))x$((height + 2))+$((cx - 1))+$((cy - 1))" +repage \
        -depth 8 rgb:- |
        od -An -v -tu1 -w3 |
        awk -v across=$((width + 2)) -v rects="$(table_rects "$@")" '
            BEGIN {
                n = split(rects, line, "\n")
                for (i = 1; i <= n; i++) {
                    split(line[i], f, " ")
                    for (y = f[3]; y < f[3] + f[5]; y++)
                        for (x = f[2]; x < f[2] + f[4]; x++)
                            at[(y + 1) * across + x + 1] = at[(y + 1) * across + x + 1] " " i
                }
            }
            (NR - 1) in at {
                felt = $2 > $1 + 15 && $2 > $3 + 5
                m = split(at[NR - 1], ids, " ")
                for (j = 1; j <= m; j++)
                    if (felt != (line[ids[j]] ~ /^felt/))
                        wrong[ids[j]]++
            }
            END {
                for (i = 1; i <= n; i++)
                    if (wrong[i])
                        print line[i] ": " wrong[i] " pixels wrong"
            }'
}

# Takes shots until the table at zoom $1 over $2 x $3 shows as table_rects says.
await_table() {
    local deadline=$((SECONDS + kWait)) wrong
    until shoot && wrong=$(misplaced "$@") && [[ -z "$wrong" ]]; do
        if ((SECONDS >= deadline)); then
            [[ -z "${ZANT_E2E_SHOTS:-}" ]] || convert "$work/screen.ppm" "$ZANT_E2E_SHOTS/resize-$1x.png"
            fail "within ${kWait}s the table at ${1}x never filled ${2}x$3 as laid out:"$'\n'"$wrong"
        fi
        sleep 0.1
    done
}

# Takes shots until rectangle $1 (of the client area) differs from
# fingerprint $2 and two shots in a row agree on it; prints its fingerprint.
await_change() {
    local rect=$1 before=$2 what=$3 deadline=$((SECONDS + kWait)) now last=
    while true; do
        shoot
        now=$(fingerprint "$rect")
        [[ "$now" != "$before" && "$now" == "$last" ]] && break
        last=$now
        ((SECONDS < deadline)) || fail "within ${kWait}s $what"
        sleep 0.1
    done
    echo "$now"
}

# Waits until the program's table window has inside $1 x $2 at $3,$4.
await_geometry() {
    local want="$3 $4 $1 $2" deadline=$((SECONDS + kWait))
    until [[ "$(geometry "$table")" == "$want" ]]; do
        ((SECONDS < deadline)) || fail "the window is at x y width height $(geometry "$table"), not $want"
        sleep 0.1
    done
}

# Starts the program on deal 12345, closes the About box and sets table to
# the table window.
start_game() {
    "$program" --deal 12345 >>"$work/stdout" 2>>"$work/stderr" &
    pid=$!
    local about
    about=$(await_window)
    [[ "$(xdotool getwindowname "$about")" == "About ZANT(tm) Pai Gow" ]] ||
        fail "the first window is \"$(xdotool getwindowname "$about")\", not the About box"
    xdotool windowfocus --sync "$about" key Return
    await_gone "$about"
    table=$(await_window '^ZANT\(tm\) Pai Gow$')
}

# Clicks the middle of rectangle $1 of the client area, then takes the mouse
# off the window so that no tool tip covers what is read next.
click_middle() {
    local x y w h
    read -r x y w h <<<"$1"
    xdotool mousemove $((cx + x + w / 2)) $((cy + y + h / 2)) click 1 mousemove 0 0
}

# ---- the first run: resized, a round played by clicks ------------------------

[[ ! -e "$settings_file" ]] || fail "a settings file is there before the first run"
start_game
read -r x y width height <<<"$(geometry "$table")"
menu=$((height - kClassicHeight))
((width == kClassicWidth)) || fail "with no settings the window is $width pixels wide, not $kClassicWidth"
((menu > 5 && menu < 60)) || fail "a window $height high leaves $menu pixels for the menu bar"
cx=$x
cy=$((y + menu))
await_table 1 $kClassicWidth $kClassicHeight
echo "no settings: a client area of ${kClassicWidth}x$kClassicHeight under a menu bar $menu high"

# Twice the size, placed away from the middle, as a window manager would.
readonly kWidth=$((2 * kClassicWidth)) kHeight=$((2 * kClassicHeight))
xdotool windowmove "$table" $kLeft $kTop
xdotool windowsize "$table" $kWidth $((kHeight + menu))
await_geometry $kWidth $((kHeight + menu)) $kLeft $kTop
cx=$kLeft
cy=$((kTop + menu))
await_table 2 $kWidth $kHeight
echo "resized: the tile boxes lie at twice their classic places, felt to every edge of ${kWidth}x$kHeight"

# The rectangles read below, doubled.
line=$(scaled 2 "$classic_player_line")
side=$(scaled 2 "$classic_player_side")
dealer=$(scaled 2 "$classic_dealer_side")
player_boxes=()
for i in 4 5 6 7; do player_boxes+=("$(scaled 2 "${classic_boxes[$i]}")"); done
first_box=${player_boxes[0]}
third_box=${player_boxes[2]}

# $5 and D: the player's tiles are dealt face up, the dealer's stay down.
shoot
dealer_backs=$(fingerprint "$dealer")
side_before=$(fingerprint "$side")
xdotool windowfocus --sync "$table" key 1 d
dealt=$(await_change "$side" "$side_before" "the deal never showed the player's tiles")
[[ "$(fingerprint "$dealer")" == "$dealer_backs" ]] || fail "the dealer's tiles changed at the deal"
dealt_line=$(fingerprint "$line")
dealt_first=$(fingerprint "$first_box")
# The four tiles of this deal are told apart by their pips.
dealt_pips=()
for box in "${player_boxes[@]}"; do dealt_pips+=("$(pips "$box")"); done
for i in 0 1 2; do
    for ((j = i + 1; j < 4; j++)); do
        ! same_pips "${dealt_pips[$i]}" "${dealt_pips[$j]}" ||
            fail "deal 12345 gave tiles $i and $j the same pips: ${dealt_pips[*]}"
    done
done

# A click picks the first tile: its box shows it, nothing is paired yet.
click_middle "$first_box"
await_change "$first_box" "$dealt_first" "a click on the first tile never showed it picked" >/dev/null
[[ "$(fingerprint "$line")" == "$dealt_line" ]] || fail "a single click changed the player's rank line"

# A click on the third tile pairs the two: another rank line; the first
# tile (it never moves) no longer shows the pick, the third lies beside it
# in the first hand, and the other two make the second.
click_middle "$third_box"
await_change "$line" "$dealt_line" "a click on the third tile never changed the rank line" >/dev/null
paired=$(await_change "$side" "$dealt" "the paired tiles never settled")
[[ "$(fingerprint "$first_box")" == "$dealt_first" ]] ||
    fail "after the pairing the first box does not show the first tile as dealt, unpicked"
paired_pips=()
for box in "${player_boxes[@]}"; do paired_pips+=("$(pips "$box")"); done
paired_as_clicked() {
    same_pips "${paired_pips[1]}" "${dealt_pips[2]}" || return 1
    if same_pips "${paired_pips[2]}" "${dealt_pips[1]}"; then
        same_pips "${paired_pips[3]}" "${dealt_pips[3]}"
    else
        same_pips "${paired_pips[2]}" "${dealt_pips[3]}" && same_pips "${paired_pips[3]}" "${dealt_pips[1]}"
    fi
}
paired_as_clicked ||
    fail "clicking the first and the third tile paired otherwise: pips dealt ${dealt_pips[*]}, paired ${paired_pips[*]}"
echo "paired by two clicks: the player's rank line changed"

# Arrange steps through the three pairings: the third press comes back to
# the pairing the clicks made, tile for tile and word for word, and on the
# way it passes the pairing as dealt.
seen=$paired
arranged=()
for press in 1 2 3; do
    xdotool key a
    seen=$(await_change "$side" "$seen" "Arrange number $press changed nothing")
    arranged+=("$seen")
done
[[ "${arranged[2]}" == "$paired" ]] || fail "Arrange came round to another picture than the clicks made"
[[ "${arranged[0]}" == "$dealt" || "${arranged[1]}" == "$dealt" ]] ||
    fail "Arrange never showed the pairing as dealt"

# D ends the arranging: the dealer turns its tiles up.
xdotool key d
await_change "$dealer" "$dealer_backs" "the dealer's tiles were never shown" >/dev/null

exit_through_game_menu "$table"
((exit_status == 0)) || fail "the program ended with status $exit_status after Exit"
[[ -f "$settings_file" ]] || fail "no settings file at $settings_file after Exit"
kept_zoom=$(awk -F= '/^\[/ { section = $0 } section == "[table]" && $1 == "zoom" { gsub(/ /, "", $2); print $2 }' \
    "$settings_file")
[[ "$kept_zoom" == 200 ]] && grep -q '^geometry="\?@ByteArray' "$settings_file" ||
    fail "the settings file keeps no geometry, or the zoom '$kept_zoom', not 200:"$'\n'"$(cat "$settings_file")"
echo "played and left: the settings file keeps the window's geometry and zoom=$kept_zoom"

# ---- the second run: as it was left ------------------------------------------

start_game
await_geometry $kWidth $((kHeight + menu)) $kLeft $kTop
await_table 2 $kWidth $kHeight
exit_through_game_menu "$table"
((exit_status == 0)) || fail "the second run ended with status $exit_status after Exit"
! grep -q 'ignoring the settings' "$work/stderr" || fail "the game's own settings file was ignored"
echo "PASS: the table followed its window to ${kWidth}x$kHeight, paired two tiles by clicks as Arrange does, and opened again at $kLeft,$kTop and ${kWidth}x$kHeight"
