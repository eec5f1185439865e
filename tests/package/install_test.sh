#!/usr/bin/env bash
# `cmake --install` puts every file where the layout says, and the installed game
# runs through its link from any prefix: one with spaces, a relative one, and a
# tree moved elsewhere after installing.
#   install_test.sh BUILD-DIR VERSION
set -euo pipefail
. "$(dirname "$0")/common.sh"

build=$(readlink -f "$1") version=$2
need_tool identify imagemagick
make_scratch

check_tree() {  # prefix
    local prefix=$1
    expected_files >"$scratch/expected"
    installed_files "$prefix" >"$scratch/found"
    same_listing "the installed tree" "$scratch/expected" "$scratch/found"

    [ "$(readlink -f "$prefix/bin/kevora")" = "$(readlink -f "$prefix/lib/kevora/kevora")" ] ||
        fail "bin/kevora does not lead to the program"
    # Only the program itself may be executable; a data file with x set is a packaging slip.
    local executables
    executables=$(cd "$prefix" && find . -type f -perm /111 -printf '%P\n')
    [ "$executables" = lib/kevora/kevora ] || fail "executable files: $executables"

    # Each picture in the folder of its size: the desktop trusts the folder name.
    local icon size
    for icon in "$prefix"/share/icons/hicolor/*x*/apps/kevora.png; do
        size=$(basename "$(dirname "$(dirname "$icon")")")
        [ "$(identify -format '%wx%h' "$icon")" = "$size" ] || fail "$icon is not $size"
    done
}

check_runs() {  # folder to run in, the command as the player types it there
    local dir=$1 out; shift
    out=$(cd "$dir" && "$@" --version) || fail "'$* --version' failed in $dir"
    [ "$out" = "kevora $version" ] || fail "'$* --version' printed '$out'"
}

prefix="$scratch/install prefix/with spaces"
cmake --install "$build" --prefix "$prefix" >/dev/null
check_tree "$prefix"
check_runs / "$prefix/bin/kevora"

# A relative prefix is taken from the folder cmake runs in.
(cd "$scratch" && cmake --install "$build" --prefix "relative prefix" >/dev/null)
check_tree "$scratch/relative prefix"
check_runs "$scratch" "relative prefix/bin/kevora"

# The links are relative, so the whole tree can move.
mv "$scratch/relative prefix" "$scratch/moved tree"
check_runs / "$scratch/moved tree/bin/kevora"
check_runs "$scratch/moved tree/lib" ../games/kevora
echo "ok: install layout"
