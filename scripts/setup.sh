#!/usr/bin/env bash
# Installs what building, testing and fuzzing need on Debian 12 (bookworm), and a locale with a
# decimal comma for the locale tests. Runs apt-get as root, through sudo when not root.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

packages=(build-essential cmake ninja-build pkg-config git abigail-tools
          libboost-dev libboost-stacktrace-dev libunwind-dev libgoogle-glog-dev libgtest-dev libgmock-dev
          libbenchmark-dev libavutil-dev locales
          nlohmann-json3-dev python3-jsonschema  # the JSON output, and its schema check
          librsvg2-bin libpng-dev libxml2-utils  # the draw command's tests: render, read, parse
          pybind11-dev python3-dev python3-pytest)  # the Python module and its tests
packages+=(dpkg-dev file lintian debootstrap)  # the Debian packages, and their test in a clean root
if [ "${KORVEL_WITH_FUZZ:-0}" = 1 ]; then
    packages+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    as_root apt-get update
    as_root apt-get install -y --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    as_root sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    as_root locale-gen
fi
