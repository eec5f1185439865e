#!/bin/bash
# The packaged game on a system with no "Comic Sans MS" and no substitute for it:
# the labels are drawn in the Comic Neue the package carries in fonts\, loaded for
# the game alone, and the high-score window's bold title fits its 97-pixel label.
# A Wine prefix of its own, whose fonts are only those of the system's truetype
# folder, so that neither Comic Neue nor a substitute entry is there beforehand.
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
begin_session
[ -f "$KEVORA_STAGE_DIR/fonts/ComicNeue-Bold.otf" ] || fail "no fonts in the staged package $KEVORA_STAGE_DIR"
export WINEPREFIX="$scratch/prefix"
cat >"$scratch/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype</dir>
  <cachedir>$scratch/fontconfig-cache</cachedir>
</fontconfig>
EOF
export FONTCONFIG_FILE="$scratch/fonts.conf"
"$WINE" wineboot -i >"$scratch/wineboot.log" 2>&1 ||
    fail "wineboot could not make the prefix (status $?): $(tail -n 20 "$scratch/wineboot.log")"
wineserver -w
grep -q -i 'comic' "$WINEPREFIX/system.reg" && fail "the prefix knows a Comic font before the game runs"

folder="$scratch/Kevora"
cp -r "$KEVORA_STAGE_DIR" "$folder"
# The game under test in the packaged folder: the staged one unless told otherwise.
[ -z "${KEVORA_PACKAGED_EXE:-}" ] || cp "$KEVORA_PACKAGED_EXE" "$folder/kevora.exe"
export WINEDEBUG=-all,+font
start_game "$folder/kevora.exe"
keys "$main_id" alt+h s
table=$(other_window_named Highscore 10) || fail "Show opened no window"
sleep 0.5
shot table

chosen=$(grep -a 'trace:font:select_font Chosen:' "$scratch/game.log" | sort -u)
windows_folder="Z:${folder//\//\\\\}\\\\fonts\\\\"
for face in Regular Bold; do
    grep -F -q "Chosen: L\"Comic Neue $face\" (L\"\\\\??\\\\${windows_folder}ComicNeue-$face.otf\"" <<<"$chosen" \
        || fail "the labels' $face face is not the packaged Comic Neue; the faces chosen: $chosen"
done

# The title label, 97 by 33 pixels at 88, 0 of the window's client area at 237, 209:
# drawn, and with no ink in its first and last columns, where a cut text would run.
left=$((237 + 88)) top=209
face=$(pixel table $((237 + 2)) $((209 + 2)))
[ "$(count_colour table "$left" "$top" 97 33 '#FF0000')" -gt 50 ] || fail "no red title in the high-score window"
for column in "$left" $((left + 96)); do
    [ "$(ink table "$column" "$top" 1 33 "$face")" = 0 ] || fail "the title runs to its label's edge at x $column: cut"
done
echo "PASS"
