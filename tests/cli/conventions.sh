#!/bin/sh
# The command line as users know such tools: help and version on the standard output with
# status 0, usage errors that say what was wrong, failures on the error stream only, the man
# page generated from the help's texts, and the bash completion.
#
# usage: conventions.sh TOOL VERSION MANPAGE COMPLETION
set -u
tool=$1 version=$2 manpage=$3 completion=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# run ARGS...: the status in $status, the streams in $work/out and $work/err.
run() { "$tool" "$@" >"$work/out" 2>"$work/err"; status=$?; }
expect() { # STATUS OUT-PATTERN ERR-PATTERN, grep -E patterns; "" is an empty stream
    [ "$status" -eq "$1" ] || fail "$name: status $status, not $1"
    for stream in out err; do
        if [ "$stream" = out ]; then pattern=$2; else pattern=$3; fi
        if [ -z "$pattern" ]; then
            [ -s "$work/$stream" ] && fail "$name: $stream is not empty: $(head -c 200 "$work/$stream")"
        else
            grep -Eq -- "$pattern" "$work/$stream" || fail "$name: $stream lacks '$pattern': $(head -c 300 "$work/$stream")"
        fi
    done
}

name=help; run --help; expect 0 '^usage: korvel-settings list' ''
grep -q '^exit status:' "$work/out" || fail "help: no exit statuses"
cp "$work/out" "$work/help"
name=h; run -h; expect 0 '^usage: korvel-settings list' ''
cmp -s "$work/out" "$work/help" || fail "-h and --help differ"
name=version; run --version; expect 0 "^korvel-settings $version\$" ''
name=none; run; expect 2 '' '^korvel-settings: no command given$'
grep -q '^usage: ' "$work/err" || fail "none: no usage after the error"
name=unknown-command; run frob; expect 2 '' "^korvel-settings: unknown command 'frob'\$"
name=unknown-option; run describe --jsno; expect 2 '' "^korvel-settings: unknown option '--jsno' for 'describe'\$"
name=wrong-arguments; run write SettingsAudioCompressor; expect 2 '' "^korvel-settings: wrong arguments for 'write'\$"
# Failures on the error stream only: the standard output stays what a command produces.
name=write-unknown; run write NoSuchNode x=1; expect 1 '' "unknown identifier 'NoSuchNode'"
name=write-refused; run write SettingsAudioCompressor ratio=30; expect 1 '' 'EffectException: Invalid ratio!'
name=write; run write SettingsAudioCompressor ratio=4; expect 0 '^ratio=4$' ''
name=describe-unknown; run describe NoSuchNode; expect 1 '' "^korvel-settings: unknown identifier 'NoSuchNode'\$"
name=describe-json-unknown; run describe NoSuchNode --json; expect 1 '' "unknown identifier"
# check's one result line is its output, success or not.
name=check-fails; run check SettingsAudioCompressor ratio=abc
expect 1 "^ratio = 'abc': not a number \\(std::invalid_argument: stof\\)\$" ''
name=check; run check SettingsAudioCompressor ratio=4; expect 0 '^ok$' ''

# The man page is the one the tool generates, and names every command of the help.
"$tool" --man > "$work/man" || fail "--man failed"
cmp -s "$work/man" "$manpage" || fail "the built man page is not what --man prints"
for command in list keys check write describe draw; do
    grep -q "^\\.B $command" "$manpage" || fail "man page lacks $command"
done
head -1 "$manpage" | grep -q "^\\.TH KORVEL-SETTINGS 1 .*$version" || fail "man page header: $(head -1 "$manpage")"
if command -v man >/dev/null 2>&1; then
    MANWIDTH=80 man -l "$manpage" >/dev/null 2>&1 || fail "man cannot format the page"
fi

# Completion: commands, then identifiers from the tool itself.
complete() { # WORDS...: prints the completions of the last word
    bash -c '
        tool=$1; completion=$2; shift 2
        dir=$(mktemp -d); ln -s "$tool" "$dir/korvel-settings"; PATH=$dir:$PATH
        . "$completion"
        COMP_WORDS=(korvel-settings "$@"); COMP_CWORD=$#
        _korvel_settings
        printf "%s\n" "${COMPREPLY[@]}"; rm -rf "$dir"' _ "$tool" "$completion" "$@"
}
[ "$(complete de)" = describe ] || fail "completion of 'de': $(complete de)"
complete describe '$$RES' | grep -Fqx '$$RESIZE$$' || fail "completion of an identifier: $(complete describe '$$RES')"
[ "$(complete describe --all --m)" = --markdown ] || fail "completion of --all's form"

[ "$failed" -eq 0 ] && echo ok
exit "$failed"
