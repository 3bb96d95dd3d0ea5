#!/usr/bin/env bash
# A monkey at the real zantpaigow program on a virtual X display: for a
# bounded time it types random keys, clicks at random in the table's client
# area and opens the Bet, Action, View and Game menus, answering every message
# box that comes up (the gambling questions, the broke message) with "y", "n"
# or Return and closing the hint. Going broke legitimately ends the program;
# it is then started again while time remains. At the end the table must
# still be there and answer the keyboard, and Game > Exit must end it with
# status 0.
#
#   zantpaigow_monkey.sh PROGRAM [SECONDS]
#
# The seed of the random choices is printed; ZANT_MONKEY_SEED=<seed> makes
# the same choices again (the X server's timing may still differ).
set -euo pipefail

program=${1:?program}
duration=${2:-25}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/e2e_common.sh"
readonly kClientWidth=385
readonly kClientHeight=342
readonly kTitle='ZANT(tm) Pai Gow'
readonly kHistory=25       # actions shown when something goes wrong

require_tools xvfb-run xauth Xvfb xdotool xwininfo

# Runs the rest of this script on a display of its own.
if [[ -z "${ZANT_E2E_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
        env ZANT_E2E_DISPLAY=1 bash "$0" "$@"
fi

seed=${ZANT_MONKEY_SEED:-$(( $(date +%s) % 32768 ))}
RANDOM=$seed
echo "monkey: seed $seed (replay with ZANT_MONKEY_SEED=$seed), $duration s"

start_scratch

history=()
note() {
    history+=("$*")
    ((${#history[@]} <= kHistory)) || history=("${history[@]:1}")
}

on_fail() {
    echo "--- seed $seed; the last actions:" >&2
    printf '  %s\n' "${history[@]}" >&2
}

# ---- the program ---------------------------------------------------------------

visible_windows() { xdotool search --maxdepth 1 --onlyvisible --pid "$pid" 2>/dev/null || true; }

# Starts the program and waits past its About box; sets table, cx, cy.
table=
cy=0
start_program() {
    "$program" >"$work/stdout" 2>>"$work/stderr" &
    pid=$!
    local about id deadline=$((SECONDS + kWait))
    about=$(timeout "$kWait" xdotool search --sync --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) ||
        true
    [[ -n "$about" ]] || fail "no window appeared within ${kWait}s of the start"
    xdotool windowfocus --sync "$about" key Return
    table=
    until [[ -n "$table" ]]; do
        ((SECONDS < deadline)) || fail "the table did not appear after the About box"
        for id in $(visible_windows); do
            [[ "$id" != "$about" && "$(xdotool getwindowname "$id" 2>/dev/null)" == "$kTitle" ]] &&
                table=$id
        done
        sleep 0.05
    done
    local x y width height
    read -r x y width height <<<"$(xwininfo -id "$table" | awk '
        /Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { y = $NF }
        /^ *Width:/ { w = $NF }
        /^ *Height:/ { h = $NF }
        END { print x, y, w, h }')"
    ((width == kClientWidth)) || fail "the table is $width pixels wide, not $kClientWidth"
    # The client area inside the window: below the menu bar.
    cy=$((height - kClientHeight))
    starts=$((starts + 1))
    note "start $starts: table $table"
}

# ---- answering what comes up ---------------------------------------------------

answered_at=-1000
# Deals with every window of the program but the table: message boxes get a
# random answer until they go, the hint is cancelled or used, an open menu
# is closed. Gives up (fails) when something will not go away.
settle_windows() {
    local deadline=$((SECONDS + kWait)) id name others answer
    while running; do
        others=0
        for id in $(visible_windows); do
            [[ "$id" == "$table" ]] && continue
            others=1
            name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
            case "$name" in
            "$kTitle")
                # A message box of the game: its letters answer it.
                answer=$(pick y n Return)
                note "message box $id: $answer"
                boxes=$((boxes + 1))
                xdotool windowfocus --sync "$id" key "$answer" 2>/dev/null || true
                answered_at=$SECONDS
                ;;
            Hint)
                answer=$(pick Escape Return)
                note "hint $id: $answer"
                hints=$((hints + 1))
                xdotool windowfocus --sync "$id" key "$answer" 2>/dev/null || true
                ;;
            "$kTitle Help" | "$kTitle Statistics")
                # Windows beside the table; they may stay.
                others=0
                ;;
            *)
                # A menu left open.
                note "close menu $id"
                xdotool key Escape
                ;;
            esac
        done
        ((others)) || return 0
        ((SECONDS < deadline)) || fail "a window of the program would not go away"
        sleep 0.05
    done
}

pick() { local choices=("$@"); echo "${choices[RANDOM % ${#choices[@]}]}"; }

# ---- the monkey's actions ------------------------------------------------------

# Keys the table knows, and some it does not; never "x" or "g", which with a
# menu open could reach Game > Exit.
readonly game_keys=(1 2 3 4 5 d D a A h)
readonly other_keys=(0 6 9 q z B space Tab Return Escape minus)
# Menus opened by their letters, then an item's letter. Of the Game menu only
# Reset Wallet: two Escapes close the menu at once, since with Reset Wallet
# disabled it would open on Exit (a message box ignores Escape).
readonly menu_moves=("alt+b 5" "alt+b 0" "alt+b 1" "alt+b 2" "alt+a d" "alt+a a"
    "alt+a h" "alt+v t" "alt+v r"
    "alt+g w Escape Escape" "alt+g w Escape Escape" "alt+g w Escape Escape")
readonly kBatch=6          # the most keys and clicks sent in one turn
# The buttons down the table's left edge, in pixels of the client area.
readonly kButtonLeft=5 kButtonWidth=60 kButtonHeight=25
readonly button_tops=(5 30 55 80 105 155 225 275)

actions=0
keys=0
clicks=0
menus=0
starts=0
brokes=0
boxes=0
hints=0

# One turn of the monkey: a few keys and clicks sent at once, or one menu
# move. Whatever they bring up is dealt with before the next turn.
act() {
    local -a line=(windowfocus --sync "$table")
    local n key x y move
    if ((RANDOM % 100 < 20)); then
        move=$(pick "${menu_moves[@]}")
        menus=$((menus + 1))
        actions=$((actions + 1))
        note "menu $move"
        # shellcheck disable=SC2206 # the move is a list of keys
        line+=(key --delay 20 $move)
    else
        for ((n = 1 + RANDOM % kBatch; n > 0; n--)); do
            actions=$((actions + 1))
            if ((RANDOM % 100 < 50)); then
                if ((RANDOM % 100 < 75)); then key=$(pick "${game_keys[@]}"); else key=$(pick "${other_keys[@]}"); fi
                keys=$((keys + 1))
                note "key $key"
                line+=(key --delay 5 "$key")
            else
                if ((RANDOM % 100 < 60)); then
                    # On one of the eight buttons, enabled or not.
                    x=$((kButtonLeft + 2 + RANDOM % (kButtonWidth - 4)))
                    y=$((cy + $(pick "${button_tops[@]}") + 2 + RANDOM % (kButtonHeight - 4)))
                else
                    x=$((RANDOM % kClientWidth))
                    y=$((cy + RANDOM % kClientHeight))
                fi
                clicks=$((clicks + 1))
                note "click $x,$y"
                line+=(mousemove --window "$table" "$x" "$y" click --delay 0 1)
            fi
        done
    fi
    xdotool "${line[@]}" 2>/dev/null || true
}

# The table still stands and answers: its name reads back, and the View
# menu opens at a key and closes again. Under the sanitizers a message box
# brought up by the last turn may come only after the turn was settled and
# take the key; so the windows are settled and the key sent again, for as
# long as one thing is given to happen.
check_responsive() {
    grep -q IsViewable <<<"$(xwininfo -id "$table" 2>/dev/null)" || fail "the table is no longer shown"
    [[ "$(xdotool getwindowname "$table")" == "$kTitle" ]] || fail "the table lost its name"
    local before try_until opened=0 deadline=$((SECONDS + kWait))
    until ((opened)); do
        ((SECONDS < deadline)) || fail "the View menu did not open: the table does not answer"
        settle_windows
        before=$(visible_windows | wc -l)
        xdotool windowfocus --sync "$table" key alt+v
        try_until=$((SECONDS + 5))
        while ((SECONDS < try_until)); do
            (($(visible_windows | wc -l) > before)) && { opened=1; break; }
            sleep 0.05
        done
    done
    note "View menu opened"
    settle_windows
}

# ---- the run --------------------------------------------------------------------

start_program
end=$((SECONDS + duration))
while ((SECONDS < end)); do
    act
    settle_windows
    if ! running; then
        reap
        # Only the broke message ends the game by itself, and only once it
        # has been answered.
        ((exit_status == 0)) || fail "the program ended with status $exit_status"
        ((SECONDS - answered_at <= kWait)) || fail "the program ended without a message"
        brokes=$((brokes + 1))
        note "broke: the program ended with status 0"
        ((SECONDS < end)) || break
        start_program
    fi
done

if [[ -z "$pid" ]]; then
    start_program
fi
settle_windows
check_responsive

# Leave through Game > Exit.
note "exit"
exit_through_game_menu "$table"
((exit_status == 0)) || fail "the program ended with status $exit_status after Exit"
echo "PASS: $actions actions in ${duration}s ($keys keys, $clicks clicks, $menus menu moves)," \
    "$boxes message-box answers, $hints hints closed, $starts starts, $brokes broke endings; the table still answered and Exit ended it with status 0"
