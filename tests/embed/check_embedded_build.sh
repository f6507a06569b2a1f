#!/usr/bin/env bash
# Kinhall built as a subdirectory of another project (the one beside this script): its
# warnings stay on but are no errors, and none of its tests is part of that build.
#
#   check_embedded_build.sh CMAKE SOURCE_ROOT WORK_DIR GENERATOR [CMAKE OPTIONS...]
set -euo pipefail
cmake=$1
root=$2
work=$3
generator=$4
shift 4

rm -rf "$work"
mkdir -p "$work"
"$cmake" -S "$(dirname "$0")" -B "$work" -G "$generator" -DKINHALL_SOURCE_DIR="$root" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON "$@" >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; exit 1; }
"$cmake" --build "$work" --target kinhall --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-4}"

# Every compile command of the build, whether built or not.
commands=$(grep '"command"' "$work/compile_commands.json")
status=0
if ! grep -q -- '-Wall' <<<"$commands"; then
    echo "Kinhall's code is compiled without its warnings"; status=1
fi
if grep -q -- '-Werror' <<<"$commands"; then
    echo "warnings are errors in the embedding build:"; grep -- '-Werror' <<<"$commands" | head -n 3; status=1
fi
tests=$(grep "\"file\": \"$root/tests/" "$work/compile_commands.json" || true)
if [ -n "$tests" ]; then
    echo "the embedding build has Kinhall's tests:"; head -n 3 <<<"$tests"; status=1
fi
exit $status
