#!/usr/bin/env bash
# The Debian packages of a build, used the way a user of a fresh system uses them: cpack makes
# them from the build, debootstrap makes a minimal root of this system's release (with a compiler,
# CMake and pkg-config), apt-get installs the packages there with what their dependencies bring,
# and a host is built against them with CMake and with pkg-config and run, beside the tool and the
# Python module. lintian checks the packages meanwhile and fails the test on an error. Every
# version seen must be the project's.
#
# Usage: packages.sh CMAKE CPACK BUILD_DIR SOURCE_DIR VERSION SONAME RUNTIME DEV TOOL [PYTHON]
# Exits 77 (skipped) when not run as root, and only then: as root, a missing program or network
# fails.
set -euo pipefail

cmake=$1 cpack=$2 build=$3 source=$4 version=$5 soname=$6 runtime=$7 dev=$8 tool=$9 python=${10:-}
packages=("$runtime" "$dev" "$tool")
[ -z "$python" ] || packages+=("$python")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# The same value, or a failure naming what differs.
same() {
    [ "$2" = "$3" ] || fail "$1: expected '$3', got '$2'"
}

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: debootstrap and chroot need root"
    exit 77
fi
for program in debootstrap chroot lintian dpkg-deb readelf "$cmake" "$cpack"; do
    command -v "$program" >/dev/null || fail "$program is missing (scripts/setup.sh installs it)"
done

# The root is of this system's release, from the mirror its apt uses.
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$suite" ] || fail "no VERSION_CODENAME in /etc/os-release"
mirror=$(awk '$1 == "URIs:" { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
if [ -z "$mirror" ]; then
    mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\?\([^ ]*\) .*/\2/p' /etc/apt/sources.list 2>/dev/null | head -n 1)
fi
[ -n "$mirror" ] || fail "no Debian mirror in /etc/apt/sources.list.d/debian.sources or /etc/apt/sources.list"

work=$build/package-test
root=$work/root
cache=$build/package-cache # debootstrap's downloads, kept for the next run
rm -rf --one-file-system "$work" || fail "cannot remove $work (something still mounted in it?)"
mkdir -p "$work/debs" "$cache"

# On any exit, debootstrap and lintian finish first: a root left half made could keep the mounts
# debootstrap makes in it.
trap wait EXIT
echo "making a $suite root from $mirror"
debootstrap --variant=minbase --include=g++,cmake,make,pkg-config --cache-dir="$cache" \
    "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 &
bootstrap=$!

# The packages: exactly the expected ones, at the project's version.
(cd "$build" && "$cpack" -G DEB -B "$work/debs") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
architecture=$(dpkg --print-architecture)
debs=()
for package in "${packages[@]}"; do
    deb=$work/debs/${package}_${version}_${architecture}.deb
    [ -f "$deb" ] || fail "no package $deb; cpack made: $(cd "$work/debs" && echo *.deb)"
    same "$package's Package field" "$(dpkg-deb -f "$deb" Package)" "$package"
    same "$package's version" "$(dpkg-deb -f "$deb" Version)" "$version"
    debs+=("$deb")
done
same "the packages made" "$(cd "$work/debs" && ls -- *.deb | wc -l)" "${#packages[@]}"

# Every file a plain install makes is in one of them: an install rule without its package's
# component would leave its file out.
DESTDIR=$work/plain "$cmake" --install "$build" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; fail "cmake --install failed"; }
(cd "$work/plain" && find . ! -type d | sort) >"$work/installed.txt"
for deb in "${debs[@]}"; do
    dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v -e '/$' -e '^\./usr/share/doc/'
done | sort >"$work/packaged.txt"
diff -u "$work/installed.txt" "$work/packaged.txt" >"$work/unpackaged.diff" ||
    { cat "$work/unpackaged.diff"; fail "what is installed (-) differs from what is packaged (+)"; }

lintian --display-info --fail-on error "${debs[@]}" >"$work/lintian.log" 2>&1 &
lint=$!

# The SONAME names the runtime package, carries the version's major and minor, and is what the
# shlibs file gives to the packages built against it.
mkdir "$work/runtime"
dpkg-deb -x "$work/debs/${runtime}_${version}_${architecture}.deb" "$work/runtime"
library=$(find "$work/runtime" -name "$soname.*" -type f)
same "the library's file" "${library##*/}" "${soname%.so.*}.so.$version"
same "the SONAME" "$(readelf -d "$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')" "$soname"
same "the SONAME's version" "${soname##*.so.}" "${version%.*}"
name=${soname%.so.*}
case $name in
*[0-9]) same "the runtime package's name" "$runtime" "$name-${soname##*.so.}" ;;
*) same "the runtime package's name" "$runtime" "$name${soname##*.so.}" ;;
esac
same "the shlibs file" "$(dpkg-deb -I "$work/debs/${runtime}_${version}_${architecture}.deb" shlibs)" \
    "${soname%.so.*} ${soname##*.so.} $runtime (>= $version)"

if ! wait "$bootstrap"; then
    tail -n 20 "$work/debootstrap.log"
    fail "debootstrap of $suite from $mirror failed (no network?); log: $work/debootstrap.log"
fi

# One installation of the four packages; apt-get takes the lists debootstrap left.
in_root() {
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LC_ALL=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive "$@"
}
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir "$root/tmp/debs"
cp "${debs[@]}" "$root/tmp/debs/"
inside=()
for deb in "${debs[@]}"; do inside+=("/tmp/debs/${deb##*/}"); done
in_root apt-get install -y --no-install-recommends "${inside[@]}" \
    >"$work/apt.log" 2>&1 ||
    { tail -n 30 "$work/apt.log"; fail "apt-get install of the packages failed"; }
for package in "${packages[@]}"; do
    same "$package as installed" "$(in_root dpkg-query -W -f='${Status} ${Version}' "$package")" \
        "install ok installed $version"
done
in_root ldconfig -p | grep "^[[:space:]]*$soname " >/dev/null || fail "ldconfig's cache lacks $soname"

# A host built with the CMake package, and one with the pkg-config file.
cp -r "$source/tests/package/host" "$root/tmp/host"
in_root cmake -S /tmp/host -B /tmp/host/build -DKORVEL_EXPECTED_VERSION="$version" \
    >"$work/host.log" 2>&1 || { cat "$work/host.log"; fail "the host's CMake configuration failed"; }
in_root cmake --build /tmp/host/build >>"$work/host.log" 2>&1 ||
    { cat "$work/host.log"; fail "the host's CMake build failed"; }
same "the CMake package's version" "$(cat "$root/tmp/host/build/cmake-package-version")" "$version"
same "LibraryVersion() in the CMake host" "$(in_root /tmp/host/build/host)" "$version"
same "the pkg-config file's version" "$(in_root pkg-config --modversion korvel-settings)" "$version"
in_root sh -c 'g++ /tmp/host/main.cpp $(pkg-config --cflags --libs korvel-settings) -o /tmp/host/pc-host' ||
    fail "the host's build with pkg-config's flags failed"
same "LibraryVersion() in the pkg-config host" "$(in_root /tmp/host/pc-host)" "$version"

# The tool, its man page and completion, and the Python module under the system's python3.
same "korvel-settings --version" "$(in_root korvel-settings --version)" "korvel-settings $version"
same "korvel-settings check" "$(in_root korvel-settings check SettingsAudioCompressor ratio=4)" "ok"
man=$root/usr/share/man/man1/korvel-settings.1.gz
[ -f "$man" ] || fail "no man page at $man"
gzip -dc "$man" | grep "^\.TH KORVEL-SETTINGS 1 .*korvel-settings $version" >/dev/null ||
    fail "the man page's title lacks the version $version"
[ -f "$root/usr/share/bash-completion/completions/korvel-settings" ] || fail "no bash completion"
if [ -n "$python" ]; then
    same "the Python module" "$(in_root python3 -c '
import korvel_settings
node = korvel_settings.Node("SettingsAudioCompressor", "ratio=4")
print(korvel_settings.__file__.startswith("/usr/lib/python3/dist-packages/"), node["ratio"])')" \
        "True 4.0"
fi

status=0
wait "$lint" || status=$?
cat "$work/lintian.log"
[ "$status" -eq 0 ] || fail "lintian found errors in the packages"

rm -rf --one-file-system "$root"
echo "packages: ${packages[*]} $version installed and used in a clean $suite root"
