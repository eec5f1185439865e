# Shared by the Windows window tests; sourced, never run. A test gets a folder of
# its own, an X server with a small window manager (activation behaves as on a
# desktop there), and a copy of the Wine prefix the run's first test made, with a
# Wine server of its own: the tests run side by side.
set -Eeuo pipefail

# A command that stops the test under -e names itself: the test then says what
# failed even where the command printed nothing. Only the test's own shell speaks;
# a subshell's failure is reported by the command in the test that ran it.
report_stopping_command() {  # status, line, command
    [ "$BASHPID" = "$$" ] || return 0
    echo "FAIL: line $2 of ${BASH_SOURCE[1]##*/}: '$3' exited with status $1" >&2
}
trap 'report_stopping_command $? $LINENO "$BASH_COMMAND"' ERR

wine_session_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
. "$wine_session_dir/../package/xvfb_session.sh"

WINE=/usr/lib/wine/wine64

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

wine_environment() {  # [prefix, home]: the run's shared ones unless given
    export WINEPREFIX="${1:-$KEVORA_WINE_SCRATCH/prefix}"
    export HOME="${2:-$KEVORA_WINE_SCRATCH/home}"
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES=winemenubuilder.exe=d
    # Without a UTF-8 locale Wine cannot make a file whose name is outside ASCII;
    # set here, whatever the caller's environment says.
    export LANG=C.UTF-8 LC_ALL=C.UTF-8
    # Wine's server keeps its socket, and the sound library its runtime folder, in
    # folders of their own under TMPDIR that nothing removes: beside the prefix, they
    # go with it.
    export TMPDIR="${WINEPREFIX%/*}/tmp"
    mkdir -p "$TMPDIR"
}

end_session() {
    if [ -n "${game_pid:-}" ]; then
        kill "$game_pid" 2>/dev/null || true
    fi
    # Gone, not only told to go: the next test's programs start a server of their own.
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
    stop_window_manager
    if [ -n "${keep_shots:-}" ] && ls "$scratch"/*.png >/dev/null 2>&1; then
        mkdir -p "$keep_shots" && cp "$scratch"/*.png "$keep_shots"/
    fi
    [ -n "${KEVORA_KEEP_SCRATCH:-}" ] || rm -rf "$scratch"
}

copy_prefix() {  # prefix, copy
    sh "$wine_session_dir/../wine/copy_prefix.sh" "$1" "$2"
}

# Sets scratch, DISPLAY and the Wine environment; everything goes when the test ends.
# Screenshots are kept in KEVORA_SHOTS when it is set, to be looked at.
begin_session() {
    wine_environment
    [ -d "$WINEPREFIX" ] || fail "no Wine prefix at $WINEPREFIX: the win32.prefix test makes it"
    scratch=$(mktemp -d "$KEVORA_WINE_SCRATCH/test.XXXXXX")
    keep_shots=${KEVORA_SHOTS:+$KEVORA_SHOTS/$(basename "$0" .sh)}
    trap end_session EXIT
    # The test's own copy: whatever it changes there (the dots per inch, the roaming
    # folder) no other test sees, and its server serves it alone.
    mkdir "$scratch/wine"
    copy_prefix "$WINEPREFIX" "$scratch/wine/prefix"
    cp -a "$HOME" "$scratch/wine/home"
    wine_environment "$scratch/wine/prefix" "$scratch/wine/home"
    start_xvfb_and_window_manager openbox "$scratch/openbox.log" openbox --sm-disable ||
        fail "no desktop under openbox"
}

# A program folder in the scratch folder: the exe and the two sounds.
make_program_folder() {  # folder, exe
    mkdir -p "$1"
    cp "$2" "$1/"
    cp "$KEVORA_ASSETS_DIR/snd1.wav" "$KEVORA_ASSETS_DIR/snd2.wav" "$1/"
}

# Starts a program of the game and waits for its window; sets game_pid and main_id.
start_game() {  # exe, arguments...
    local exe=$1
    shift
    (cd "$scratch" && exec "$WINE" "$exe" "$@" >"$scratch/game.log" 2>&1) &
    game_pid=$!
    main_id=$(window_named Kevora 30) || fail "the Kevora window did not appear"
    # The first paint comes right after the window is mapped.
    sleep 0.5
}

# The window with this title, other than the ones given; waits for it.
other_window_named() {  # title, seconds, ids to leave out...
    local title=$1 limit=$2 start=$SECONDS id
    shift 2
    while [ $((SECONDS - start)) -lt "$limit" ]; do
        for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
            case " $* " in *" $id "*) ;; *) printf '%s\n' "$id"; return 0 ;; esac
        done
        sleep 0.1
    done
    return 1
}

visible_count() {  # title
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# Waits until the window is gone (unmapped or destroyed).
wait_gone() {  # window id, seconds
    local start=$SECONDS
    while [ $((SECONDS - start)) -lt "$2" ]; do
        xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable' || return 0
        sleep 0.1
    done
    return 1
}

keys() {  # window id, keys...
    local window=$1
    shift
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key --clearmodifiers --delay 40 "$@"
}

shot() {  # name: takes the whole screen into $scratch/name.png
    import -window root "$scratch/$1.png"
}

# The colour of one screen pixel of a screenshot, as #RRGGBB.
pixel() {  # screenshot name, x, y
    convert "$scratch/$1.png" -crop "1x1+${2}+${3}" +repage -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# How many pixels of a rectangle of a screenshot have this colour (#RRGGBB).
count_colour() {  # screenshot name, x, y, width, height, colour
    convert "$scratch/$1.png" -crop "${4}x${5}+${2}+${3}" +repage -depth 8 txt:- | grep -c " $6 " || true
}

# How many pixels of a rectangle differ from the colour given: the ink of a label.
ink() {  # screenshot name, x, y, width, height, background colour
    echo $(($4 * $5 - $(count_colour "$@")))
}

# The client area of Form1 starts here on the screen, and the playfield 8 pixels in.
client_x=165
client_y=123
field_x=$((client_x + 8))
field_y=$((client_y + 8))

# The picture the playfield must show: rows top to bottom, one digit per column
# (0 empty, 1 to 3 the tile colours), drawn from the game's own tile pictures on
# the black surface.
expected_field() {  # output png, eleven rows of seven digits
    local out=$1 row=0 col digit
    shift
    local args=(-size 225x353 xc:black)
    for line in "$@"; do
        for col in 0 1 2 3 4 5 6; do
            digit=${line:$col:1}
            [ "$digit" = 0 ] && continue
            args+=("$KEVORA_ASSETS_DIR/b$digit.png" -geometry "+$((col * 32))+$((row * 32))" -composite)
        done
        row=$((row + 1))
    done
    convert "${args[@]}" -type TrueColor "$out"
}

# How many pixels of the playfield in the screenshot differ from the board given.
field_difference() {  # screenshot name, eleven rows
    local name=$1
    shift
    expected_field "$scratch/expected.png" "$@"
    convert "$scratch/$name.png" -crop "225x353+${field_x}+${field_y}" +repage -type TrueColor "$scratch/field.png"
    compare -metric AE "$scratch/expected.png" "$scratch/field.png" null: 2>&1 || true
}

# An empty board with one piece row: the digits of the row at row number r.
board_with_row() {  # row number (1 to 11), seven digits
    local r
    for r in 1 2 3 4 5 6 7 8 9 10 11; do
        if [ "$r" = "$1" ]; then printf '%s\n' "$2"; else printf '0000000\n'; fi
    done
}

# The row (1 to 11) at which the playfield shows exactly this one row of tiles on
# an empty board; nothing when no row matches.
row_showing() {  # screenshot name, seven digits
    local r
    for r in 1 2 3 4 5 6 7 8 9 10 11; do
        mapfile -t rows < <(board_with_row "$r" "$2")
        if [ "$(field_difference "$1" "${rows[@]}")" = 0 ]; then
            printf '%s\n' "$r"
            return 0
        fi
    done
    return 1
}

# Twelve pieces that stack in columns 3 to 5 without a line of three: eleven lock,
# one a row, for 2 points each, and the twelfth finds its spawn cells filled.
game_to_end_colours=(123 231 123 231 123 231 123 231 123 231 123 231)
game_to_end_score=22

# Drops every piece of the game in main_id straight down until a name prompt other
# than the ones given appears; prints the prompt's window id.
play_until_prompt() {  # seconds, window ids to leave out...
    local limit=$1 start=$SECONDS id i
    shift
    xdotool windowactivate --sync "$main_id" >/dev/null 2>&1 || true
    while [ $((SECONDS - start)) -lt "$limit" ]; do
        for i in 1 2 3 4 5; do
            xdotool key --clearmodifiers Down
            sleep 0.02
        done
        for id in $(xdotool search --onlyvisible --name '^Highscore$' 2>/dev/null); do
            case " $* " in *" $id "*) ;; *) printf '%s\n' "$id"; return 0 ;; esac
        done
    done
    return 1
}

# Answers the name prompt with name and Enter.
answer_prompt() {  # prompt id, name
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    sleep 0.2
    xdotool type --delay 30 "$2"
    xdotool key Return
    wait_gone "$1" 5 || fail "the name prompt did not close on Enter"
}

# The eight lines of a table file, each ended by CR LF.
table_bytes() {  # name1 score1 ... name4 score4
    printf '%s\r\n' "$@"
}
