#!/usr/bin/env bash
# Sets up, builds everything with warnings as errors, and runs every test.
# With --sanitize, builds and runs them under AddressSanitizer and UndefinedBehaviorSanitizer;
# with --thread-sanitize, the unit tests under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
jobs=$(nproc)
tests=()
targets=()
if [ "${1:-}" = "--sanitize" ]; then
    dir=build/asan
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON \
          -DKORVEL_BUILD_BENCHMARKS=OFF
elif [ "${1:-}" = "--thread-sanitize" ]; then
    dir=build/tsan
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE_THREAD=ON \
          -DKORVEL_BUILD_BENCHMARKS=OFF
    targets=(--target korvel_tests)
    # The unit tests and the exported symbols; the installed consumer would need the sanitizer's
    # runtime too.
    tests=(-R '^(unit|call_stack_threads|abi_symbols)$')
    export TSAN_OPTIONS=halt_on_error=1
else
    dir=build/tests
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$dir" -j "$jobs" "${targets[@]}"
export KORVEL_REQUIRE_COMMA_LOCALE=1
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -j "$jobs" "${tests[@]}" -E '^python$'
# The Release build that is packaged, and its test: the packages installed in a clean root.
if [ "$dir" = build/tests ]; then
    packaging/release-build.sh build/package "$jobs"
    ctest --test-dir build/package --output-on-failure
fi
# The Python tests (plain build only) print what pytest says, its closing line included.
if ctest --test-dir "$dir" -N -R '^python$' | grep -q 'Total Tests: 1'; then
    ctest --test-dir "$dir" -R '^python$' --output-on-failure -V
fi
