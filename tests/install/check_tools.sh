#!/usr/bin/env bash
# check_tools.sh GALLERY ODDS [GENERATOR...]
# The command lines of zantcard-gallery and zantpaigow-odds: help that says
# what the tool does, options never taken for output names, missing and
# out-of-range values named, and the system's reason when a file cannot be
# made; and of the picture generators (card sheets, domino sheet, felt):
# help, and an option never taken for the output. Runs in a scratch folder
# so that a stray output file or folder is seen.
set -uo pipefail
gallery=$1 odds=$2
shift 2
generators=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect EXIT_CODE PATTERN COMMAND... : the exit code, and PATTERN in the output
expect() {
    local code=$1 pattern=$2
    shift 2
    local out status
    out=$(timeout 20 "$@" 2>&1)
    status=$?
    [[ $status -eq $code ]] || fail "$* exited $status, not $code: $out"
    grep -qE -- "$pattern" <<<"$out" || fail "$* said '$out', not /$pattern/"
}

for help in --help -h; do
    expect 0 'Draws every card' "$gallery" "$help"
    expect 0 'exact odds' "$odds" "$help"
done
expect 2 "may not start with '-'" "$gallery" -o
expect 2 'usage' "$gallery" --out=x.png
expect 1 'cannot create .*: No such file or directory' "$gallery" "$work/no/such/folder/x.png"
[[ -z "$(ls -A "$work")" ]] || fail "the gallery left files: $(ls -A "$work")"

expect 1 '-threads needs a value' "$odds" --threads
expect 1 '-stakes needs a value' "$odds" --quiet --stakes
expect 1 'bad thread count .*1 to 256' "$odds" --threads 100000
expect 1 'bad thread count' "$odds" --threads 0
expect 1 'unknown argument' "$odds" --fast

export QT_QPA_PLATFORM=offscreen # the generators need fonts, never a display
for generator in "${generators[@]}"; do
    for help in --help -h; do
        expect 0 '^usage' "$generator" "$help"
    done
    expect 2 'usage' "$generator" --out
done
[[ -z "$(ls -A "$work")" ]] || fail "a generator left files: $(ls -A "$work")"

[[ $failures -eq 0 ]] && echo "tool command lines behave"
exit $((failures > 0))
