#!/usr/bin/env bash
# check_install.sh BUILD_DIR EXAMPLES_DIR WITH_GAME
# Installs into a scratch prefix and builds the examples as a library user
# does: through find_package, through pkg-config, and against the 2.0 header
# kept in abi-2.0/ (every program built against 2.0 must keep working). The
# programs run without LD_LIBRARY_PATH: they find the library by their run
# path, as a user's programs do. Last, the installed Python module is
# imported from the prefix's Python path and deals a hand.
set -euo pipefail
build=$1 examples=$2 with_game=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
unset LD_LIBRARY_PATH
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(cd "$prefix" && dirname "$(find . -name libzantcard.so.2 | head -n1)")
libdir=${libdir#./}
echo "installed tree:"
(cd "$prefix" && find . -type f -o -type l | sort)

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in "$libdir/libzantcard.so.2.1.0" "$libdir/libzantcard.so.2" "$libdir/libzantcard.so" \
         include/zantcard.h "$libdir/pkgconfig/zantcard.pc" \
         "$libdir/cmake/ZANTCard/ZANTCardConfig.cmake" lib/python3/dist-packages/zantcard.py; do
    [[ -e "$prefix/$f" ]] || fail "missing $f"
done
[[ $(readlink "$prefix/$libdir/libzantcard.so.2") == libzantcard.so.2.1.0 ]] || fail "SONAME link"
readelf -d "$prefix/$libdir/libzantcard.so.2" | grep -q 'Library soname: \[libzantcard.so.2\]' || fail "SONAME"
if [[ "$with_game" == 1 || "$with_game" == ON || "$with_game" == true ]]; then
    for f in bin/zantpaigow share/applications/zantpaigow.desktop \
             share/metainfo/zantpaigow.metainfo.xml share/icons/hicolor/48x48/apps/zantpaigow.png; do
        [[ -e "$prefix/$f" ]] || fail "missing $f"
    done
    desktop-file-validate "$prefix/share/applications/zantpaigow.desktop" || fail "desktop entry"
    appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/zantpaigow.metainfo.xml" >/dev/null \
        || fail "metainfo"
    # The installed game finds its library through its run path.
    readelf -d "$prefix/bin/zantpaigow" | grep -q 'R.*PATH.*\$ORIGIN/../lib' || fail "game run path"
fi

# 1. find_package(ZANTCard)
cmake -S "$examples" -B "$work/cmake-build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
"$work/cmake-build/deal_hand_c" "$work/c.png"
"$work/cmake-build/deal_hand_cpp" "$work/cpp.png"

# 2. pkg-config
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
cc -std=c11 -Wall -Wextra -Werror -o "$work/c-pc" "$examples/deal_hand.c" \
    $(pkg-config --cflags --libs zantcard libpng)
c++ -std=c++20 -Wall -Wextra -Werror -o "$work/cpp-pc" "$examples/deal_hand.cpp" \
    $(pkg-config --cflags --libs zantcard libpng)
readelf -d "$work/c-pc" | grep -q 'R.*PATH.*'"$prefix" || fail "pkg-config gave no run path"
"$work/c-pc" "$work/c2.png"
"$work/cpp-pc" "$work/cpp2.png"

# 3. The examples compiled against the 2.0 header, run on this library.
cc -std=c11 -Wall -Wextra -Werror -I"$here/abi-2.0" -o "$work/c-20" "$examples/deal_hand.c" \
    $(pkg-config --libs zantcard libpng) $(pkg-config --cflags libpng)
c++ -std=c++20 -Wall -Wextra -Werror -I"$here/abi-2.0" -o "$work/cpp-20" "$examples/deal_hand.cpp" \
    $(pkg-config --libs zantcard libpng) $(pkg-config --cflags libpng)
"$work/c-20" "$work/c3.png"
"$work/cpp-20" "$work/cpp3.png"

# 4. The Python module, from the prefix, finding the library it came with.
PYTHONPATH="$prefix/lib/python3/dist-packages" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 - <<'PY' \
    || fail "python module"
import zantcard
assert zantcard.version() == (2, 1, 0), zantcard.version()
assert zantcard.lib.ZANT_AddChineseDominoesToShoe() == zantcard.Status.OK
zantcard.check(zantcard.lib.ZANT_Shuffle())
hand = [zantcard.deal() for _ in range(4)]
assert all(1 <= a <= 6 and 1 <= b <= 6 for a, b in hand), hand
print("python deals", hand)
PY

for png in c.png cpp.png c2.png cpp2.png c3.png cpp3.png; do
    [[ $(head -c 8 "$work/$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$png is no PNG"
done
echo "examples built and ran through find_package, pkg-config and the 2.0 header; python module works"
