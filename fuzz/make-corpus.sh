#!/bin/sh
# Writes the seed corpus of every fuzz target into OUTDIR/<target>/, from examples/nodes.tsv, the
# strings of the unit tests and a few hand-picked cases. Generated, never committed.
set -eu
out=${1:?usage: make-corpus.sh OUTDIR}
root=$(cd "$(dirname "$0")/.." && pwd)
# Each seed is named after its checksum, so duplicates collapse and loops in subshells are fine.
keep() # keep TARGET: moves $out/new into the target's directory
{
    mkdir -p "$out/$1"
    mv "$out/new" "$out/$1/seed-$(cksum < "$out/new" | cut -d' ' -f1)"
}
seed() # seed TARGET FORMAT [ARG]: the text printf makes of FORMAT (\t, \NNN) and ARG
{
    # shellcheck disable=SC2059
    printf "$2" "${3-}" > "$out/new"
    keep "$1"
}
raw() # raw TARGET TEXT: the text as is
{
    printf '%s' "$2" > "$out/new"
    keep "$1"
}
rm -rf "$out"
mkdir -p "$out"

# Node lists: "ClassId<TAB>options" lines name the class for the settings target.
grep -v '^#' "$root/examples/nodes.tsv" | while IFS= read -r line; do
    [ -n "$line" ] || continue
    raw settings "$line"
    raw options "${line#*	}"
done

# Stored nodes: each node of the list as a stored text, its options in the quote they lack, and
# the line itself (the fuzzer also reads an input as identifier, options and animation split at
# tabs).
grep -v '^#' "$root/examples/nodes.tsv" | while IFS= read -r line; do
    [ -n "$line" ] || continue
    id=${line%%	*}
    options=${line#*	}
    [ "$options" != "$line" ] || options=
    raw storednode "$line"
    case $options in
    *\"*) case $options in *\'*) continue ;; *) quoted="'$options'" ;; esac ;;
    *) quoted="\"$options\"" ;;
    esac
    raw storednode "node=$id:version=1:options=$quoted"
done

# Quoted strings of the tests: option strings for the reader, and for the classes whose header
# the test includes.
for test in "$root"/tests/*.cpp; do
    [ -f "$test" ] || continue
    ids=$(grep -o '#include <Proc/Settings/Settings[A-Za-z0-9]*\.h>' "$test" |
        sed 's|.*/\(Settings[A-Za-z0-9]*\)\.h>|\1|' | while read -r class; do
            source="$root/Proc/Settings/$class.cpp"
            [ -f "$source" ] && grep -o "$class::CLASS_ID = \"[^\"]*\"" "$source" | sed 's/.*= "\(.*\)"/\1/'
        done)
    grep -o '"[^"\\]*"' "$test" | sed 's/^"//; s/"$//' | sort -u | while IFS= read -r text; do
        case $text in
        *=*)
            raw options "$text"
            for id in $ids; do raw settings "$id	$text"; done
            ;;
        esac
        case $text in *x*) raw parsexstr "$text" ;; esac
        case $text in *\?*) raw parser "$text" ;; esac
        case $text in *,* | *\;*) raw splitstring ",$text" ;; esac
    done
done

# Setter-made states: '!', a byte that picks the family of setter calls, bytes that draw them.
for family in 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do
    for draws in '' '\001\000\002\000' '\377\377\003\000\011\000\004\000\000\000' \
        '\004\000\001\000\007\000\002\000\005\000\003\000\006\000'; do
        seed settings "!\\$(printf '%03o' "$family")$draws"
    done
done

# Animations: a class and its animation text.
for text in 'SettingsAudioCompressor	ratio="0=2;100~=4":knee="0|=1;50=2"' \
    'SettingsAudioCompressor	levelIn="0[back]=0.5;100=0.02":detection="0|=0;10|=1"' \
    '$$RESIZE$$	scale="0[elastic]=2;100=0.001":impl="0|=a;5|=b"' \
    '$$COLOR_BALANCE$$	saturation="0[in]=-100;10[out]=100;20[in-out]=0;30[cubic]=5"' \
    'SettingsAudioRadio	intensity="0=0.1;10=0.9":freq0="0=100;10=200":gain0="0|=3"' \
    'TransitionWithEffects	power_scale="-5=0;5=2"'; do
    raw animation "$text"
done

# Stored nodes with animations, of the fuzzer's own class at each of its versions (its key was
# level, then gain, then amount), and texts that are refused.
for text in 'node=SettingsAudioCompressor:version=1:options="ratio=4":animation='"'"'ratio="0=2;100~=4":knee="0|=1;50=2"'"'" \
    'node=$$RESIZE$$:version=1:options="640x480:custom_mode=3":animation='"'"'scale="0[elastic]=2;100=0.001"'"'" \
    'node=TransitionWithEffects:version=1:options="transition=\"TransitionWhipe=max_blur_scale=0.5\""' \
    'node=TransitionWithEffects:version=1:options="transition="'"'\"'"'"TransitionWhipe=a='"'"'x'"'"'"'"'\"'"'"' \
    'node=TestGain:version=1:options="level=0.5:mode=2":animation='"'"'level="0=0.2;100=0.8":mode="0|=1"'"'" \
    'node=TestGain:version=2:options="gain=0.5:level=3":animation='"'"'gain="0[back]=0.2;100=0.8"'"'" \
    'node=TestGain:version=3:options="amount=0.5":animation=""' \
    'node=TestGain:version=4:options=""' 'node=TestGain:version=0:options=""' \
    'node=TestGain:version=2147483648:options=""' 'node=Parser:version=1:options=""' \
    'node=SettingsAudioCompressor:version=1:options="ratio=4%0A%25"' \
    'node=SettingsAudioCompressor:version=1:options="ratio=4":animation="":x' \
    'node=SettingsAudioCompressor:options="":version=1' 'node=:version=1:options=' \
    'level=1:gain=2:level=3' ' level =1:x="level=2":gain' 'level="open'; do
    raw storednode "$text"
done

# Hand-picked cases.
for text in 'levelIn=2:ratio=4' 'a="x:y":b=2' "a='x:\"y':b" 'a=1:a=2' ' key = value ' '=v' 'k=' \
    'a="never closed' 'transition="TransitionWhipe=max_blur_scale=0.5:motion_boost_power=2"' \
    '1280x720:custom_mode=3:resize_method=lanczos' '::a=1::'; do
    raw options "$text"
done
for text in 1920x1080 x1080 1920 ' 12x-3' 99999999999x1 '0x10' '1x2x3' 'x'; do
    raw parsexstr "$text"
done
seed splitstring ',1,2,,3,'
seed splitstring ';a;b'
seed splitstring ' '
for text in 'srt?encoding=UTF-8&forced=1' 'srt?' 'ass?encoding=a;encoding=b' 'x?=v&k=&&;;k' 'plain'; do
    raw parser "$text"
done
# Numbers at the edges of the fast paths: 18 and 19 digits, the limits of 32 and 64 bits.
for text in 0.5 -12 ' +7' 12abc 1e5 0x1A inf nan -0 .25 '1.5e-40' 99999999999999999999 '-9223372036854775808' \
    ' 4294967296' 1e39 '0.000001e-39' 0x1p-149 ' -3.' 999999999999999999 1000000000000000000 \
    9223372036854775807 9223372036854775808 18446744073709551615 18446744073709551616 \
    2147483648 -2147483649 000000000000000000001 0.12345678901234567890123456789; do
    for selector in '\000' '\001' '\002' '\003' '\004' '\005' '\120' '\221' '\322'; do
        seed convert "$selector%s" "$text"
    done
done
