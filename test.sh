#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: unit tests,
# GUI tests on Qt's offscreen platform and the end-to-end tests of the real
# program under Xvfb; then the library and rules tests again under
# AddressSanitizer and UndefinedBehaviorSanitizer, the library's thread test
# under ThreadSanitizer, and the library under a bounded libFuzzer run; last,
# the real game under the sanitizers on a virtual display; and the Debian
# packages built, unpacked and run. Exits non-zero on
# any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"
scripts/ensure-packages.sh

# The sources keep the layout of .clang-format (scripts/format.sh lays them out).
scripts/format.sh --check
# The translations follow the sources, every entry finished.
scripts/update-translations.sh --check

jobs=$(nproc 2>/dev/null || echo 2)

cmake -S . -B build -G Ninja
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DZANT_SANITIZE=ON -DZANT_BUILD_GAME=OFF -DZANT_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
(cd build-asan && ctest --output-on-failure -j "$jobs")

# Shoes and drawing on several threads at once, under ThreadSanitizer.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZANT_TSAN=ON -DZANT_BUILD_GAME=OFF -DZANT_BUILD_BENCH=OFF
cmake --build build-tsan -j "$jobs" --target zantcard_thread_tests
(cd build-tsan && ctest --output-on-failure --no-tests=error -R '^shoe_threads\.')

# The library under libFuzzer (clang), for about a minute from the seed corpus.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZANT_FUZZ=ON -DZANT_BUILD_GAME=OFF -DZANT_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target zantcard_fuzz
(cd build-fuzz && ctest --output-on-failure --no-tests=error -R '^zantcard_fuzz$')

# The real game under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer: a round and a short monkey on a virtual display, failing on
# any report that the system's own suppressions (tests/e2e/zantpaigow_lsan.supp)
# do not cover.
cmake -S . -B build-asan-game -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DZANT_SANITIZE=ON -DZANT_BUILD_GAME=ON -DZANT_BUILD_BENCH=OFF
cmake --build build-asan-game -j "$jobs" --target zantpaigow zantcard
(cd build-asan-game && ctest --output-on-failure --no-tests=error -R '^e2e_zantpaigow_asan_')

# ---- Debian packages ----
# The packages built from the tree (scripts/build-debs.sh: dpkg-buildpackage,
# then lintian, failing on any error), unpacked into a scratch root and
# checked there: each holds what it must, the game starts, the library
# serves a C program and the Python module imports.
scripts/build-debs.sh
bash tests/packages/check_debs.sh debs
