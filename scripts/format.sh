#!/usr/bin/env bash
# Lays out the C and C++ sources by .clang-format, or with --check only says
# which files differ from it (exit status 1). The frozen copy of the 2.0
# header stays byte for byte as it was published.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -d '' files < <(git ls-files -z '*.c' '*.cpp' '*.h' ':!:tests/install/abi-2.0/*')
if [[ "${1:-}" == "--check" ]]; then
    clang-format --dry-run -Werror "${files[@]}"
else
    clang-format -i "${files[@]}"
fi
