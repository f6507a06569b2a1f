# Shared by the scripts: install what is missing from Debian, and configure and build.

# The Debian packages the build and the tests need (libclang-rt-dev: the sanitizer and
# libFuzzer runtimes of clang, for the fuzz targets).
KINHALL_PACKAGES="cmake ninja-build g++ clang pkg-config liblua5.1-0-dev lua5.1 googletest libgtest-dev libgmock-dev binutils libclang-rt-dev"

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure DIR [cmake options...]
configure() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

# build DIR [cmake options...]: everything, the tests included
build() {
    configure "$@"
    cmake --build "$1" --parallel
}

# build_tour DIR [cmake options...]: only what the tour runs, kinhall-host and the library
# it loads (the tests are configured, not built)
build_tour() {
    configure "$@" -DCMAKE_BUILD_TYPE=Release
    cmake --build "$1" --target kinhall-host
}
