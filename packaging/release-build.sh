#!/usr/bin/env bash
# Configures and builds what is packaged: a Release build for the prefix /usr with the hardening
# flags Debian builds its packages with, without the unit tests and benchmarks. Its one test,
# `packages` (ctest --test-dir DIR), makes the packages from it and tries them in a clean root.
# Usage: packaging/release-build.sh [DIR [JOBS]]   (build/package and every core by default)
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/package}
jobs=${2:-$(nproc)}
# Debian's flags, less -g (the packages are stripped, and no debug package is made) and less its
# file-prefix map (the library names its sources relative to the project already).
flags() {
    DEB_BUILD_MAINT_OPTIONS="hardening=+all reproducible=-fixfilepath" DEB_CXXFLAGS_MAINT_STRIP=-g \
        dpkg-buildflags --get "$1"
}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DKORVEL_BUILD_TESTS=OFF -DKORVEL_BUILD_BENCHMARKS=OFF -DKORVEL_TEST_PACKAGES=ON \
    "-DCMAKE_CXX_FLAGS=$(flags CPPFLAGS) $(flags CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)" "-DCMAKE_SHARED_LINKER_FLAGS=$(flags LDFLAGS)" \
    "-DCMAKE_MODULE_LINKER_FLAGS=$(flags LDFLAGS)"
cmake --build "$dir" -j "$jobs"
