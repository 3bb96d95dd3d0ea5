#!/usr/bin/env bash
# The real program in Chinese on a virtual X display:
#   1. the system's language (LANGUAGE, LANG) is Traditional Chinese for Hong
#      Kong: every window title is Chinese, and a round is played with the
#      keys through to the showdown and Game > Exit;
#   2. Help > Switch Application Language... picks Simplified Chinese, which
#      the next start speaks although the system speaks English;
#   3. --lang zh_TW speaks Traditional Chinese for one run only, and an
#      unknown --lang English, silently.
# Each run has settings of its own (XDG_CONFIG_HOME in the scratch folder).
set -euo pipefail
[[ -n "${ZANT_E2E_TRACE:-}" ]] && set -x

program=${1:?program}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/e2e_common.sh"

require_tools xvfb-run xauth Xvfb xdotool xwininfo import md5sum

if [[ -z "${ZANT_E2E_DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" env ZANT_E2E_DISPLAY=1 bash "$0" "$@"
fi

start_scratch
export XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data

# Starts the program with the given environment and arguments; waits for the
# About box and checks its title; leaves the table's id in $table.
start() { # about-title env-and-arguments...
    local about_title=$1
    shift
    local -a environment=()
    while [[ $# -gt 0 && "$1" == *=* ]]; do
        environment+=("$1")
        shift
    done
    env -u LC_ALL -u LC_MESSAGES "${environment[@]}" "$program" "$@" >"$work/stdout" 2>"$work/stderr" &
    pid=$!
    local about
    about=$(await_window)
    [[ "$(xdotool getwindowname "$about")" == "$about_title" ]] ||
        fail "the About box is called \"$(xdotool getwindowname "$about")\", not \"$about_title\""
    xdotool windowfocus --sync "$about" key Return
    await_gone "$about"
}

# The id of the program's visible window called exactly $1, once there is
# one. (xdotool's own --name matching does not hold with Chinese titles.)
await_titled() {
    local id deadline=$((SECONDS + kWait))
    while ((SECONDS < deadline)); do
        for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null); do
            if [[ "$(xdotool getwindowname "$id" 2>/dev/null)" == "$1" ]]; then
                echo "$id"
                return
            fi
        done
        sleep 0.1
    done
    fail "no window called \"$1\" appeared within ${kWait}s"
}

screen_of() { import -window "$1" "$work/shot.png" && md5sum <"$work/shot.png" | cut -d' ' -f1; }

# Waits until window $1 looks different from the fingerprint $2.
await_change() {
    local deadline=$((SECONDS + kWait))
    until [[ "$(screen_of "$1")" != "$2" ]]; do
        ((SECONDS < deadline)) || fail "the table did not change after $3"
        sleep 0.1
    done
}

# 1. Traditional Chinese from the system's language.
start "關於 ZANT™ 牌九" LANGUAGE=zh_HK:zh LANG=zh_HK.UTF-8
table=$(await_titled "ZANT™ 牌九")
before=$(screen_of "$table")
xdotool key 5 # $25: the deal
await_change "$table" "$before" "a \$25 stake"
dealt=$(screen_of "$table")
xdotool key d # Done: the showdown
await_change "$table" "$dealt" "Done"
exit_through_game_menu "$table"
((exit_status == 0)) || fail "the program ended with status $exit_status after Exit"
echo "PASS: a round in Traditional Chinese from the system's language"

# 2. Help > Switch Application Language...: Simplified Chinese for the next start.
start "About ZANT(tm) Pai Gow" LANGUAGE=en LANG=C.UTF-8
table=$(await_titled "ZANT(tm) Pai Gow")
xdotool windowfocus --sync "$table" key alt+h
sleep 0.3
xdotool key l
chooser=$(await_titled "Switch Application Language")
# The box lists English, 繁體中文 and 简体中文; End picks the last.
xdotool windowfocus --sync "$chooser" key End Return
await_gone "$chooser"
# A message box says so: Enter closes it.
deadline=$((SECONDS + kWait))
until (($(count_windows) > 1)); do
    ((SECONDS < deadline)) || fail "no message came after the language was chosen"
    sleep 0.1
done
xdotool key Return
until (($(count_windows) == 1)); do
    ((SECONDS < deadline)) || fail "the message did not close"
    sleep 0.1
done
exit_through_game_menu "$table"
grep -q "^chosen=zh_CN$" "$XDG_CONFIG_HOME/zantpaigow/zantpaigow.ini" ||
    fail "the choice was not kept: $(cat "$XDG_CONFIG_HOME/zantpaigow/zantpaigow.ini" 2>&1)"
start "关于 ZANT™ 牌九" LANGUAGE=en LANG=C.UTF-8
table=$(await_titled "ZANT™ 牌九")
exit_through_game_menu "$table"
echo "PASS: the language switched in Help is spoken at the next start"

# 3. --lang for one run; English by its code; a language the game does not
# speak is refused (status 2, the languages it speaks named), no window.
start "關於 ZANT™ 牌九" LANGUAGE=en LANG=C.UTF-8 --lang zh_TW
table=$(await_titled "ZANT™ 牌九")
exit_through_game_menu "$table"
rm -f "$XDG_CONFIG_HOME/zantpaigow/zantpaigow.ini"
start "About ZANT(tm) Pai Gow" LANGUAGE=zh_TW LANG=zh_TW.UTF-8 --lang en
table=$(await_titled "ZANT(tm) Pai Gow")
exit_through_game_menu "$table"
refused=0
timeout "$kWait" env LANGUAGE=en LANG=C.UTF-8 "$program" --lang tlh >"$work/stdout" 2>"$work/stderr" || refused=$?
((refused == 2)) || fail "--lang tlh ended with status $refused, not 2"
grep -q "tlh.*en.*zh_TW.*zh_CN" "$work/stderr" || fail "--lang tlh did not name the languages the game speaks"
echo "PASS: --lang speaks for one run, English by its code; a language the game does not speak is refused"
