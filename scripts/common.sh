# Shared by ./play, ./check and CI. Source it; it sets $root to the top of the project.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '\n==> %s\n' "$*" >&2; }

# packages SECTION...: the packages listed in those sections of packages.txt.
packages() {
    awk -v wanted=" $* " '/^\[/ { section = substr($0, 2, length($0) - 2); next }
                          /^[^#]/ && index(wanted, " " section " ")' "$root/packages.txt"
}

# install_packages SECTION...: installs whichever of them are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] && return
        say "This is not Debian: the build needs your system's equivalents of these packages"
        packages "$@" | xargs | fold -s >&2
        return
    fi

    local package missing=() as_root=()
    for package in $(packages "$@"); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    say "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    if ! { "${as_root[@]}" apt-get update -qq &&
           "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
               apt-get install -y --no-install-recommends "${missing[@]}"; } >&2; then
        say "Could not install them. Install these Debian 12 packages and try again: ${missing[*]}"
        exit 1
    fi
}

# One compiler for each core, but no more than the memory holds.
build_jobs() {
    awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1200000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' \
        /proc/meminfo
}

# build PRESET FOLDER TESTS [TARGET...]: configures if need be, then builds. TESTS is ON, or OFF for "need not".
build() {
    local preset=$1 folder=$root/$2 tests=$3
    shift 3
    if [ ! -f "$folder/build.ninja" ] || { [ "$tests" = ON ] && ! grep -q '^LUDO_TESTS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
        say "Configuring ($preset)"
        cmake -S "$root" --preset "$preset" -DLUDO_TESTS="$tests" --log-level=WARNING >&2
    fi
    say "Building ($preset)"
    cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(build_jobs)}" ${1:+--target "$@"} >&2
}

# run_tests FOLDER [CTEST ARGUMENT...]
run_tests() {
    local folder=$1
    shift
    say "Testing ($folder)"
    ctest --test-dir "$root/$folder" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
