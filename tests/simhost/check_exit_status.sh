#!/usr/bin/env bash
# kinhall-host ends with 0 for a scenario that returns, and with 1 and the message on
# standard error for a scenario that raises an error.
set -uo pipefail
# check_exit_status.sh FIXTURES HOST...: HOST may start with a launcher (wine).
fixtures=$1
shift
host=("$@")

"${host[@]}" "$fixtures/returns.lua"
status=$?
if [ $status -ne 0 ]; then
    echo "returns.lua ended with $status, want 0"; exit 1
fi

message=$("${host[@]}" "$fixtures/raises.lua" 2>&1 >/dev/null)
status=$?
if [ $status -ne 1 ]; then
    echo "raises.lua ended with $status, want 1"; exit 1
fi
if ! grep -q "raises.lua:2: raised on purpose" <<<"$message"; then
    echo "raises.lua: the error message is not on standard error: $message"; exit 1
fi
