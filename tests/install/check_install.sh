#!/usr/bin/env bash
# check_install.sh BUILD_DIR SOURCE_DIR WITH_GAME
# Installs into a scratch prefix and builds the examples as a library user
# does: through find_package, through pkg-config (as C++17 and C++20), and
# linked in through zantcard-static. The programs of 2.1 and 2.2 (programs/),
# built against the 2.0, 2.1 and 2.2 headers kept in abi-2.0/ to abi-2.2/, must run
# unchanged on this library. Every program runs without LD_LIBRARY_PATH: it
# finds the library by its run path, as a user's programs do. Last, Debian's
# python3 imports the installed module from the prefix, deals and draws.
set -euo pipefail
build=$1 source=$2 with_game=$3
examples=$source/examples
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
python_dir=$(cd "$prefix" && dirname "$(find . -name zantcard.py | head -n1)")
python_dir=${python_dir#./}
for f in "$libdir/libzantcard.so.2.3.0" "$libdir/libzantcard.so.2" "$libdir/libzantcard.so" \
         "$libdir/libzantcard.a" include/zantcard.h include/zantcard.hpp "$libdir/pkgconfig/zantcard.pc" \
         "$libdir/pkgconfig/zantcard-static.pc" "$libdir/cmake/ZANTCard/ZANTCardConfig.cmake" \
         "$python_dir/zantcard.py"; do
    [[ -e "$prefix/$f" ]] || fail "missing $f"
done
# Debian's python3 looks in lib/python3.X/dist-packages under /usr/local, the
# prefix this build was configured for, and the README says which folder to
# add for other prefixes.
[[ "$python_dir" =~ ^lib/python3(\.[0-9]+)?/dist-packages$ ]] || fail "python module in $python_dir"
[[ $(readlink "$prefix/$libdir/libzantcard.so.2") == libzantcard.so.2.3.0 ]] || fail "SONAME link"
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

# 2. pkg-config, the C++ example as C++17 and as C++20
export PKG_CONFIG_PATH="$prefix/$libdir/pkgconfig"
cc -std=c11 -Wall -Wextra -Werror -o "$work/c-pc" "$examples/deal_hand.c" \
    $(pkg-config --cflags --libs zantcard libpng)
for standard in 17 20; do
    c++ -std=c++$standard -Wall -Wextra -Werror -o "$work/cpp$standard-pc" "$examples/deal_hand.cpp" \
        $(pkg-config --cflags --libs zantcard libpng)
    "$work/cpp$standard-pc" "$work/cpp$standard.png" >/dev/null
done
readelf -d "$work/c-pc" | grep -q 'R.*PATH.*'"$prefix" || fail "pkg-config gave no run path"
pkg-config --libs zantcard | grep -q '//' && fail "pkg-config's flags hold a //: $(pkg-config --libs zantcard)"
"$work/c-pc" "$work/c2.png"

# 3. The library linked in: the program needs no libzantcard.so at all.
cc -std=c11 -Wall -Wextra -Werror -o "$work/c-static" "$examples/deal_hand.c" \
    $(pkg-config --cflags --libs zantcard-static libpng)
readelf -d "$work/c-static" | grep -q 'NEEDED.*libzantcard' && fail "the static build loads libzantcard"
"$work/c-static" "$work/c-static.png" >/dev/null

# 4. Programs written for 2.1, compiled against the 2.0, 2.1 and 2.2 headers,
# and one written for 2.2 against the 2.2 header and today's.
for abi in 2.0 2.1 2.2; do
    cc -std=c11 -Wall -Wextra -Werror -I"$here/abi-$abi" -o "$work/c-$abi" "$here/programs/deal_hand.c" \
        $(pkg-config --libs zantcard libpng) $(pkg-config --cflags libpng)
    c++ -std=c++20 -Wall -Wextra -Werror -I"$here/abi-$abi" -o "$work/cpp-$abi" "$here/programs/deal_hand.cpp" \
        $(pkg-config --libs zantcard libpng) $(pkg-config --cflags libpng)
    "$work/c-$abi" "$work/c-$abi.png" >/dev/null
    "$work/cpp-$abi" "$work/cpp-$abi.png" >/dev/null
done
cc -std=c11 -Wall -Wextra -Werror -I"$here/abi-2.2" -o "$work/draw-sized-2.2" "$here/programs/draw_sized.c" \
    $(pkg-config --libs zantcard)
"$work/draw-sized-2.2" >/dev/null || fail "a 2.2 program drawing at sizes"
cc -std=c11 -Wall -Wextra -Werror -o "$work/draw-sized" "$here/programs/draw_sized.c" \
    $(pkg-config --cflags --libs zantcard)
"$work/draw-sized" >/dev/null || fail "a 2.2 program drawing at sizes, built against today's header"

# 5. Without a run path in zantcard.pc (for libraries in the linker's own
# folders), chosen when the project is configured.
cmake -S "$source" -B "$work/no-rpath" -G Ninja -DZANT_LIBRARY_ONLY=ON -DZANT_PKGCONFIG_RPATH=OFF >/dev/null
grep -q '^Libs: -L${libdir} -lzantcard$' "$work/no-rpath/library/zantcard.pc" || fail "ZANT_PKGCONFIG_RPATH=OFF"
grep -q 'rpath' "$prefix/$libdir/pkgconfig/zantcard.pc" || fail "zantcard.pc lost its run path"

# 6. The Python module, from the prefix, finding the library it came with.
PYTHONPATH="$prefix/$python_dir" PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 - <<'PY' \
    || fail "python module"
import zantcard
assert zantcard.version() == (2, 3, 0), zantcard.version()
with zantcard.Shoe() as shoe:
    shoe.add_standard_deck()
    shoe.shuffle()
    hand = [shoe.deal_card() for _ in range(5)]
table = bytearray(5 * zantcard.CARD_WIDTH * zantcard.CARD_HEIGHT * 4)
surface = zantcard.Surface(table, 5 * zantcard.CARD_WIDTH, zantcard.CARD_HEIGHT)
for i, card in enumerate(hand):
    surface.draw_card(card.rank, card.suit, i * zantcard.CARD_WIDTH, 0)
assert any(table)
# The process's shoe, as 2.1 scripts reach it.
assert zantcard.lib.ZANT_AddChineseDominoesToShoe() == zantcard.Status.OK
zantcard.check(zantcard.lib.ZANT_Shuffle())
tiles = [zantcard.deal() for _ in range(4)]
assert all(1 <= a <= 6 and 1 <= b <= 6 for a, b in tiles), tiles
print("python deals", ", ".join("%s of %s" % (c.rank_name, c.suit_name) for c in hand), "and", tiles)
PY

for png in c.png cpp.png c2.png cpp17.png cpp20.png c-static.png c-2.0.png cpp-2.0.png c-2.1.png cpp-2.1.png c-2.2.png cpp-2.2.png; do
    [[ $(head -c 8 "$work/$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$png is no PNG"
done
echo "examples built and ran through find_package, pkg-config and zantcard-static, 2.1 programs against" \
     "the 2.0, 2.1 and 2.2 headers, a 2.2 program against 2.2's and today's; python module works"
