#!/usr/bin/env bash
# check_install.sh BUILD_DIR EXAMPLES_DIR WITH_GAME
set -euo pipefail
build=$1 examples=$2 with_game=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null
libdir=$(cd "$prefix" && dirname "$(find . -name libzantcard.so.2 | head -n1)")
libdir=${libdir#./}
echo "installed tree:"
(cd "$prefix" && find . -type f -o -type l | sort)

fail() { echo "FAIL: $*" >&2; exit 1; }
for f in "$libdir/libzantcard.so.2.0.0" "$libdir/libzantcard.so.2" "$libdir/libzantcard.so" \
         include/zantcard.h "$libdir/pkgconfig/zantcard.pc" \
         "$libdir/cmake/ZANTCard/ZANTCardConfig.cmake"; do
    [[ -e "$prefix/$f" ]] || fail "missing $f"
done
[[ $(readlink "$prefix/$libdir/libzantcard.so.2") == libzantcard.so.2.0.0 ]] || fail "SONAME link"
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

export LD_LIBRARY_PATH="$prefix/$libdir"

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
"$work/c-pc" "$work/c2.png"
"$work/cpp-pc" "$work/cpp2.png"

for png in c.png cpp.png c2.png cpp2.png; do
    [[ $(head -c 8 "$work/$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "$png is no PNG"
done
echo "examples built and ran through find_package and pkg-config"
