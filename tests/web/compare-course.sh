#!/bin/sh
# One course file, both ways: the file the browser build's data tool wrote
# (Nettle built with Emscripten, run by node) and the one the Linux build
# wrote must be the same bytes, and each must decrypt to the same bytes with
# either reader, raw and as UTF-8.
#
#   compare-course.sh NODE WEB_TOOL LINUX_TOOL WEB_FILE LINUX_FILE
# NODE is the command that runs the browser build's programs, one word or a
# CMake list (node;--no-experimental-fetch).
set -eu
node=$(printf '%s' "$1" | tr ';' ' ') web_tool=$2 linux_tool=$3 web_file=$4 linux_file=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

if ! cmp "$web_file" "$linux_file"; then
    echo "the browser and the Linux build encrypted $(basename "$web_file") differently"
    failed=1
fi

for file in "$web_file" "$linux_file"; do
    for mode in raw --utf8; do
        option=
        [ "$mode" = raw ] || option=$mode
        # shellcheck disable=SC2086 # node is a command with options, option empty or one word
        $node "$web_tool" decrypt $option "$file" >"$work/web"
        # shellcheck disable=SC2086
        "$linux_tool" decrypt $option "$file" >"$work/linux"
        if ! grep -q '^#1#' "$work/linux"; then
            echo "$file ($mode): the Linux reader gave no first record"
            failed=1
        elif ! cmp "$work/web" "$work/linux"; then
            echo "$file ($mode): the browser build's reader gave $(wc -c <"$work/web") bytes," \
                "the Linux reader $(wc -c <"$work/linux")"
            failed=1
        else
            echo "$file ($mode): $(wc -c <"$work/web") bytes, the same"
        fi
    done
done
exit $failed
