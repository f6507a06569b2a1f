#!/usr/bin/env bash
# Runs a scenario and compares what it prints with its stored transcript; the first
# difference fails the check. Line ends are compared without carriage returns, which a
# Windows build prints.
#   check_transcript.sh SCENARIO TRANSCRIPT [EMULATOR] KINHALL-HOST
set -euo pipefail
scenario=$1
transcript=$2
shift 2
output=$("$@" "$scenario" | tr -d '\r')
if ! diff -u "$transcript" <(printf '%s\n' "$output"); then
    echo "the output of $scenario differs from $transcript (regenerate it with kinhall-host $scenario > $transcript when the change is intended)" >&2
    exit 1
fi
