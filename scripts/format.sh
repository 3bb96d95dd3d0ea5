#!/usr/bin/env bash
# Lays out the C and C++ sources by .clang-format, or with --check only says
# which files differ from it (exit status 1). The frozen copies of the 2.0
# and 2.1 headers and of the 2.1 programs stay byte for byte as published.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
mapfile -d '' files < <(git ls-files -z '*.c' '*.cpp' '*.h' '*.hpp' ':!:tests/install/abi-2.*/*' \
    ':!:tests/install/programs/*')
if [[ "${1:-}" == "--check" ]]; then
    clang-format --dry-run -Werror "${files[@]}"
else
    clang-format -i "${files[@]}"
fi
