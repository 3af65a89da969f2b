# Sourced by the scripts that run programs on an X server of their own:
#
#   start_own_x_server WIDTHxHEIGHTxDEPTH   starts Xvfb and exports DISPLAY
#   stop_own_x_server                       ends it (nothing if none started)
#
# Xvfb picks a free display itself and writes its number to the file given
# by -displayfd. A server that ends before it has done so fails the start
# instead of leaving the script waiting.

start_own_x_server() {
    own_x_display_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$own_x_display_file" 2>/dev/null &
    own_x_server=$!
    while [ ! -s "$own_x_display_file" ]; do
        if ! kill -0 "$own_x_server" 2>/dev/null; then
            rm -f "$own_x_display_file"
            own_x_server=
            echo "Xvfb ended before it had a display" >&2
            return 1
        fi
        sleep 0.05
    done
    DISPLAY=":$(cat "$own_x_display_file")"
    export DISPLAY
    rm -f "$own_x_display_file"
}

stop_own_x_server() {
    [ -z "${own_x_server:-}" ] || kill "$own_x_server" 2>/dev/null || true
    own_x_server=
}
