#!/bin/sh
# installer_test.sh WORK WINE_RUN INSTALLER STAGE VERSION PUBLISHER
# The installer in a fresh Wine prefix of its own (a copy of the test run's, which
# no program has run in, where KEVORA_WINE_TEMPLATE names it): a silent install puts
# the staged files in Program Files, a Start-menu shortcut to the game and the entry
# among the installed programs; the silent uninstall takes all of it away again,
# leaving the prefix's drive as it was before the install.
set -eu
work=$1 wine_run=$2 installer=$3 stage=$4 version=$5 publisher=$6

rm -rf "$work"
mkdir -p "$work"
export KEVORA_WINEPREFIX="$work/prefix" KEVORA_WINE_HOME="$work/home"
trap '"$wine_run" --server stop' EXIT
drive=$KEVORA_WINEPREFIX/drive_c
dir="$drive/Program Files/Kevora"
shortcut="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Kevora.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kevora'
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The prefix comes up with its first program; wait for all of Wine's start-up.
"$wine_run" cmd /c exit
"$wine_run" --server wait
# NSIS's uninstaller runs from a copy of itself in the user's Temp folder, which it
# leaves for the system's own clean-up; the rest of the drive must come back as it was.
snapshot() { (cd "$drive" && find . | grep -v '^\./users/[^/]*/Temp/' | sort); }
snapshot >"$work/before.txt"

"$wine_run" "$installer" /S || fail "the silent install exited with status $?"
"$wine_run" --server wait

for f in kevora.exe snd1.wav snd2.wav README.txt fonts/ComicNeue-Regular.otf fonts/ComicNeue-Bold.otf fonts/ComicNeue-LICENSE.txt; do
    cmp -s "$stage/$f" "$dir/$f" || fail "Program Files\\Kevora\\$f is not the staged $f"
done
[ -f "$dir/Uninstall.exe" ] || fail "no Uninstall.exe in Program Files\\Kevora"
listed=$(cd "$dir" && ls | sort | tr '\n' ' ')
[ "$listed" = "README.txt Uninstall.exe fonts kevora.exe snd1.wav snd2.wav " ] || fail "Program Files\\Kevora holds: $listed"

if [ -f "$shortcut" ]; then
    # A shell link keeps its target as text, in UTF-16 and in the system's code page.
    strings -a -el "$shortcut" >"$work/shortcut.txt"
    strings -a "$shortcut" >>"$work/shortcut.txt"
    grep -qxF 'C:\Program Files\Kevora\kevora.exe' "$work/shortcut.txt" ||
        fail "the Start-menu shortcut does not lead to C:\\Program Files\\Kevora\\kevora.exe: $(cat "$work/shortcut.txt")"
else
    fail "no Start-menu shortcut Kevora.lnk"
fi

"$wine_run" reg query "$key" | tr -d '\r' >"$work/entry.txt" || fail "no uninstall entry $key"
value() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" "$work/entry.txt"; }
check() {  # name, expected value
    [ "$(value "$1")" = "$2" ] || fail "uninstall entry $1 is '$(value "$1")', not '$2'"
}
check DisplayName Kevora
check DisplayVersion "$version"
check Publisher "$publisher"
check DisplayIcon 'C:\Program Files\Kevora\kevora.exe,0'
check InstallLocation 'C:\Program Files\Kevora'
check UninstallString '"C:\Program Files\Kevora\Uninstall.exe"'
check QuietUninstallString '"C:\Program Files\Kevora\Uninstall.exe" /S'
[ "$(value EstimatedSize)" != "0x0" ] && [ -n "$(value EstimatedSize)" ] || fail "uninstall entry has no EstimatedSize"

# A table of scores that the game kept beside itself goes with the program.
printf 'A\n10\nB\n8\nC\n6\nD\n4\n' >"$dir/hsco.dat"
"$wine_run" 'C:\Program Files\Kevora\Uninstall.exe' /S || fail "the silent uninstall exited with status $?"
"$wine_run" --server wait

[ ! -e "$dir" ] || fail "Program Files\\Kevora is still there: $(ls "$dir")"
[ ! -e "$shortcut" ] || fail "the Start-menu shortcut is still there"
if "$wine_run" reg query "$key" >/dev/null 2>&1; then fail "the uninstall entry is still there"; fi
snapshot >"$work/after.txt"
diff "$work/before.txt" "$work/after.txt" >"$work/left.txt" || fail "the drive differs from before the install: $(cat "$work/left.txt")"

[ $failures -eq 0 ] || exit 1
echo "installed and uninstalled silently: files, shortcut and uninstall entry checked, nothing left"
