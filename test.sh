#!/usr/bin/env bash
# Installs what is missing, builds and runs the tests. With no argument it
# runs everything, as CI does; --quick runs the plain tree's tests but the
# end-to-end ones, for use while working. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

usage() {
    cat <<'EOF'
Usage: ./test.sh [--quick | --help]

Installs the packages of scripts/packages.txt that are missing, builds and
runs the tests. Each build tree compiles through ccache when it is installed.

With no option, every stage, as CI runs them:
  checks      the sources' layout and the translations
  plain       build/: everything built with the Debian packages' flags,
              every test run (unit, window, end-to-end on Xvfb and on a
              headless Weston, the reference)
  sanitize    build-sanitize/: the library, the rules and the game under
              AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer;
              the unit tests, then a round and a monkey of the real game
  threads     build-tsan/: the library's thread test under ThreadSanitizer
  fuzz        build-fuzz/: the library under libFuzzer for about a minute
  packages    the Debian packages built, checked by lintian, unpacked and run

  --quick     the checks, then build/ and every test there but those labelled
              e2e (no sanitizer, thread, fuzz or package stage): a few
              minutes after a change
  --help      this text

A part alone, from a built tree: ctest --test-dir build -L LABEL, with LABEL
one of library, rules, gui, e2e or slow (-LE slow leaves the slow ones out).
EOF
}

quick=0
case "${1:-}" in
"") ;;
--quick) quick=1 ;;
-h | --help)
    usage
    exit 0
    ;;
*)
    usage >&2
    exit 2
    ;;
esac
[[ $# -le 1 ]] || {
    usage >&2
    exit 2
}

jobs=$(nproc 2>/dev/null || echo 2)
stage_names=()
stage_seconds=()
stage_started=0
# stage NAME: starts timing a stage, ending the one before.
stage() {
    end_stage
    stage_names+=("$1")
    stage_started=$SECONDS
    printf '\n==== %s (%s)\n' "$1" "$(date +%T)"
}
end_stage() {
    if [[ ${#stage_names[@]} -gt ${#stage_seconds[@]} ]]; then
        stage_seconds+=($((SECONDS - stage_started)))
    fi
}
summary() {
    end_stage
    echo
    echo "==== stages (minutes:seconds)"
    for i in "${!stage_seconds[@]}"; do
        printf '  %-10s %2d:%02d\n' "${stage_names[$i]}" $((stage_seconds[i] / 60)) $((stage_seconds[i] % 60))
    done
    printf '  %-10s %2d:%02d\n' total $((SECONDS / 60)) $((SECONDS % 60))
}
trap 'status=$?; summary; exit $status' EXIT

stage checks
scripts/ensure-packages.sh
# The sources keep the layout of .clang-format (scripts/format.sh lays them out).
scripts/format.sh --check
# The translations follow the sources, every entry finished.
scripts/update-translations.sh --check

# The plain tree is compiled with the flags the Debian packages are built
# with, hardening and all (dpkg-buildflags, as debian/rules asks for them,
# with CPPFLAGS added as debhelper adds them): the tests check what the
# packages ship, and the package build finds its compilations in the cache.
stage plain
package_flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=None \
      "-DCMAKE_C_FLAGS=$(package_flags CFLAGS) $(package_flags CPPFLAGS)" \
      "-DCMAKE_CXX_FLAGS=$(package_flags CXXFLAGS) $(package_flags CPPFLAGS)" \
      "-DCMAKE_EXE_LINKER_FLAGS=$(package_flags LDFLAGS)" \
      "-DCMAKE_SHARED_LINKER_FLAGS=$(package_flags LDFLAGS)" \
      "-DCMAKE_MODULE_LINKER_FLAGS=$(package_flags LDFLAGS)"
cmake --build build -j "$jobs"
if [[ $quick -eq 1 ]]; then
    (cd build && ctest --output-on-failure -j "$jobs" -LE e2e)
    exit 0
fi
(cd build && ctest --output-on-failure -j "$jobs")

# One tree under AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer: the library, rules and history tests, then the real game on
# a virtual display, a round and a short monkey, failing on any report that
# the system's own suppressions (tests/e2e/zantpaigow_lsan.supp) do not cover.
# The window tests are left out: the game's round and monkey reach the
# windows under the sanitizers.
stage sanitize
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DZANT_SANITIZE=ON -DZANT_BUILD_BENCH=OFF -DZANT_BUILD_WINDOW_TESTS=OFF
cmake --build build-sanitize -j "$jobs"
(cd build-sanitize && ctest --output-on-failure -j "$jobs" -LE e2e)
(cd build-sanitize && ctest --output-on-failure --no-tests=error -R '^e2e_zantpaigow_asan_')

# Shoes and drawing on several threads at once, under ThreadSanitizer.
stage threads
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZANT_TSAN=ON -DZANT_BUILD_GAME=OFF -DZANT_BUILD_BENCH=OFF
cmake --build build-tsan -j "$jobs" --target zantcard_thread_tests
(cd build-tsan && ctest --output-on-failure --no-tests=error -R '^shoe_threads\.')

# The library under libFuzzer (clang), for about a minute from the seed corpus.
stage fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DZANT_FUZZ=ON -DZANT_BUILD_GAME=OFF -DZANT_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target zantcard_fuzz
(cd build-fuzz && ctest --output-on-failure --no-tests=error -R '^zantcard_fuzz$')

# The packages built from the tree (scripts/build-debs.sh: dpkg-buildpackage,
# then lintian, failing on any error), unpacked into a scratch root and
# checked there: each holds what it must, the game starts, the library
# serves a C program and the Python module imports.
stage packages
scripts/build-debs.sh
bash tests/packages/check_debs.sh debs
