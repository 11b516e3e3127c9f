#!/usr/bin/env bash
# Draws the README's pictures with the command-line tool into docs/:
#     scripts/draw-docs.sh [TOOL]            TOOL defaults to build/tests/korvel-settings
# With --check, draws them into a temporary folder instead, checks that they are well-formed XML
# and fails if they differ from the committed ones (the test suite runs this).
set -euo pipefail
check=0
if [ "${1:-}" = "--check" ]; then
    check=1
    shift
fi
tool=$(realpath "${1:-build/tests/korvel-settings}")
cd "$(dirname "$0")/.."

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" draw '$$RESIZE$$' '1280x720:custom_mode=3' --input 1440x1080:4:3 --crop 0,0,60,60 \
    > "$out/resizer.svg"
"$tool" draw '$$FILTER_CUT_CONTROLLER$$' --marks docs/cut-marks.txt --duration 100000 \
    > "$out/cut-list.svg"
"$tool" draw SettingsAudioCompressor 'knee=4' \
    'ratio="0~=2;1000[elastic]=18;2000[back]=4;3000=20":attack="0[in-out]=10;3000=900"' \
    --from -500 --to 3500 > "$out/animation.svg"

for picture in resizer.svg cut-list.svg animation.svg; do
    if [ "$check" = 1 ]; then
        xmllint --noout "$out/$picture"
        if ! cmp -s "$out/$picture" "docs/$picture"; then
            echo "docs/$picture is not what the tool draws now: run scripts/draw-docs.sh" >&2
            exit 1
        fi
    else
        cp "$out/$picture" "docs/$picture"
    fi
done
