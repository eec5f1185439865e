#!/bin/bash
# Makes a scratch Wine prefix in KEVORA_WINE_SCRATCH: with "Comic Sans MS" drawn in
# Comic Neue (Wine would use another face) and a silent sound device. Where
# KEVORA_WINE_TEMPLATE names the run's own such prefix (wine.prefix makes it), a copy
# of that one: Wine takes 6 CPU-seconds to make a prefix, a copy a tenth of that.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"

rm -rf "$KEVORA_WINE_SCRATCH"
mkdir -p "$KEVORA_WINE_SCRATCH"
wine_environment
if [ -n "${KEVORA_WINE_TEMPLATE:-}" ]; then
    copy_prefix "$KEVORA_WINE_TEMPLATE/prefix" "$WINEPREFIX" || fail "no copy of the Wine prefix at $KEVORA_WINE_TEMPLATE"
    cp -a "$KEVORA_WINE_TEMPLATE/home" "$HOME"
else
    mkdir -p "$HOME"
    printf 'pcm.!default { type null }\nctl.!default { type null }\n' >"$HOME/.asoundrc"
    # No offer to install Mono or Gecko, which nothing here uses.
    WINEDLLOVERRIDES="$WINEDLLOVERRIDES;mscoree=d;mshtml=d" "$WINE" wineboot -i >/dev/null 2>&1 ||
        fail "wineboot could not make the prefix"
    "$WINE" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
        /v 'Comic Sans MS' /t REG_SZ /d 'Comic Neue' /f >/dev/null 2>&1 || fail "could not set the font substitute"
    wineserver -w
fi
[ -f "$WINEPREFIX/system.reg" ] || fail "the prefix has no registry"
grep -q 'Comic Neue' "$WINEPREFIX/system.reg" || fail "the font substitute is not in the registry"
