#!/bin/bash
# Every symbol the static archive offers to a program's link must be one of
# the ZANT_ functions, or a weak instance of the standard library's own
# templates over its own types and the exception tables' references to the
# runtime (DW.ref.*), which any C++ program may carry identically.
# Anything naming the library's internals could meet a program's own symbol
# of the same name and be replaced by it, or replace it.
# Usage: check_archive_symbols.sh NM CXXFILT libzantcard.a
set -euo pipefail
nm=$1 cxxfilt=$2 archive=$3

symbols=$("$nm" -g --defined-only "$archive" | awk 'NF == 3 { print $2, $3 }')
if ! grep -q ' ZANT_CreateShoe$' <<<"$symbols"; then
    echo "FAIL: $archive does not offer ZANT_CreateShoe" >&2
    exit 1
fi
bad=0
while read -r type name; do
    [[ $name == ZANT_* ]] && continue
    [[ $name == DW.ref.* && ${name,,} != *zant* && ( $type == V || $type == W ) ]] && continue
    readable=$("$cxxfilt" "$name")
    case $type in
    W | V | u)
        # Placement new and delete are the standard library's own inline
        # functions, kept out of line where nothing is optimised.
        if [[ $readable == "operator new(unsigned long, void*)" || $readable == "operator delete(void*, void*)" ]]; then
            continue
        fi
        if [[ ${readable,,} != *zant* && ( $readable == std::* || $readable == *" std::"* || $readable == "__gnu_cxx::"* || $readable == "typeinfo"*" std::"* || $readable == "vtable for std::"* ) ]]; then
            continue
        fi
        ;;
    esac
    echo "offered: $type $readable ($name)" >&2
    bad=$((bad + 1))
done <<<"$symbols"
if ((bad > 0)); then
    echo "FAIL: $archive offers $bad symbols besides the C interface and the standard library's" >&2
    exit 1
fi
echo "$(wc -l <<<"$symbols") symbols, each ZANT_ or the standard library's"
