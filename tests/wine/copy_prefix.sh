#!/bin/sh
# copy_prefix.sh PREFIX COPY
# A copy of a Wine prefix whose system32 folder, 630 MB of its 700, is linked to the
# original's files rather than copied: those are Wine's own programs and libraries,
# which Wine writes only when it makes or updates a prefix, never while a program
# runs. Copied, they cost each copy a second of the processor's time and their bytes
# on the disk. The original's server must have ended, so that its registry files
# are whole.
set -eu
dlls=drive_c/windows/system32
[ -d "$1/$dlls" ] || { echo "copy_prefix.sh: no Wine prefix at $1" >&2; exit 1; }
mkdir "$2"
tar -C "$1" --exclude="./$dlls" -cf - . | tar -C "$2" -xf -
cp -al "$1/$dlls" "$2/$dlls"
