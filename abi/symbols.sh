#!/bin/sh
# Prints the symbols a shared library exports (its defined dynamic symbols), demangled and sorted.
# With --check LIST, compares them with LIST instead and fails, showing the difference, when they
# differ or when one of them belongs to the standard library, its ABI support or Boost.
# Usage: symbols.sh [--check LIST] LIBRARY
# NM and CXXFILT name the tools (default: binutils' nm and c++filt).
set -eu
list=
if [ "${1:-}" = --check ]; then
    list=$2
    shift 2
fi
[ $# -eq 1 ] || { echo "usage: $0 [--check LIST] LIBRARY" >&2; exit 2; }
library=$1
nm=${NM:-nm}
cxxfilt=${CXXFILT:-c++filt}

mangled=$("$nm" -D --defined-only -P "$library" | awk '{ print $1 }')
[ -n "$mangled" ] || { echo "$library exports nothing" >&2; exit 1; }
demangled=$(printf '%s\n' "$mangled" | "$cxxfilt" | LC_ALL=C sort)
if [ -z "$list" ]; then
    printf '%s\n' "$demangled"
    exit 0
fi

status=0
# The entity a mangled name denotes starts after the special-name prefix (typeinfo, vtable, VTT,
# guard variable, thunk) and the nested-name qualifiers; std:: is "St" or one of the
# abbreviations Sa, Sb, Ss, Si, So, Sd.
foreign=$(printf '%s\n' "$mangled" |
    grep -E '^_Z(T[ISVTC]|GV|Th[n0-9]+_|Tv[n0-9]+_n?[0-9]+_)?Z?N?[KVRO]*(St|S[absiod]|9__gnu_cxx|10__cxxabiv1|5boost)' |
    "$cxxfilt")
if [ -n "$foreign" ]; then
    echo "$library exports instantiations that are not its own:"
    printf '%s\n' "$foreign"
    status=1
fi
if ! printf '%s\n' "$demangled" | diff -u "$list" - ; then
    echo "The symbols $library exports differ from $list (above: - listed, + exported)."
    echo "If the change of the public API is meant, regenerate the list: abi/update.sh BUILD_DIR"
    status=1
fi
if [ $status -eq 0 ]; then
    echo "$(printf '%s\n' "$demangled" | wc -l) exported symbols, as listed in $list"
fi
exit $status
