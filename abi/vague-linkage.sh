#!/bin/sh
# Writes the library's version script: abi/korvel-settings.map with, in its local part, the
# definitions of the objects that have vague linkage (weak or unique) and default visibility and
# that name the library's namespace, except the run-time type information, virtual tables and
# VTTs of the library's classes, and thunks. Those are inline variables, implicit template
# instantiations and the type information of other types (a sanitizer's function types), which a
# build emits or leaves out as it inlines and instruments; the map's patterns would otherwise
# export them in some builds only.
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
        $8 ~ /6Korvel/ && $8 !~ /^_ZT([ISVT]N6Korvel|[hvc])/ { print "    " $8 ";" }' | sort -u
    sed '1,/VAGUE LINKAGE/d' "$map"
} > "$tmp"
mv "$tmp" "$out"
