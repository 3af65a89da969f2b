#!/bin/sh
# One course file, both ways: the file the Windows build wrote (lexamo-data.exe
# under Wine, the CryptoAPI provider) and the one the Linux build wrote
# (Nettle) must be the same bytes, and each must decrypt to the same bytes
# with either reader, raw and as UTF-8.
#
#   compare-course.sh RUN_UNDER_WINE PREFIX WINDOWS_TOOL LINUX_TOOL WINDOWS_FILE LINUX_FILE
set -eu
run_under_wine=$1 prefix=$2 windows_tool=$3 linux_tool=$4 windows_file=$5 linux_file=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

if ! cmp "$windows_file" "$linux_file"; then
    echo "the Windows and the Linux build encrypted $(basename "$windows_file") differently"
    failed=1
fi

for file in "$windows_file" "$linux_file"; do
    for mode in raw --utf8; do
        option=
        [ "$mode" = raw ] || option=$mode
        # shellcheck disable=SC2086 # option is empty or one word
        "$run_under_wine" "$prefix" "$windows_tool" decrypt $option "$file" >"$work/windows"
        # shellcheck disable=SC2086
        "$linux_tool" decrypt $option "$file" >"$work/linux"
        if ! grep -q '^#1#' "$work/linux"; then
            echo "$file ($mode): the Linux reader gave no first record"
            failed=1
        elif ! cmp "$work/windows" "$work/linux"; then
            echo "$file ($mode): the Windows reader gave $(wc -c <"$work/windows") bytes," \
                "the Linux reader $(wc -c <"$work/linux")"
            failed=1
        else
            echo "$file ($mode): $(wc -c <"$work/windows") bytes, the same"
        fi
    done
done
exit $failed
