#!/usr/bin/env bash
# scripts/fuzz.sh [SECONDS]
# Fuzzes the piece library for SECONDS (default 1800) outside ./test.sh. Builds
# the libFuzzer target with clang in build-fuzz, then runs it on a corpus that
# it keeps and grows between runs (build-fuzz/corpus, first filled from the
# committed seeds in tests/fuzz/corpus). Findings (crashes, leaks, failed
# checks, slow inputs) land in build-fuzz/findings; the run's final statistics
# and the corpus size are printed. Exits non-zero when the fuzzer found
# anything.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-1800}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZANT_FUZZ=ON -DZANT_BUILD_GAME=OFF -DZANT_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target zantcard_fuzz >/dev/null

corpus=build-fuzz/corpus
findings=build-fuzz/findings
mkdir -p "$corpus" "$findings"
[[ -n "$(ls -A "$corpus")" ]] || cp tests/fuzz/corpus/* "$corpus/"
log=build-fuzz/fuzz-$(date +%Y%m%d-%H%M%S).log

status=0
build-fuzz/bin/zantcard_fuzz -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=4096 \
    -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" tests/fuzz/corpus >"$log" 2>&1 || status=$?
grep -E '^#[0-9]+.*(DONE|pulse|NEW|REDUCE)' "$log" | tail -n 3 || true
grep -E '^stat::' "$log" || true
echo "corpus: $(ls "$corpus" | wc -l) inputs; findings: $(ls "$findings" | wc -l); log: $log"
exit "$status"
