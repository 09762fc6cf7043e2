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

VIRTUAL_SCREEN=1600x1200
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
    exec {display_pipe}< <(exec Xvfb -displayfd 1 -screen 0 "${VIRTUAL_SCREEN}x24" -nolisten tcp -noreset 2>/dev/null)
    display_pid=$!
    read -r -t 30 number <&"$display_pipe" || fail "could not start a virtual display"
    export DISPLAY=:$number
}

# The prefix's settings as a registry file. WINE_DPI=144 shows the windows at 150 %.
wine_settings() {
    # A virtual display has no window manager; a desktop of Wine's own then gives windows their frames and the focus.
    local desktop=-
    [[ -z $display_pid ]] || desktop='"Default"'
    cat <<END
REGEDIT4
[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Arial"="Liberation Sans"
[HKEY_CURRENT_USER\Software\Wine\Explorer]
"Desktop"=$desktop
[HKEY_CURRENT_USER\Software\Wine\Explorer\Desktops]
"Default"="$VIRTUAL_SCREEN"
[HKEY_CURRENT_USER\Control Panel\Desktop]
"LogPixels"=dword:$(printf %08x "${WINE_DPI:-96}")
END
}

restart_wine_server() {
    wineserver -k 2>/dev/null || true
    wineserver -w
    wineserver -p >/dev/null 2>&1
}

# start_wine PRESET: uses that build's own prefix, and creates it the first time.
start_wine() {
    require_packages "${WINE_PACKAGES[@]}"
    export WINEPREFIX=$ROOT/build/$1/prefix WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
    # No offers of downloads, no entries in the user's menus, and no debugger to wait for after a crash.
    export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d'
    local log=build/$1/wine.log settings=build/$1/prefix/settings.reg

    mkdir -p "$WINEPREFIX"
    wine_started=yes
    restart_wine_server
    [[ -d $WINEPREFIX/drive_c ]] || say "creating a Wine prefix in build/$1/prefix"
    if ! wine_settings | cmp -s - "$settings"; then
        wine_settings >"$settings.new"
        wine reg import "$settings.new" >"$log" 2>&1 || fail "could not set Wine up; see $log"
        # Wine reads these only when it starts.
        restart_wine_server
        mv "$settings.new" "$settings"
    fi

    # Debian's Wine does not find the fonts of its own dialogs and title bars.
    ln -sf /usr/share/wine/fonts/{marlett,tahoma,tahomabd}.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # Wine's own property-sheet library cannot show a driver's sheet.
    cp --remove-destination "build/$1/stand_in/compstui.dll" "$WINEPREFIX/drive_c/windows/system32/"
    WINEDLLOVERRIDES+=';compstui=n'

    # The first program also starts Wine's services, which would otherwise hold on to a later one's output.
    wine cmd /c exit >"$log" 2>&1 || fail "could not start Wine; see $log"
}
