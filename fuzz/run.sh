#!/bin/sh
# Runs every fuzz target for SECONDS seconds each, from the seed corpus (regenerated) and the
# corpus kept in the build directory by earlier runs. Builds nothing: build first with
#   cmake -S . -B build-fuzz -DKORVEL_BUILD_FUZZERS=ON -DCMAKE_CXX_COMPILER=clang++
#   cmake --build build-fuzz -j4 --target fuzzers
# Usage: fuzz/run.sh SECONDS [BUILD_DIR]   (BUILD_DIR defaults to build-fuzz, or $KORVEL_FUZZ_BUILD)
# KORVEL_FUZZ_WORKERS=N runs each target in N processes (libFuzzer's -fork).
# Exit status 1 when any target reports a finding; the reproducer is in BUILD_DIR/fuzz/artifacts.
set -eu
seconds=${1:?usage: fuzz/run.sh SECONDS [BUILD_DIR]}
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${2:-${KORVEL_FUZZ_BUILD:-$here/../build-fuzz}}" && pwd)
workers=${KORVEL_FUZZ_WORKERS:-1}
seeds=$build/fuzz/seeds
artifacts=$build/fuzz/artifacts
"$here/make-corpus.sh" "$seeds"
mkdir -p "$artifacts"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
status=0
for target in settings options parsexstr splitstring parser convert animation storednode; do
    binary=$build/fuzz/fuzz_$target
    if [ ! -x "$binary" ]; then
        echo "fuzz/run.sh: $binary is missing; build the fuzzers first" >&2
        exit 2
    fi
    corpus=$build/fuzz/corpus/$target
    mkdir -p "$corpus" "$seeds/$target"
    set -- -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$target-"
    if [ "$workers" -gt 1 ]; then
        set -- "$@" -fork="$workers"
    fi
    echo "== fuzz_$target for ${seconds}s"
    if ! "$binary" "$@" "$corpus" "$seeds/$target"; then
        echo "fuzz/run.sh: fuzz_$target reported a finding (see $artifacts)" >&2
        status=1
    fi
done
exit $status
