#!/bin/sh
# The program as a user meets it, under Wine: installed silently into a
# fresh prefix, started from its Start-menu folder, driven by the keyboard
# on an X server of its own, uninstalled silently.
#
#   main menu -> F1 opens the help window -> Enter starts a quiz of the
#   defaults (présent, Leçon 1 to Leçon 1: two verbs) -> a wrong answer and
#   the checks -> the results -> "Fehler &anzeigen" lists both missed verbs
#   -> "&Fehler üben" starts a round of them -> its results' OK goes back to
#   the main menu -> "&Beenden" ends the program with status 0 and the help
#   window with it;
#   without Verben\present.dat the quiz's start shows the error box and the
#   program ends with status 0.
#
#   program-flow-test.sh INSTALLER WINDOW_TEXTS.exe WORK_PARENT [SCREENSHOT_DIR]
#
# WINDOW_TEXTS.exe (lexamo_test_window_texts) prints what a window shows.
# With SCREENSHOT_DIR, the main menu, a checked quiz, the results, the list
# of mistakes and the error box are saved there as windows-*.png.
set -eu
installer=$1 window_texts=$2 work_parent=$3 screenshots=${4:-}

work=$(mktemp -d "$work_parent/program-flow.XXXXXX")
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

. "$(dirname "$0")/../support/own-x-server.sh"
program=
cleanup() {
    [ -z "$program" ] || kill "$program" 2>/dev/null || true
    timeout 30 wineserver -w 2>/dev/null || wineserver -k 2>/dev/null || true
    stop_own_x_server
    rm -rf "$work"
}
trap cleanup EXIT
start_own_x_server 1280x1024x24

fail() {
    echo "FAILED: $*" >&2
    exit 1
}
step() {
    echo "-- $*"
}

# The windows' titles as xdotool matches them (a regular expression).
main_menu='^Lexamo 3\.0 - Hauptmen.*$'
quiz='^Lexamo 3\.0 - Verbenabfrage - '
results='^Ende der Verbenabfrage$'
mistakes='^Fehler der Verbenabfrage$'
round="$quiz"'pr.*sent - Fehler .*ben$'
help='^Lexamo Hilfe$'
error_box='^Lexamo 3\.0$'

# Prints the id of the visible window whose title matches, once it is there.
wait_for_window() {
    window=$(timeout "${2:-30}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] || fail "no window \"$1\" within ${2:-30} s"
    echo "$window"
}
wait_until_gone() {
    tries=0
    while xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; do
        tries=$((tries + 1))
        [ "$tries" -lt 150 ] || fail "the window \"$1\" is still there"
        sleep 0.2
    done
}
# What a window shows: its title, then its controls' texts.
texts_of() {
    wine "$window_texts" "$1" | tr -d '\r'
}
expect_text() {
    texts_of "$1" | grep -q -x -F -- "$2" || fail "\"$1\" does not show \"$2\": $(texts_of "$1" | tr '\n' '|')"
}
# What the user does to bring a covered window back: raise it and click
# into it, which makes Wine activate it (there is no window manager here).
activate() {
    xdotool windowraise "$1"
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + 10)) $((Y + HEIGHT - 6)) click 1
    sleep 0.5
}
screenshot() {
    [ -n "$screenshots" ] || return 0
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$1")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$screenshots/windows-$2.png"
}
run_program() {
    (cd "$dir" && exec wine lexamo.exe) &
    program=$!
}
# Sets status to the program's exit status once it has ended.
wait_for_program() {
    status=0
    wait "$program" || status=$?
    program=
}

step "a fresh prefix on this display, Wine's own fonts, windows framed by Wine"
wine wineboot -i >/dev/null 2>&1
wineserver -w
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
# Debian's Wine reads its Tahoma and Marlett (fonts-wine) only from the prefix.
if ls /usr/share/wine/fonts/*.ttf >/dev/null 2>&1; then
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
fi

step "silent install"
wine "$installer" /S
wineserver -w
dir="$WINEPREFIX/drive_c/Program Files/Lexamo"
[ -f "$dir/lexamo.exe" ] || fail "lexamo.exe is not installed"

step "the main menu"
run_program
menu=$(wait_for_window "$main_menu")
expect_text "Lexamo 3.0 - Hauptmen" "présent"
expect_text "Lexamo 3.0 - Hauptmen" "Leçon 1"
screenshot "$menu" main-menu

step "F1: the help window"
xdotool key F1
wait_for_window "$help" >/dev/null
# The help window may take the keyboard a moment after it shows (more so on
# a busy machine): wait for it to settle before giving the menu the focus.
sleep 1
activate "$menu"

step "Enter: a quiz of the defaults"
xdotool key Return
# Should the help window still have had the keyboard, the Enter went there:
# give the menu the focus once more, as a user would, and press it again.
quiz_window=$(timeout 10 xdotool search --sync --onlyvisible --name "$quiz" 2>/dev/null | head -n 1) || true
if [ -z "$quiz_window" ]; then
    activate "$menu"
    xdotool key Return
    quiz_window=$(wait_for_window "$quiz")
fi
expect_text "Lexamo 3.0 - Verbenabfrage" "Lexamo 3.0 - Verbenabfrage - présent von Leçon 1 bis Leçon 1"
expect_text "Lexamo 3.0 - Verbenabfrage" "2"
wait_until_gone "$main_menu"

step "a wrong answer, checked"
sleep 0.5
xdotool type --delay 50 "xyz"
xdotool key Return
tries=0
until texts_of "Lexamo 3.0 - Verbenabfrage" | grep -q -x -F '!!!'; do
    tries=$((tries + 1))
    [ "$tries" -lt 25 ] || fail "the quiz shows no mark \"!!!\" after the check"
    sleep 0.2
done
expect_text "Lexamo 3.0 - Verbenabfrage" "&Weiter >"
screenshot "$quiz_window" quiz

step "the second verb, checked, then the results"
xdotool key Return
sleep 0.5
xdotool key Return
sleep 0.5
xdotool key Return
results_window=$(wait_for_window "$results")
expect_text "Ende der Verbenabfrage" "présent"
expect_text "Ende der Verbenabfrage" "von Leçon 1 bis Leçon 1"
expect_text "Ende der Verbenabfrage" "2"
screenshot "$results_window" results

step "Fehler &anzeigen: the list of both missed verbs with their solutions"
expect_text "Ende der Verbenabfrage" "Fehler &anzeigen"
xdotool key alt+a
list_window=$(wait_for_window "$mistakes")
expect_text "Fehler der Verbenabfrage" "Zeit: présent"
expect_text "Fehler der Verbenabfrage" "sein – être"
expect_text "Fehler der Verbenabfrage" "haben – avoir"
expect_text "Fehler der Verbenabfrage" "    je/j': (leer) – Lösung: ai"
screenshot "$list_window" mistakes-list
xdotool key Escape
wait_until_gone "$mistakes"

step "&Fehler üben: a round of the two missed verbs, to its results"
xdotool key alt+f
wait_until_gone "$results"
wait_for_window "$round" >/dev/null
expect_text "Lexamo 3.0 - Verbenabfrage" "2"
sleep 0.5
for key in 1 2 3 4; do
    xdotool key Return
    sleep 0.5
done
wait_for_window "$results" >/dev/null
expect_text "Ende der Verbenabfrage" "2"

step "OK: back to the main menu"
xdotool key Return
wait_until_gone "$results"
wait_until_gone "$quiz"
menu=$(wait_for_window "$main_menu")

step "&Beenden: status 0, the help window gone"
xdotool key alt+b
wait_for_program
[ "$status" -eq 0 ] || fail "lexamo.exe ended with status $status"
wait_until_gone "$help"
wait_until_gone "$main_menu"

step "without Verben\\present.dat: the error box, status 0"
rm "$dir/Verben/present.dat"
run_program
wait_for_window "$main_menu" >/dev/null
xdotool key Return
box=$(wait_for_window "$error_box")
expect_text "Lexamo 3.0" "Die Datei \".\\Verben\\present.dat\" konnte nicht geladen werden!"
screenshot "$box" fatal-error
xdotool key Return
wait_for_program
[ "$status" -eq 0 ] || fail "lexamo.exe ended with status $status after the error box"

step "silent uninstall"
wine 'C:\Program Files\Lexamo\uninstall.exe' /S
wineserver -w
[ ! -e "$dir/lexamo.exe" ] || fail "lexamo.exe is still there after the uninstall"
echo "the program's flow under Wine: passed"
