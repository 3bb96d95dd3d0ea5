#!/usr/bin/env bash
# The real program, built with AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer (ZANT_SANITIZE), played end to end on a virtual display:
#
#   zantpaigow_asan.sh round  PROGRAM            a whole round through the keys
#   zantpaigow_asan.sh monkey PROGRAM [SECONDS]  the monkey (15 s), then Game > Exit
#
# Both leave through Game > Exit, so the program returns from its event loop
# and LeakSanitizer looks at everything still allocated. The leaks that the
# windowing stack keeps for the life of a process (Qt, fontconfig, X11/xcb,
# glib, Mesa, the C library) are suppressed in zantpaigow_lsan.supp, each with
# its reason; any other report ends the program with a failing status, which
# fails the run with the report shown.
set -euo pipefail

mode=${1:?mode}
program=${2:?program}
shift 2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly kSkip=77
readonly kMonkeySeconds=15 # shorter than the plain monkey: everything runs slower here

if ! command -v ldd >/dev/null 2>&1; then
    echo "SKIP: ldd is not installed"
    exit $kSkip
fi

# Without the sanitizers in both the program and the piece library beside
# it this run would prove nothing.
library=$(dirname "$program")/../lib/libzantcard.so.2
for binary in "$program" "$library"; do
    [[ -e "$binary" ]] || { echo "FAIL: $binary is missing" >&2; exit 1; }
    grep -q 'libasan' <<<"$(ldd "$binary")" ||
        { echo "FAIL: $binary is not built with AddressSanitizer (configure with -DZANT_SANITIZE=ON)" >&2; exit 1; }
done

# A report makes the program end with this status, which the scripts take
# for a failure.
readonly kReportStatus=23
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:exitcode=$kReportStatus:abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$here/zantpaigow_lsan.supp:print_suppressions=1:exitcode=$kReportStatus"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

case "$mode" in
round) run=(bash "$here/zantpaigow_e2e.sh" round "$program") ;;
monkey) run=(bash "$here/zantpaigow_monkey.sh" "$program" "${1:-$kMonkeySeconds}") ;;
*)
    echo "FAIL: unknown mode $mode" >&2
    exit 1
    ;;
esac

# LeakSanitizer's own tracer now and then crashes while it stops the
# program's threads at exit ("LeakSanitizer has encountered a fatal error"):
# that run looked at nothing, so it is run once more. A leak report, or any
# other failure, fails at once.
log=$(mktemp)
# The hand history of these runs is kept apart from the user's own.
data=$(mktemp -d)
export XDG_DATA_HOME=$data
trap 'rm -f "$log"; rm -rf "$data"' EXIT
for attempt in 1 2; do
    status=0
    "${run[@]}" > >(tee "$log") 2>&1 || status=$?
    wait
    ((status != 0)) && ((attempt == 1)) && grep -q 'LeakSanitizer has encountered a fatal error' "$log" &&
        { echo "LeakSanitizer's tracer crashed; running again"; continue; }
    exit "$status"
done
