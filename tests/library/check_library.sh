#!/usr/bin/env bash
# Checks the shipped library: it exports exactly the 13 factories, no text that the
# sources store scrambled can be read from it in the clear, and a Windows DLL needs none of
# mingw's runtime DLLs beside it.
#
# A scrambled literal counts as readable when the library holds it as a string of its own:
# a run of printable bytes that is the literal, or ends with it (the linker stores a string
# that is the tail of another one inside it). The same letters inside a longer name, such as
# a type name that happens to contain a script key, are not the literal.
set -euo pipefail
library=$1
root=$2
objdump=${3:-objdump}

expected="CreateCrateFamilyUILogic CreateFamily CreateFamilyDineUILogic CreateFamilyFinanceUILogic
CreateFamilyLampUILogic CreateFamilyListUILogic CreateFamilyMainUILogic CreateFamilyProtocolHandler
CreateFamilyProtocolHandlerEventPublisher CreateFamilyScene CreateFamilyStarUILogic
CreateFamilyUIEventPublisher CreateFamilyUpgradeUILogic"
case "$library" in
    # A Windows DLL: the names of its export table.
    *.dll) exported=$("$objdump" -p "$library" | sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/p' |
                      awk '/^[[:space:]]*\[ *[0-9]+\]/ {print $NF}' | sort | tr '\n' ' ') ;;
    *) exported=$(nm -D --defined-only "$library" | awk '{print $3}' | sort | tr '\n' ' ') ;;
esac
wanted=$(echo $expected | tr ' ' '\n' | sort | tr '\n' ' ')
if [ "$exported" != "$wanted" ]; then
    echo "exports differ:"; echo " got:  $exported"; echo " want: $wanted"; exit 1
fi

if [[ "$library" == *.dll ]]; then
    runtime=$("$objdump" -p "$library" | awk '/DLL Name:/ {print $3}' | grep -E '^lib(stdc\+\+|gcc_s|winpthread)' || true)
    if [ -n "$runtime" ]; then
        echo "the library needs mingw's runtime DLLs:" $runtime; exit 1
    fi
fi

# Plain texts of every SCRAMBLED("...") and SCRAMBLED(module_names::kX) in the sources.
sources=$(find "$root/common" "$root/GameLogic" -name '*.cpp' -o -name '*.h')
code=$(grep -hv '^[[:space:]]*//' $sources)
names="$root/include/ModuleNames.h"
name_of() { sed -n "s/.*char $1\[\] = \"\(.*\)\";/\1/p" "$names"; }
literals=$(grep -o 'SCRAMBLED("[^"]*")' <<<"$code" | sed 's/.*SCRAMBLED("\(.*\)")/\1/' || true)
for constant in $(grep -o 'SCRAMBLED(module_names::k[A-Za-z]*)' <<<"$code" | sed 's/.*::\(k[A-Za-z]*\))/\1/' | sort -u); do
    literals+=$'\n'$(name_of "$constant")
done

# Texts the sources also use plain may show, and so may anything inside them
# ("Kinhall" inside the plain "Kinhall.Family").
unscrambled=$(sed -E 's/SCRAMBLED\((module_names::k[A-Za-z]*|"[^"]*")\)//g' <<<"$code")
plain=$(grep -o '"[^"]*"' <<<"$unscrambled" | tr -d '"' || true)
for constant in $(grep -o 'module_names::k[A-Za-z]*' <<<"$unscrambled" | sed 's/.*:://' | sort -u); do
    plain+=$'\n'$(name_of "$constant")
done

visible=$(strings -n 3 "$library")
holds_string() {
    text=$1 LC_ALL=C awk 'BEGIN { t = ENVIRON["text"]; n = length(t) }
                 length($0) >= n && substr($0, length($0) - n + 1) == t { found = 1; exit }
                 END { exit !found }' <<<"$visible"
}
status=0
while IFS= read -r text; do
    [ ${#text} -ge 3 ] || continue
    grep -qF -- "$text" <<<"$plain" && continue
    if holds_string "$text"; then
        echo "scrambled literal readable in the library: $text"; status=1
    fi
done <<<"$literals"
exit $status
