#!/usr/bin/env bash
# kinhall-host's exit statuses and messages: 0 for a scenario that returns, 1 with the
# message on standard error for one that raises an error or does not compile, 2 for a
# program that cannot start (among them a scenario missing or not readable, such as a
# folder); --help prints the usage on standard output.
set -uo pipefail
# check_exit_status.sh FIXTURES LIBRARY HOST...: HOST may start with a launcher (wine).
fixtures=$1
library=$2
shift 2
host=("$@")
failures=0

fail() { echo "$*"; failures=$((failures + 1)); }

# expect STATUS TEXT STREAM ARGUMENTS...: the status, and TEXT in the stream (out or err).
expect() {
    local want=$1 text=$2 stream=$3
    shift 3
    local out err status
    out=$(mktemp) err=$(mktemp)
    "${host[@]}" "$@" >"$out" 2>"$err"
    status=$?
    [ "$status" -eq "$want" ] || fail "kinhall-host $*: ended with $status, want $want"
    if [ -n "$text" ] && ! grep -qF -- "$text" "$( [ "$stream" = out ] && echo "$out" || echo "$err")"; then
        fail "kinhall-host $*: no \"$text\" on standard $stream: $(cat "$out" "$err")"
    fi
    rm -f "$out" "$err"
}

expect 0 "" out "$fixtures/returns.lua"
expect 1 "raises.lua:2: raised on purpose" err "$fixtures/raises.lua"
expect 1 "syntax_error.lua:2:" err "$fixtures/syntax_error.lua"
expect 1 "host.player: id -1 is out of range: 0 to 9007199254740992" err "$fixtures/player_out_of_range.lua"
expect 1 "parameter 2 carries a pointer; use host.reply(bytes)" err "$fixtures/pointer_as_number.lua"
expect 1 "number_as_text.lua:2: bad argument #1 to 'reply' (a text is needed, got number)" err "$fixtures/number_as_text.lua"
expect 0 "usage: kinhall-host" out --help
# A command line it cannot run says what is wrong with it, then how to use the program.
expect 2 "usage: kinhall-host" err --bogus "$fixtures/returns.lua"
expect 2 "kinhall-host: unknown option --bogus" err --bogus "$fixtures/returns.lua"
expect 2 "kinhall-host: no scenario given" err
expect 2 "kinhall-host: --library needs a path" err --library
expect 2 "kinhall-host: --help goes alone" err --help "$fixtures/returns.lua"
expect 2 "kinhall-host: one scenario at a time" err "$fixtures/returns.lua" "$fixtures/raises.lua"
expect 2 "cannot open the scenario" err "$fixtures/no_such_scenario.lua"
expect 2 "cannot open the scenario" err "$fixtures"
expect 2 "" err --library "$fixtures/no_such_library.so" "$fixtures/returns.lua"

# A bare library name is looked for in the current folder.
folder=$(mktemp -d)
cp "$library" "$folder/"
cd "$folder"
expect 0 "" out --library "$(basename "$library")" "$fixtures/starts.lua"
expect 2 "" err --library "no_such_library" "$fixtures/starts.lua"
cd - >/dev/null
rm -rf "$folder"

[ "$failures" -eq 0 ]
