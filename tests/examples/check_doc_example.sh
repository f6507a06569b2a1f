#!/usr/bin/env bash
# Runs the worked example of a documentation page, the Lua block between
# "<!-- worked example -->" and "<!-- /worked example -->", as a scenario.
#   check_doc_example.sh PAGE [EMULATOR] KINHALL-HOST
set -euo pipefail
page=$1
shift
scenario=$(mktemp --suffix=.lua)
trap 'rm -f "$scenario"' EXIT
sed -n '/<!-- worked example -->/,/<!-- \/worked example -->/p' "$page" | sed '/^```/d; /<!--/d' >"$scenario"
if [ ! -s "$scenario" ]; then
    echo "$page has no worked example" >&2
    exit 1
fi
"$@" "$scenario"
