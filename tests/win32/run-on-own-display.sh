#!/bin/sh
# Runs a Windows program of the build under Wine with windows of its own: on
# an X server of its own, in a Wine prefix of its own (made on first use).
# There is no window manager: Wine frames the windows itself and does not
# wait for one to map or unmap them.
#
# Wine's desktop process keeps the display of the session it started in:
# the prefix's session of the run before ends first.
#
#   run-on-own-display.sh PREFIX PROGRAM.exe [ARGUMENTS...]
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

. "$(dirname "$0")/../support/own-x-server.sh"
cleanup() {
    timeout 30 wineserver -w 2>/dev/null || wineserver -k 2>/dev/null || true
    stop_own_x_server
}
trap cleanup EXIT
start_own_x_server 1280x1024x24

if [ -f "$prefix/system.reg" ]; then
    timeout 60 wineserver -w || wineserver -k
else
    mkdir -p "$(dirname "$prefix")"
    wine wineboot -i >/dev/null 2>&1
    wineserver -w
fi
if ! grep -q '"Managed"="N"' "$prefix/user.reg" 2>/dev/null; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
fi
wine "$@"
