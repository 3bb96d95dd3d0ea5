#!/usr/bin/env bash
# Brings translations/*.ts up to date with the game's sources (Qt's lupdate),
# or with --check fails, changing nothing, when a source text has changed
# without the .ts files being updated or when an entry is left unfinished.
# The .ts files carry no source locations, so that moving code about does
# not touch them.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-}
if [[ -z "$lupdate" ]]; then
    for candidate in /usr/lib/qt6/bin/lupdate "$(command -v lupdate6 || true)" "$(command -v lupdate || true)"; do
        [[ -n "$candidate" && -x "$candidate" ]] && { lupdate=$candidate; break; }
    done
fi
[[ -n "$lupdate" ]] || { echo "lupdate not found (Debian: qt6-l10n-tools)" >&2; exit 1; }

ts_files=("$root"/translations/zantpaigow_*.ts)
run_lupdate() { # the .ts files to update
    "$lupdate" -silent -no-obsolete -locations none -extensions cpp,h "$root/game" -ts "$@"
}

if [[ "${1:-}" != "--check" ]]; then
    run_lupdate "${ts_files[@]}"
    exit 0
fi

status=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ts in "${ts_files[@]}"; do
    cp "$ts" "$work/"
    run_lupdate "$work/$(basename "$ts")" >/dev/null
    if ! cmp -s "$ts" "$work/$(basename "$ts")"; then
        echo "$(basename "$ts") is out of date with the sources; run scripts/update-translations.sh:" >&2
        diff -u "$ts" "$work/$(basename "$ts")" | head -40 >&2 || true
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"\|type="vanished"\|type="obsolete"' "$ts" || true)
    if [[ "$unfinished" != 0 ]]; then
        echo "$(basename "$ts") has $unfinished unfinished entries" >&2
        status=1
    fi
done
exit $status
