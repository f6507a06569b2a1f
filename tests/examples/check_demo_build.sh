#!/usr/bin/env bash
# scripts/demo builds only what the tour runs: kinhall-host and the library it loads, and
# none of the test programs, which a first demo would otherwise spend most of its time on.
#   check_demo_build.sh SOURCE_ROOT WORK_DIR [CMAKE OPTIONS...]
set -euo pipefail
ROOT=$1
work=$2
shift 2
. "$ROOT/scripts/lib.sh"

rm -rf "$work" "$work.log"
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4} build_tour "$work" "$@" >"$work.log" 2>&1 ||
    { cat "$work.log"; exit 1; }

status=0
if [ ! -x "$work/simhost/kinhall-host" ]; then
    echo "the demo's build made no kinhall-host"; status=1
fi
if [ -z "$(find "$work" -name 'libkinhall.so*' -print -quit)" ]; then
    echo "the demo's build made no library"; status=1
fi
tests=$(find "$work/tests" -name '*.o' | head -n 3)
if [ -n "$tests" ]; then
    echo "the demo's build compiled tests:"; echo "$tests"; status=1
fi
exit $status
