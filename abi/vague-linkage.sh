#!/bin/sh
# Writes the library's version script: abi/korvel-settings.map with, in its local part, the
# definitions of the objects that have vague linkage (weak or unique) and default visibility and
# that name the library's namespace, except run-time type information, virtual tables and thunks.
# Those are inline variables and implicit template instantiations, which a build type emits or
# leaves out as it inlines; the map's patterns would otherwise export them in some builds only.
# A name the map gives literally in its global part is still exported.
# Usage: vague-linkage.sh READELF MAP OUTPUT OBJECT...
set -eu
readelf=$1 map=$2 out=$3
shift 3
tmp=$out.tmp
{
    sed -n '1,/VAGUE LINKAGE/p' "$map"
    "$readelf" -sW "$@" | awk '
        $5 ~ /^(WEAK|UNIQUE)$/ && $6 == "DEFAULT" && $7 != "UND" && $4 ~ /^(FUNC|OBJECT)$/ &&
        $8 ~ /6Korvel/ && $8 !~ /^_ZT/ { print "    " $8 ";" }' | sort -u
    sed '1,/VAGUE LINKAGE/d' "$map"
} > "$tmp"
mv "$tmp" "$out"
