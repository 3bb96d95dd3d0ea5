#!/usr/bin/env bash
# Builds the Debian packages (zantpaigow, libzantcard2, libzantcard-dev,
# python3-zantcard) from this tree with dpkg-buildpackage, and checks them
# with lintian. The packages land in debs/ at the top of the tree; install
# the game with: sudo apt install ./debs/zantpaigow_*.deb ./debs/libzantcard2_*.deb
#
# The build runs on a copy of the tree's files (committed or not, leaving
# out what .gitignore names), because dpkg-buildpackage writes beside the
# source folder and builds inside it. The copy always lies at the same
# place, build-debs/ in the tree, so that the compiler cache finds what the
# last package build compiled.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$root/debs

"$root/scripts/ensure-packages.sh"

work=$root/build-debs
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
source=$work/zantpaigow
mkdir "$source"
git -C "$root" ls-files -z --cached --others --exclude-standard |
    (cd "$root" && xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh) |
    tar -C "$root" --null -T - -cf - | tar -C "$source" -xf -

jobs=$(nproc)
# debhelper gives the build a home of its own; the compiler cache stays the
# user's.
export CCACHE_DIR=${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/ccache}
(cd "$source" && DEB_BUILD_OPTIONS="parallel=$jobs nocheck" nice -n 10 dpkg-buildpackage -b -us -uc)

mkdir -p "$out"
rm -f "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo
mv "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/
echo "Packages in $out:"
ls -1 "$out"/*.deb

# Errors fail the build; warnings are printed for a reader to weigh.
lintian --fail-on error --tag-display-limit 0 "$out"/*.changes
