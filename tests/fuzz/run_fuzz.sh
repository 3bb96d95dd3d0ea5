#!/usr/bin/env bash
# run_fuzz.sh FUZZER SEED_CORPUS SECONDS
# Runs the fuzzer for a bounded time on a scratch copy of the seed corpus, so
# the repository's seeds stay as committed. Any crash, leak or failed check
# fails the run; the fuzzer's final statistics are printed.
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$seeds" "$work/corpus"
status=0
"$fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=4096 -timeout=20 \
    -print_final_stats=1 -artifact_prefix="$work/" "$work/corpus" >"$work/log" 2>&1 || status=$?
# A finding is told from its first line on; else the statistics at the end.
if ((status != 0)) && grep -q 'ERROR' "$work/log"; then
    grep -m1 -A60 'ERROR' "$work/log"
    for input in "$work"/crash-* "$work"/leak-* "$work"/timeout-*; do
        [[ -e $input ]] && echo "input: $(od -An -tx1 "$input" | tr -d '\n' | head -c 2000)"
    done
fi
tail -n 25 "$work/log"
exit "$status"
