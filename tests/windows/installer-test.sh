#!/bin/sh
# The installer under Wine, in a fresh prefix of its own: a silent install
# puts every file in Program Files\Lexamo, a Start-menu entry that starts the
# program in that folder, and the uninstall key; a silent uninstall leaves
# nothing behind, in files or in the registry.
#
#   installer-test.sh INSTALLER WORK_PARENT WITH_PROGRAM(ON|OFF)
set -eu
installer=$1 work_parent=$2 with_program=$3
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d "$work_parent/installer-test.XXXXXX")
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
cleanup() {
    timeout 60 wineserver -w 2>/dev/null || wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

wine wineboot -i >/dev/null 2>&1
wineserver -w
drive_c=$WINEPREFIX/drive_c
# What a prefix holds whatever is installed: the temporary files and Wine's
# own bookkeeping change on every run.
snapshot() {
    (cd "$drive_c" && find . | grep -v -e '/Temp/' -e '^\./windows/' | sort)
}
snapshot >"$work/before"

echo "installing $installer"
wine "$installer" /S
wineserver -w

dir="$drive_c/Program Files/Lexamo"
expected="lexamo-data.exe lexamo.chm LICENSE.txt uninstall.exe"
[ "$with_program" = ON ] && expected="lexamo.exe $expected"
for file in $expected; do
    [ -s "$dir/$file" ] || fail "$file is not installed"
done
courses=$(find "$dir/Verben" -name '*.dat' 2>/dev/null | wc -l)
[ "$courses" -eq 8 ] || fail "Verben holds $courses course files, not 8"
grep -q "GNU GENERAL PUBLIC LICENSE" "$dir/LICENSE.txt" || fail "LICENSE.txt is not the licence"

link="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Lexamo.lnk"
if [ -f "$link" ]; then
    python3 "$here/read-link.py" "$link" >"$work/link"
    target=$(sed -n 1p "$work/link")
    working=$(sed -n 2p "$work/link")
    [ "$target" = 'C:\Program Files\Lexamo\lexamo.exe' ] || fail "the Start-menu entry starts \"$target\""
    [ "$working" = 'C:\Program Files\Lexamo' ] || fail "the Start-menu entry starts in \"$working\""
else
    fail "no Start-menu entry"
fi

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lexamo'
if wine reg query "$key" >"$work/key" 2>/dev/null; then
    grep -q 'DisplayName.*REG_SZ.*Lexamo' "$work/key" || fail "the uninstall key has no DisplayName"
    grep -q 'UninstallString.*REG_SZ.*"C:\\Program Files\\Lexamo\\uninstall.exe"' "$work/key" ||
        fail "the uninstall key has no UninstallString"
    grep -q 'QuietUninstallString.*/S' "$work/key" || fail "the uninstall key has no QuietUninstallString"
else
    fail "no uninstall key $key"
fi

# The data tool as installed reads the installed course.
(cd "$dir" && wine lexamo-data.exe check Verben >"$work/check") || fail "lexamo-data check Verben: $(cat "$work/check")"

echo "uninstalling"
wine 'C:\Program Files\Lexamo\uninstall.exe' /S
wineserver -w

snapshot >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/left"; then
    fail "left behind: $(grep '^>' "$work/left" | tr '\n' ' ')"
fi
if grep -il lexamo "$WINEPREFIX"/*.reg >/dev/null; then
    fail "the registry still names Lexamo: $(grep -i lexamo "$WINEPREFIX"/*.reg | head -n 3)"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed, checked and uninstalled without a trace"
