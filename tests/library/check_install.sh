#!/usr/bin/env bash
# Installs the build into a fresh prefix and checks what a client finds there: the shared
# library (off Windows with its SONAME link; on Windows with its version resource, its
# import library and the Lua DLL beside it), kinhall-host, which loads the installed
# library, the CMake package and the pkg-config file, and every public header, each of
# which compiles on its own from the installed tree as C++17 and is named in README.md.
# The debug information stays in the build: neither a .debug file nor debug sections.
# (tests/embed builds a client against such a prefix.)
#
#   check_install.sh CMAKE BUILD_DIR CONFIG PLATFORM VERSION LIBDIR SOURCE_ROOT CXX [OBJDUMP]
set -euo pipefail
cmake=$1
build=$2
config=$3
platform=$4
version=$5
libdir=$6
root=$7
cxx=$8
objdump=${9:-objdump}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --config "$config" --prefix "$prefix" >/dev/null

status=0
fail() { echo "$*"; status=1; }
want_file() { [ -f "$prefix/$1" ] || fail "not installed: $1"; }
no_debug_sections() {
    local sections
    sections=$("$objdump" -h "$1")
    ! grep -q '\.debug_' <<<"$sections" || fail "debug sections in $1"
}

if [ "$platform" = Windows ]; then
    for file in bin/libkinhall.dll bin/kinhall-host.exe bin/liblua5.1-c++.dll "$libdir/libkinhall.dll.a"; do
        want_file "$file"
    done
    if [ -f "$prefix/bin/libkinhall.dll" ]; then
        no_debug_sections "$prefix/bin/libkinhall.dll"
        # The version resource's texts are UTF-16.
        resource=$(strings -e l "$prefix/bin/libkinhall.dll")
        grep -qx VS_VERSION_INFO <<<"$resource" && grep -A1 -x ProductVersion <<<"$resource" | grep -qx "$version" ||
            fail "libkinhall.dll has no version resource of version $version"
    fi
else
    major=${version%%.*}
    library="$libdir/libkinhall.so.$version"
    want_file "$library"
    want_file bin/kinhall-host
    for link in "libkinhall.so.$major" libkinhall.so; do
        [ "$(readlink -f "$prefix/$libdir/$link")" = "$(readlink -f "$prefix/$library")" ] ||
            fail "$libdir/$link does not lead to $library"
    done
    if [ -f "$prefix/$library" ]; then
        soname=$(readelf -d "$prefix/$library" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
        [ "$soname" = "libkinhall.so.$major" ] || fail "SONAME is '$soname', want libkinhall.so.$major"
        no_debug_sections "$prefix/$library"
    fi
    # The installed program loads the installed library, not the build's.
    if run=$(LD_DEBUG=libs "$prefix/bin/kinhall-host" "$root/tests/simhost/fixtures/returns.lua" 2>&1); then
        loaded=$(sed -n 's/.*calling init: \(.*libkinhall.*\)/\1/p' <<<"$run")
        [[ "$loaded" == "$prefix/"* ]] || fail "the installed kinhall-host loads '$loaded', not the installed library"
    else
        fail "the installed kinhall-host does not run: $(grep -v '^ *[0-9]*:' <<<"$run")"
    fi
fi

for file in KinhallConfig.cmake KinhallConfigVersion.cmake KinhallTargets.cmake; do
    want_file "$libdir/cmake/Kinhall/$file"
done
want_file "$libdir/pkgconfig/kinhall.pc"

shipped=$(find "$prefix" -name '*.debug')
[ -z "$shipped" ] || fail "debug files installed: $shipped"

headers="$prefix/include/kinhall"
for header in $(cd "$root/include" && find . -name '*.h' | sort); do
    header=${header#./}
    if [ ! -f "$headers/$header" ]; then
        fail "header not installed: $header"
    elif ! echo "#include \"$header\"" | "$cxx" -std=c++17 -fsyntax-only -I"$headers" -x c++ - 2>&1; then
        fail "$header does not compile on its own from the installed tree"
    fi
    # The README names every installed header; those of host/ as host/*.h.
    case "$header" in host/*) named="host/\*.h" ;; *) named=$header ;; esac
    grep -q "\`$named\`" "$root/README.md" || fail "README.md does not name the installed header $header"
done
exit $status
