#!/bin/sh
# The ABI check on a tiny library: its baseline, then one change at a time. Removing a public
# function or changing a type a function uses fails the check, unless the SONAME changes with it;
# adding a function passes. Prints "ok" when every verdict is right.
# Usage: check-verdicts.sh CXX CHECK_SCRIPT WORK_DIR
set -eu
cxx=$1 check=$2 work=$3
source=$(cd "$(dirname "$0")/tiny" && pwd)
rm -rf "$work"
mkdir -p "$work"
failures=0

build() { # NAME SONAME FLAGS...
    name=$1 soname=$2
    shift 2
    "$cxx" -g -O1 -fPIC -shared "$@" -Wl,-soname,"$soname" -o "$work/$name.so" "$source/Tiny.cpp"
}
expect() { # EXIT_STATUS NAME VERDICT
    status=0
    sh "$check" "$work/baseline.abi" "$work/$2.so" "$source" > "$work/$2.log" 2>&1 || status=$?
    if [ "$status" -ne "$1" ] || ! grep -q "$3" "$work/$2.log"; then
        echo "$2: the check exited $status, not $1, or did not say \"$3\":"
        cat "$work/$2.log"
        failures=$((failures + 1))
    fi
}

build baseline libtiny.so.1
sh "$check" --write "$work/baseline.abi" "$work/baseline.so" "$source"
build same libtiny.so.1
build removed libtiny.so.1 -DTINY_REMOVED
build removed-new-soname libtiny.so.2 -DTINY_REMOVED
build changed libtiny.so.1 -DTINY_WIDER
build changed-new-soname libtiny.so.2 -DTINY_WIDER
build added libtiny.so.1 -DTINY_ADDED
# The description names its sources relative to the headers' folder, wherever it was made.
if grep -q "path='/" "$work/baseline.abi"; then
    echo "the baseline names absolute paths"
    failures=$((failures + 1))
fi
expect 0 same "the same as"
expect 1 removed "INCOMPATIBLE"
expect 0 removed-new-soname "with a new SONAME"
expect 1 changed "INCOMPATIBLE"
expect 0 changed-new-soname "with a new SONAME"
expect 0 added "compatible additions"
[ $failures -eq 0 ] && echo ok
