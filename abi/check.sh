#!/bin/sh
# The ABI check of a shared library against a baseline (libabigail's abidw and abidiff, Debian's
# abigail-tools).
#
#   check.sh BASELINE LIBRARY [HEADERS_DIR...]
#       describes LIBRARY's ABI and compares it with BASELINE. Fails (1) when the change is
#       incompatible and the SONAME stayed the same: abidiff finds it incompatible (a function or
#       variable removed), or a function or variable of the baseline changed (a type it uses
#       changed). Passes on no change, on added functions and variables only, and on any change
#       that comes with a new SONAME. 2: the tools failed.
#   check.sh --write OUTPUT LIBRARY [HEADERS_DIR...]
#       writes LIBRARY's ABI description to OUTPUT (as the baseline is written).
#
# Only types declared in the public headers are described: by default the library's header
# folders (Proc Core Conf Exception Image LUT beside this folder), else the given HEADERS_DIRs.
# The description's source paths are relative to the folder the headers are in.
# ABIDW and ABIDIFF name the tools.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
mode=check
if [ "${1:-}" = --write ]; then
    mode=write
    shift
fi
[ $# -ge 2 ] || { echo "usage: $0 [--write OUTPUT | BASELINE] LIBRARY [HEADERS_DIR...]" >&2; exit 2; }
target=$1 library=$2
shift 2
abidw=${ABIDW:-abidw}
abidiff=${ABIDIFF:-abidiff}
if [ $# -eq 0 ]; then
    root=$(dirname "$here")
    set -- "$root/Proc" "$root/Core" "$root/Conf" "$root/Exception" "$root/Image" "$root/LUT"
else
    root=$(cd "$(dirname "$1")" && pwd)
fi
headers=
for dir in "$@"; do
    headers="$headers --headers-dir $dir"
done

describe() { # LIBRARY OUTPUT
    # shellcheck disable=SC2086 # one word a folder
    "$abidw" $headers --drop-private-types --suppressions "$here/korvel-settings.suppr" \
        --no-show-locs --no-corpus-path --no-comp-dir-path --drop-undefined-syms \
        --exported-interfaces-only --type-id-style hash --out-file "$2.tmp" "$1" || return 2
    sed "s|path='$root/|path='|" "$2.tmp" > "$2"
    rm -f "$2.tmp"
}

if [ $mode = write ]; then
    describe "$library" "$target" || { echo "abidw failed on $library" >&2; exit 2; }
    exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
describe "$library" "$work/current.abi" || { echo "abidw failed on $library" >&2; exit 2; }
status=0
"$abidiff" "$target" "$work/current.abi" > "$work/report" || status=$?
cat "$work/report"
if [ $((status & 3)) -ne 0 ]; then
    echo "abidiff failed ($status)" >&2
    exit 2
fi
soname() { sed -n "s/^<abi-corpus [^>]*soname='\([^']*\)'.*/\1/p" "$1" | head -n 1; }
old=$(soname "$target") new=$(soname "$work/current.abi")
# abidiff's summary: "Functions changes summary: R Removed, C Changed (F filtered out), A Added
# functions" and the same for variables.
changed=$(sed -n 's/^\(Functions\|Variables\) changes summary: \([0-9]*\) Removed, \([0-9]*\) Changed.*/\2 \3/p' \
    "$work/report" | awk '{ n += $1 + $2 } END { print n + 0 }')
if [ $((status & 8)) -eq 0 ] && [ "$changed" -eq 0 ]; then
    if [ $((status & 4)) -ne 0 ]; then
        echo "ABI of $library: compatible additions to $target"
    else
        echo "ABI of $library: the same as $target"
    fi
    exit 0
fi
if [ "$old" != "$new" ]; then
    echo "ABI of $library: incompatible with $target, with a new SONAME ($old -> $new)"
    exit 0
fi
echo "ABI of $library: INCOMPATIBLE with $target and the SONAME is still $new."
echo "Keep the interface, or make the break deliberate: raise the project's version (the SONAME"
echo "follows it) and regenerate the baseline with abi/update.sh BUILD_DIR."
exit 1
