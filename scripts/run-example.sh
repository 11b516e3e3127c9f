#!/usr/bin/env bash
# Sets up, builds the library and its command-line tool, and checks the example node list.
# The list holds bad lines on purpose, so the check ends with status 1 and says which failed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKORVEL_BUILD_TESTS=OFF \
      -DKORVEL_BUILD_BENCHMARKS=OFF
cmake --build build/release --target korvel-settings
build/release/korvel-settings check --file examples/nodes.tsv || true
