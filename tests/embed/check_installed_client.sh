#!/usr/bin/env bash
# A game client built against an installed Kinhall, once through find_package (the client
# project in installed/) and once with the flags of `pkg-config --cflags --libs kinhall`;
# both programs must run and get every answer they ask for.
#
#   check_installed_client.sh CMAKE BUILD_DIR CONFIG LIBDIR WORK_DIR GENERATOR CXX LINK_FLAGS EMULATOR [CMAKE OPTIONS...]
#
# LINK_FLAGS are the build's own flags for linking a program (the Windows build's runtime
# choice); EMULATOR runs a program of a cross build, and is empty natively.
set -euo pipefail
cmake=$1
build=$2
config=$3
libdir=$4
work=$5
generator=$6
cxx=$7
link_flags=$8
emulator=$9
shift 9

rm -rf "$work"
prefix="$work/prefix"
"$cmake" --install "$build" --config "$config" --prefix "$prefix" >/dev/null

status=0
# A Windows program finds its DLLs beside it, so it runs from the prefix's bin/.
run() {
    local program=$1 ran
    if [ -n "$emulator" ]; then
        cp "$program" "$prefix/bin/"
        program="$prefix/bin/$(basename "$program")"
    fi
    ran=$($emulator "$program" 2>&1) || { echo "$ran"; return 1; }
}

# A cross build finds packages only below its target's root, so it is shown the package.
found_by=(-DCMAKE_PREFIX_PATH="$prefix")
[ -z "$emulator" ] || found_by=(-DKinhall_DIR="$prefix/$libdir/cmake/Kinhall")
client="$work/find_package"
if "$cmake" -S "$(dirname "$0")/installed" -B "$client" -G "$generator" "${found_by[@]}" \
        -DCMAKE_BUILD_TYPE="$config" "$@" >"$work/configure.log" 2>&1 &&
    "$cmake" --build "$client" >"$work/build.log" 2>&1; then
    # The imported library's directory is in the program's RPATH.
    run "$(find "$client" -maxdepth 1 -name 'host_client*' -type f)" || { echo "the find_package client fails"; status=1; }
else
    cat "$work/configure.log" "$work/build.log" 2>/dev/null
    echo "no client builds with find_package(Kinhall)"; status=1
fi

if flags=$(PKG_CONFIG_LIBDIR="$prefix/$libdir/pkgconfig" PKG_CONFIG_PATH="" pkg-config --cflags --libs kinhall); then
    program="$work/pkg_config_client"
    [ -z "$emulator" ] || program="$program.exe"
    # shellcheck disable=SC2086 # the flags are words
    if "$cxx" -std=c++17 "$(dirname "$0")/installed/HostClient.cpp" -o "$program" $flags $link_flags; then
        LD_LIBRARY_PATH="$prefix/$libdir${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}" run "$program" ||
            { echo "the pkg-config client fails"; status=1; }
    else
        echo "no client builds with pkg-config's flags: $flags"; status=1
    fi
else
    echo "pkg-config does not find kinhall in $prefix"; status=1
fi
exit $status
