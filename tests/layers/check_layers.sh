#!/bin/bash
# The table of calls through C and C++ (the program checks those two agree)
# and through Python: the transcripts must be the same line for line.
# Usage: check_layers.sh PROGRAM PYTHON3 calls.txt
set -euo pipefail
program=$1 python=$2 calls=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$program" "$calls" >"$work/c.txt"
"$python" "$here/layers.py" "$calls" >"$work/python.txt"
if ! diff -u "$work/c.txt" "$work/python.txt"; then
    echo "FAIL: Python's run differs from C's and C++'s (above)" >&2
    exit 1
fi
echo "$(grep -c '=>' "$work/c.txt") calls alike through C, C++ and Python"
