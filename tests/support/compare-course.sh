#!/bin/sh
# One course file, both ways: the file another system's build wrote (the
# Windows build's lexamo-data.exe under Wine with the CryptoAPI provider, or
# the browser build's lexamo-data.js in node with Nettle built by
# Emscripten) and the one the Linux build wrote must be the same bytes, and
# each must decrypt to the same bytes with either reader, raw and as UTF-8.
#
#   compare-course.sh SYSTEM LINUX_TOOL FILE LINUX_FILE TOOL_COMMAND...
# SYSTEM names the other build in the messages; TOOL_COMMAND is how its data
# tool runs (e.g. run-under-wine PREFIX lexamo-data.exe).
set -eu
system=$1 linux_tool=$2 file_of_system=$3 linux_file=$4
shift 4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

if ! cmp "$file_of_system" "$linux_file"; then
    echo "the $system and the Linux build encrypted $(basename "$file_of_system") differently"
    failed=1
fi

for file in "$file_of_system" "$linux_file"; do
    for mode in raw --utf8; do
        option=
        [ "$mode" = raw ] || option=$mode
        # shellcheck disable=SC2086 # option is empty or one word
        "$@" decrypt $option "$file" >"$work/system"
        # shellcheck disable=SC2086
        "$linux_tool" decrypt $option "$file" >"$work/linux"
        if ! grep -q '^#1#' "$work/linux"; then
            echo "$file ($mode): the Linux reader gave no first record"
            failed=1
        elif ! cmp "$work/system" "$work/linux"; then
            echo "$file ($mode): the $system reader gave $(wc -c <"$work/system") bytes," \
                "the Linux reader $(wc -c <"$work/linux")"
            failed=1
        else
            echo "$file ($mode): $(wc -c <"$work/system") bytes, the same"
        fi
    done
done
exit $failed
