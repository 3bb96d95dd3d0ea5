#!/usr/bin/env bash
# check_debs.sh DEBS_FOLDER
# The Debian packages scripts/build-debs.sh made, unpacked (dpkg -x) into a
# scratch root of their own: each holds what it must and nothing of
# another's; the desktop entry and the AppStream data validate; the unpacked
# game answers --version; the unpacked library serves a C program built
# against the unpacked headers and pkg-config file, and the unpacked Python
# module imports and deals. Nothing is installed into the system: the
# programs find the unpacked tree through LD_LIBRARY_PATH (the C program)
# and PYTHONPATH (the module, which finds the library beside itself).
set -uo pipefail
debs=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
version=$(dpkg-parsechangelog -l "$(dirname "$0")/../../debian/changelog" -S Version)

deb_of() { # the one package file named $1
    local found=("$debs/$1"_"$version"_*.deb)
    [[ ${#found[@]} -eq 1 && -f "${found[0]}" ]] || { fail "no $1 $version package in $debs"; return 1; }
    echo "${found[0]}"
}

# must_hold PACKAGE PATTERN...: every pattern (an extended regular
# expression over the package's paths) matches one of its files, and every
# file it holds outside /usr/share/doc matches one of the patterns.
must_hold() {
    local package=$1
    shift
    local deb listing pattern
    deb=$(deb_of "$package") || return
    listing=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')
    for pattern in "$@"; do
        grep -qE "^$pattern\$" <<<"$listing" || fail "$package lacks /$pattern/"
    done
    local file matched
    while read -r file; do
        [[ $file == /usr/share/doc/* || -z $file ]] && continue
        matched=0
        for pattern in "$@"; do
            [[ $file =~ ^$pattern$ ]] && { matched=1; break; }
        done
        ((matched)) || fail "$package holds $file, which it should not"
    done <<<"$listing"
    dpkg -x "$deb" "$work/root"
    pass "$package holds what it must"
}

lib=/usr/lib/$multiarch
must_hold zantpaigow /usr/games/zantpaigow /usr/games/zantpaigow-odds \
    /usr/share/applications/zantpaigow.desktop /usr/share/metainfo/zantpaigow.metainfo.xml \
    '/usr/share/icons/hicolor/(16x16|24x24|32x32|48x48|64x64|128x128|256x256)/apps/zantpaigow.png' \
    /usr/share/man/man6/zantpaigow.6.gz /usr/share/man/man6/zantpaigow-odds.6.gz \
    "$lib/zantpaigow/libpaigow_charts.so"
must_hold libzantcard2 "$lib/libzantcard.so.2" "$lib/libzantcard.so.2.[0-9]+.[0-9]+"
must_hold libzantcard-dev /usr/include/zantcard.h /usr/include/zantcard.hpp "$lib/libzantcard.so" \
    "$lib/libzantcard.a" "$lib/pkgconfig/zantcard.pc" "$lib/pkgconfig/zantcard-static.pc" \
    "$lib/cmake/ZANTCard/ZANTCard[A-Za-z-]*.cmake" /usr/share/doc/libzantcard-dev/html/index.html /usr/share/doc/libzantcard-dev/html/zantcard_8h.html
must_hold python3-zantcard /usr/lib/python3/dist-packages/zantcard.py

root=$work/root
# Every icon size installed, and each one the size its folder says.
for icon in "$root"/usr/share/icons/hicolor/*/apps/zantpaigow.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    [[ $(identify -format '%wx%h' "$icon") == "$size" ]] || fail "$icon is not $size"
done
# The packages' own control data: the library's symbols file, the game's
# dependencies on the library it loads by name and on Wayland.
control=$(dpkg-deb --ctrl-tarfile "$(deb_of libzantcard2)" | tar -tf -)
grep -qx './symbols' <<<"$control" || fail "libzantcard2 has no symbols file"
depends=$(dpkg-deb -f "$(deb_of zantpaigow)" Depends)
grep -q 'libzantcard2' <<<"$depends" || fail "zantpaigow does not depend on libzantcard2: $depends"
grep -q 'qt6-wayland' <<<"$depends" || fail "zantpaigow does not depend on qt6-wayland: $depends"
grep -q 'libqt6charts6' <<<"$depends" || fail "zantpaigow does not depend on Qt Charts for its charts: $depends"

desktop-file-validate "$root/usr/share/applications/zantpaigow.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/zantpaigow.metainfo.xml" >"$work/appstream" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream")"
# The newest release the software centres list is this one, and they and
# the desktop's menus name the game in both Chinese scripts.
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/zantpaigow.metainfo.xml" ||
    fail "the AppStream data does not list release $version"
for code in zh_TW zh_CN; do
    grep -q "^Name\[$code\]=" "$root/usr/share/applications/zantpaigow.desktop" ||
        fail "the desktop entry has no name in $code"
    grep -q "<summary xml:lang=\"$code\">" "$root/usr/share/metainfo/zantpaigow.metainfo.xml" ||
        fail "the AppStream data has no summary in $code"
done

out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/zantpaigow" --version 2>&1)
[[ $out == "zantpaigow $version" ]] || fail "the unpacked game's --version said '$out'"
out=$("$root/usr/games/zantpaigow-odds" --version 2>&1)
[[ $out == "zantpaigow-odds $version" ]] || fail "the unpacked odds tool's --version said '$out'"
man -l "$root/usr/share/man/man6/zantpaigow.6.gz" 2>/dev/null | grep -q -- '--deal' ||
    fail "the game's manual page does not name --deal"
pass "the unpacked game and odds tool start and their manual pages read"

# A C program built against the unpacked headers and pkg-config file.
cat >"$work/deal.c" <<'PROGRAM'
#include <zantcard.h>
#include <stdio.h>
int main(void)
{
    ZANT_Shoe *shoe = ZANT_CreateShoe();
    if (!shoe || ZANT_ShoeAddChineseDominoes(shoe) != ZANT_StatusOk || ZANT_ShoeShuffle(shoe) != ZANT_StatusOk)
        return 1;
    int16_t first, second;
    int16_t status = ZANT_ShoeDealADomino(shoe, &first, &second);
    printf("%d %d %d %u\n", status, first, second, (unsigned)ZANT_Version());
    ZANT_DestroyShoe(shoe);
    return status == ZANT_StatusOk ? 0 : 1;
}
PROGRAM
export PKG_CONFIG_SYSROOT_DIR=$root PKG_CONFIG_LIBDIR=$root$lib/pkgconfig
if cc "$work/deal.c" $(pkg-config --cflags --libs zantcard) -o "$work/deal" 2>"$work/cc"; then
    out=$(LD_LIBRARY_PATH=$root$lib "$work/deal") || fail "the C program against the unpacked library: '$out'"
    ldd_out=$(LD_LIBRARY_PATH=$root$lib ldd "$work/deal" | grep libzantcard)
    [[ $ldd_out == *"$root"* ]] || fail "the C program did not load the unpacked library: $ldd_out"
    pass "a C program built against the unpacked libzantcard-dev dealt: $out"
else
    fail "a C program does not build against the unpacked libzantcard-dev: $(cat "$work/cc")"
fi
unset PKG_CONFIG_SYSROOT_DIR PKG_CONFIG_LIBDIR

out=$(cd "$work" && env -i PATH=/usr/bin:/bin PYTHONPATH="$root/usr/lib/python3/dist-packages" \
    PYTHONDONTWRITEBYTECODE=1 python3 -c 'import zantcard; print(zantcard.__file__, zantcard.version())' 2>&1) ||
    fail "import zantcard from the unpacked module: $out"
[[ $out == "$root/usr/lib/python3/dist-packages/zantcard.py "* ]] || fail "python3 imported another zantcard: $out"
pass "the unpacked Python module imports: $out"

[[ $failures -eq 0 ]] && echo "the packages hold and serve what they must"
exit $((failures > 0))
