#!/bin/sh
# The command as a user meets it under bad input and output: a closed standard input, a full
# device, a closed standard output and an endless line.
# Usage: CliBadIo.sh KORVEL_SETTINGS [--no-memory-limit]
tool=$1
failures=0

# expect NAME STATUS EXPECTED_STATUS ERROR_STREAM EXPECTED_ERROR_STREAM
expect() {
    if [ "$2" -ne "$3" ] || [ "$4" != "$5" ]; then
        echo "FAIL $1: status $2 (expected $3), error stream '$4' (expected '$5')"
        failures=$((failures + 1))
    else
        echo "ok   $1"
    fi
}

err=$("$tool" check --file - 2>&1 >/dev/null <&-)
expect "closed standard input" $? 2 "$err" \
    "korvel-settings: cannot read the standard input after line 0: Bad file descriptor"

if [ -w /dev/full ]; then
    err=$("$tool" list 2>&1 >/dev/full)
    expect "list > /dev/full" $? 2 "$err" \
        "korvel-settings: cannot write the output: No space left on device"
fi

err=$("$tool" list 2>&1 >&-)
expect "closed standard output" $? 2 "$err" \
    "korvel-settings: cannot write the output: Bad file descriptor"

# One line that never ends: the tool keeps reading in bounded memory until it is stopped, where
# a reader that held the line would run out of its 256 MiB within the time.
if [ "$2" != "--no-memory-limit" ] && [ -r /dev/zero ] && command -v timeout >/dev/null; then
    err=$( (ulimit -v 262144 && exec timeout 3 "$tool" check --file /dev/zero) 2>&1 >/dev/null)
    expect "check --file /dev/zero, 256 MiB" $? 124 "$err" ""
fi

exit $((failures != 0))
