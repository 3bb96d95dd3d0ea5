#!/usr/bin/env bash
# Start-up to the first window with a long hand history, beside the bare Qt
# main window:
#
#   xvfb-run -a tools/startup/startup_with_history.sh BUILD_DIR [RUNS] [ROUNDS]
#
# Fills a history of ROUNDS rounds (100,000 unless told) in a data folder of
# its own, then times RUNS starts (15 unless told) of the game with that
# folder as XDG_DATA_HOME and of the bare window, and prints both medians and
# their ratio.
set -euo pipefail
build=${1:?build directory}
runs=${2:-15}
rounds=${3:-100000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME/zantpaigow"
"$build/bin/paigow_fill_history" "$XDG_DATA_HOME/zantpaigow/history.sqlite" "$rounds"
echo "history: $rounds rounds, $(du -h "$XDG_DATA_HOME/zantpaigow/history.sqlite" | cut -f1)"
median() { sed -n 's/.*: median \([0-9.]*\) ms.*/\1/p'; }
game=$("$build/bin/paigow_startup_timer" "$runs" "$build/bin/zantpaigow" | tee /dev/stderr | median)
bare=$("$build/bin/paigow_startup_timer" "$runs" "$build/bin/paigow_bare_main_window" | tee /dev/stderr | median)
awk -v g="$game" -v b="$bare" 'BEGIN { printf "game with the history: %s ms, bare window: %s ms, ratio %.2f\n", g, b, g / b }'
