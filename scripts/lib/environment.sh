# What every script shares: the Debian packages, the build, and a Wine and a display of the project's own.
# shellcheck shell=bash

set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$ROOT"

BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix libboost-dev python3-cairo python3-pil fonts-liberation)
WINE_PACKAGES=(wine wine64 fonts-wine xvfb)

say() { echo "$(basename "$0"): $*" >&2; }
fail() { say "$*"; exit 1; }

require_packages() {
    local package missing=() as_root=()
    command -v dpkg-query >/dev/null || fail "this needs Debian, or a system with its packages"
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
    } >&2 || fail "could not install ${missing[*]}"
}

# build_preset PRESET DIST: builds, and leaves exactly the files that get installed in DIST.
build_preset() {
    require_packages "${BUILD_PACKAGES[@]}"
    {
        [[ -f build/$1/build.ninja ]] || cmake --preset "$1" || fail "could not configure the $1 build"
        cmake --build --preset "$1" || fail "the $1 build failed"
        rm -rf "$2"
        cmake --install "build/$1" || fail "could not fill $2"
    } >&2
}

display_pid=
wine_started=

stop_wine_and_display() {
    if [[ -n $wine_started ]]; then
        wineserver -k || true
        wineserver -w || true
    fi
    if [[ -n $display_pid ]]; then
        kill "$display_pid" || true
        wait "$display_pid" || true
    fi
} 2>/dev/null
trap stop_wine_and_display EXIT

start_virtual_display() {
    require_packages "${WINE_PACKAGES[@]}"
    local number
    exec {display_pipe}< <(exec Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp -noreset 2>/dev/null)
    display_pid=$!
    read -r -t 30 number <&"$display_pipe" || fail "could not start a virtual display"
    export DISPLAY=:$number
}

# start_wine PRESET: uses that build's own prefix, and creates it the first time.
start_wine() {
    require_packages "${WINE_PACKAGES[@]}"
    export WINEPREFIX=$ROOT/build/$1/prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
    # No offers of downloads, no entries in the user's menus, and no debugger to wait for after a crash.
    export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'

    mkdir -p "$WINEPREFIX"
    wine_started=yes
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p >/dev/null 2>&1
    [[ -d $WINEPREFIX/drive_c ]] || say "creating a Wine prefix in build/$1/prefix"
    # The first program also starts Wine's services, which would otherwise hold on to a later one's output.
    wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /f /v Arial /d 'Liberation Sans' >"build/$1/wine.log" 2>&1 ||
        fail "could not start Wine; see build/$1/wine.log"
}
