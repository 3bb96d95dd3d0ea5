#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/ensure-packages.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"
if [[ -x build/bin/zantpaigow ]]; then
    exec build/bin/zantpaigow "$@"
fi
exec build/bin/zantcard-demo "$@"
