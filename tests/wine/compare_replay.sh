#!/bin/sh
# compare_replay.sh WORK COUNT SEED LINUX_REPLAY SCRIPT_WRITER WINE_RUN REPLAY_EXE BATCH_EXE
# kevora-replay.exe under Wine against the Linux kevora-replay, byte for byte, on
# COUNT random scripts written afresh from SEED:
#   - each script alone: the Linux tool run once per script, the same replay code on
#     Windows through kevora-replay-batch.exe, every script in one Wine process;
#   - all of them one after another as one long script, through kevora-replay.exe
#     itself, given as a file and on standard input.
set -eu
work=$1 count=$2 seed=$3 linux=$4 writer=$5 wine_run=$6 replay_exe=$7 batch_exe=$8

rm -rf "$work"
mkdir -p "$work/scripts" "$work/records"
"$writer" "$work/scripts" "$count" "$seed"
cd "$work/scripts"

# The Linux tool once per script, four at a time, each record framed as
# kevora-replay-batch frames it; then the records in the order of the list.
export linux records="$work/records"
xargs -P 4 -n 100 sh -c '
    for f; do
        { printf "== %s\n" "$f"; s=0; "$linux" "$f" 2>"$records/$f.err" || s=$?
          printf "== status %d\n" $s; cat "$records/$f.err"; } >"$records/$f"
    done' _ <list.txt
(cd "$work/records" && xargs cat <"$work/scripts/list.txt") >"$work/linux-each.out"
"$linux" all.txt >"$work/linux-all.out"

"$wine_run" "$batch_exe" list.txt >"$work/windows-each.out"
"$wine_run" "$replay_exe" all.txt >"$work/windows-all.out"
"$wine_run" "$replay_exe" <all.txt >"$work/windows-stdin.out"

same() {  # what, linux file, windows file
    cmp -s "$2" "$3" && return 0
    echo "$1: Windows output differs from Linux ($(wc -c <"$2") bytes against $(wc -c <"$3"))"
    cmp "$2" "$3" || true
    at=$(cmp "$2" "$3" 2>/dev/null | sed -n 's/.* byte \([0-9]*\),.*/\1/p')
    [ -n "$at" ] && head -c "$at" "$2" | grep -a '^== [0-9]' | tail -1 | sed 's/^== /in script /'
    return 1
}
status=0
same "each script alone" "$work/linux-each.out" "$work/windows-each.out" || status=1
same "all scripts as one, from a file" "$work/linux-all.out" "$work/windows-all.out" || status=1
same "all scripts as one, on standard input" "$work/linux-all.out" "$work/windows-stdin.out" || status=1
played=$(grep -ac '^== status' "$work/windows-each.out" || true)
[ "$played" -eq "$count" ] || { echo "kevora-replay-batch.exe played $played of $count scripts"; status=1; }
[ $status -eq 0 ] || exit 1
bad=$(grep -ac '^== status 2' "$work/linux-each.out" || true)
echo "$count scripts ($bad of them ending on a bad line) and their concatenation ($(wc -c <all.txt) bytes):" \
     "$(wc -c <"$work/linux-each.out") + $(wc -c <"$work/linux-all.out") bytes of output, Windows identical to Linux"
