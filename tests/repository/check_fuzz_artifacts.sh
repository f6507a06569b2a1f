#!/usr/bin/env bash
# What a libFuzzer run leaves where it is started (crash-*, leak-*, timeout-*, oom-*,
# slow-unit-*) stays out of the tree: none is tracked, and git ignores each in any folder.
# Outside a git checkout there is nothing to check (status 77, skipped).
#
#   check_fuzz_artifacts.sh SOURCE_ROOT
set -uo pipefail
root=$1
git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 77

kinds=(crash leak timeout oom slow-unit)
failures=0
for kind in "${kinds[@]}"; do
    tracked=$(git -C "$root" ls-files -- ":(glob)$kind-*" ":(glob)**/$kind-*")
    if [ -n "$tracked" ]; then
        echo "tracked libFuzzer artifacts: $tracked"
        failures=$((failures + 1))
    fi
    for path in "$kind-0ed4a2" "fuzz/$kind-0ed4a2"; do
        if ! git -C "$root" check-ignore -q --no-index "$path"; then
            echo "not ignored: $path"
            failures=$((failures + 1))
        fi
    done
done
[ "$failures" -eq 0 ]
