#!/usr/bin/env bash
# check_tools.sh GALLERY ODDS DEMO VERSION [GENERATOR...]
# The command lines of zantcard-gallery, zantpaigow-odds and zantcard-demo:
# help and version on standard output with status 0, a command line they
# cannot take refused with status 2; help that says
# what the tool does, options never taken for output names, missing and
# out-of-range values named, and the system's reason when a file cannot be
# made; and of the picture generators (card sheets, domino sheet, felt):
# help, and an option never taken for the output. Runs in a scratch folder
# so that a stray output file or folder is seen.
set -uo pipefail
gallery=$1 odds=$2 demo=$3 version=$4
shift 4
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

# expect_answer PATTERN COMMAND... : status 0, PATTERN on standard output
# and nothing on standard error
expect_answer() {
    local pattern=$1
    shift
    local out status
    out=$(timeout 20 "$@" 2>"$work/.stderr")
    status=$?
    [[ $status -eq 0 ]] || fail "$* exited $status, not 0"
    grep -qE -- "$pattern" <<<"$out" || fail "$* said '$out' on standard output, not /$pattern/"
    [[ ! -s "$work/.stderr" ]] || fail "$* wrote to standard error: $(cat "$work/.stderr")"
    rm -f "$work/.stderr"
}

for help in --help -h; do
    expect_answer '^Usage: zantcard-gallery OUT.png' "$gallery" "$help"
    expect_answer 'Draws every card' "$gallery" "$help"
    expect_answer '^Usage: zantpaigow-odds ' "$odds" "$help"
    expect_answer 'exact odds' "$odds" "$help"
    expect_answer '^Usage: zantcard-demo' "$demo" "$help"
done
for option in --version -v; do
    expect_answer "^zantcard-gallery $version\$" "$gallery" "$option"
    expect_answer "^zantpaigow-odds $version\$" "$odds" "$option"
    expect_answer "^zantcard-demo $version\$" "$demo" "$option"
done
expect 2 "unexpected argument 'hand'" "$demo" hand
expect 2 '^Usage: zantcard-demo' "$demo" --bogus
expect 2 "may not start with '-'" "$gallery" -o
expect 2 'usage' "$gallery" --out=x.png
expect 1 'cannot create .*: No such file or directory' "$gallery" "$work/no/such/folder/x.png"
[[ -z "$(ls -A "$work")" ]] || fail "the gallery left files: $(ls -A "$work")"

expect 2 '-threads needs a value' "$odds" --threads
expect 2 '-stakes needs a value' "$odds" --quiet --stakes
expect 2 'bad thread count .*1 to 256' "$odds" --threads 100000
expect 2 'bad thread count' "$odds" --threads 0
expect 2 'unknown argument' "$odds" --fast
expect 2 '^Usage: zantpaigow-odds' "$odds" --fast
expect 2 'bad stakes' "$odds" --stakes 5,26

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
