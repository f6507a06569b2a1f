#!/usr/bin/env bash
# Checks that every file or folder a page names in backticks exists in the tree: a path is a
# backticked word with a slash or a file extension, and no spaces, placeholders or wildcards.
# Usage: check_doc_paths.sh ROOT PAGE...
set -euo pipefail
root=$1
shift
status=0
for page in "$@"; do
    while IFS= read -r path; do
        case $path in
        *'<'* | *'*'* | *'{'* | *' '* | http* | *::*) continue ;;
        esac
        [[ $path == */* || $path =~ \.(h|cpp|lua|md|sh|cmake|txt|catalog)$ ]] || continue
        [ -e "$root/$path" ] && continue
        echo "$page names $path, which is not in the tree"
        status=1
    done < <(grep -o '`[^`]*`' "$root/$page" | tr -d '`' | sort -u)
done
exit $status
