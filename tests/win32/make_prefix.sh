#!/bin/bash
# Makes the scratch Wine prefix the window tests share for this run: a fresh one,
# with "Comic Sans MS" drawn in Comic Neue (Wine would use another face) and a
# silent sound device.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"

rm -rf "$KEVORA_WINE_SCRATCH"
mkdir -p "$KEVORA_WINE_SCRATCH/home"
wine_environment
printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$HOME/.asoundrc"
"$WINE" wineboot -i >/dev/null 2>&1 || fail "wineboot could not make the prefix"
"$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v 'Comic Sans MS' /t REG_SZ /d 'Comic Neue' /f >/dev/null 2>&1 || fail "could not set the font substitute"
wineserver -w
[ -f "$WINEPREFIX/system.reg" ] || fail "the prefix has no registry"
grep -q 'Comic Neue' "$WINEPREFIX/system.reg" || fail "the font substitute is not in the registry"
