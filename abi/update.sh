#!/bin/sh
# Regenerates what the ABI checks compare with, from the library of a plain RelWithDebInfo build
# (the baseline needs its debugging information): abi/symbols.txt, the exported symbols, and
# abi/korvel-settings.abi, the ABI baseline. Run it on a deliberate change of the public API, and
# for an incompatible one only together with a new version in the top CMakeLists.txt.
# Usage: abi/update.sh [BUILD_DIR]   (default: build/tests, the folder scripts/run-tests.sh uses)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/tests}
cache=$build/CMakeCache.txt
[ -f "$cache" ] || { echo "$build is not a configured build folder" >&2; exit 2; }
if ! grep -q '^CMAKE_BUILD_TYPE:[A-Z]*=RelWithDebInfo$' "$cache" ||
    grep -q '^KORVEL_SANITIZE\(_THREAD\)\?:BOOL=ON$' "$cache"; then
    echo "$build is not a plain RelWithDebInfo build" >&2
    exit 2
fi
cmake --build "$build" --target korvel_settings
library=$(find "$build" -maxdepth 1 -name 'libkorvel-settings.so.*.*.*' | head -n 1)
[ -n "$library" ] || { echo "no library in $build" >&2; exit 2; }
sh "$here/symbols.sh" "$library" > "$here/symbols.txt"
sh "$here/check.sh" --write "$here/korvel-settings.abi" "$library"
echo "$(wc -l < "$here/symbols.txt") exported symbols in abi/symbols.txt; baseline abi/korvel-settings.abi of $(basename "$library")"
