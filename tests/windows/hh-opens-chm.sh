#!/bin/sh
# Opens the help with Wine's hh.exe on an X server of its own and waits for
# its window, titled with the help's title. (Wine has no HTML engine: the
# pages themselves stay blank, the window, its title and the contents
# show.)
#
# Wine's desktop process keeps the display of the session it started in, so
# the prefix's session must start on this X server: the test runs alone
# (RUN_SERIAL) and first waits for the session of the tests before it to end.
#
#   hh-opens-chm.sh RUN_UNDER_WINE PREFIX CHM TITLE [SCREENSHOT.png]
set -eu
run_under_wine=$1 prefix=$2 chm=$3 title=$4 screenshot=${5:-}

. "$(dirname "$0")/../support/own-x-server.sh"
hh=
# The session ends with the X server still there, so that the tests after
# this one start a session of their own.
cleanup() {
    [ -z "$hh" ] || kill "$hh" 2>/dev/null || true
    if [ -d "$prefix" ]; then
        WINEPREFIX="$prefix" timeout 30 wineserver -w || WINEPREFIX="$prefix" wineserver -k || true
    fi
    stop_own_x_server
}
trap cleanup EXIT
start_own_x_server 1280x800x24

[ ! -d "$prefix" ] || WINEPREFIX="$prefix" wineserver -w
"$run_under_wine" "$prefix" hh.exe "$chm" &
hh=$!
if ! window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" | head -n 1) || [ -z "$window" ]; then
    echo "no window titled \"$title\" within 60 s"
    exit 1
fi
echo "hh.exe shows \"$(xdotool getwindowname "$window")\""
if [ -n "$screenshot" ]; then
    sleep 2
    import -window root "$screenshot"
fi
