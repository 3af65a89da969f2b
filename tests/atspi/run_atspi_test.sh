#!/bin/sh
# Runs atspi_names.py in a D-Bus session of its own, with the accessibility
# bus and an X server of its own. Exit 77 (skipped) where a piece is missing.
# Arguments: the program and the folder to start it in.
set -u
for need in dbus-run-session Xvfb /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
    command -v "$need" >/dev/null 2>&1 || { echo "skipped: $need is missing (packages dbus, xvfb, at-spi2-core)"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }
here=$(dirname "$0")
TMPDIR_X=$(mktemp -d)
export TMPDIR_X
trap 'rm -rf "$TMPDIR_X"' EXIT
dbus-run-session -- sh -c '
    # A server that another test won the display from ends at once: try again.
    for attempt in 1 2 3 4 5; do
        : >"$TMPDIR_X/display"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$TMPDIR_X/display" 2>/dev/null &
        xvfb=$!
        while [ ! -s "$TMPDIR_X/display" ] && kill -0 $xvfb 2>/dev/null; do sleep 0.05; done
        display=$(cat "$TMPDIR_X/display")
        sleep 0.2
        if [ -n "$display" ] && kill -0 $xvfb 2>/dev/null && [ -S "/tmp/.X11-unix/X$display" ]; then
            break
        fi
        kill $xvfb 2>/dev/null
    done
    export DISPLAY=":$display"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    /usr/bin/python3 "$0" "$1" "$2"
    status=$?
    kill $bus $xvfb 2>/dev/null
    exit $status
' "$here/atspi_names.py" "$1" "$2" >"$TMPDIR_X/log" 2>&1
status=$?
grep -v -e 'Failed to set fd limit' -e 'XDG_RUNTIME_DIR not set' "$TMPDIR_X/log"
exit $status
