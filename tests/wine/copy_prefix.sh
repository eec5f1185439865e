#!/bin/sh
# copy_prefix.sh PREFIX COPY
# A copy of a Wine prefix whose system32 and winsxs folders, 670 MB of its 700, are
# linked to the original's files rather than copied: those are Wine's own programs
# and libraries, which Wine writes only when it makes or updates a prefix, never
# while a program runs. Copied, they cost each copy a second of the processor's time
# and their bytes on the disk. The original's server must have ended, so that its
# registry files are whole.
set -eu
linked="drive_c/windows/system32 drive_c/windows/winsxs"
[ -d "$1/drive_c/windows/system32" ] || { echo "copy_prefix.sh: no Wine prefix at $1" >&2; exit 1; }
mkdir "$2"
excluded=
for folder in $linked; do excluded="$excluded --exclude=./$folder"; done
# shellcheck disable=SC2086 # one word an exclusion
tar -C "$1" $excluded -cf - . | tar -C "$2" -xf -
for folder in $linked; do
    [ ! -d "$1/$folder" ] || cp -al "$1/$folder" "$2/$folder"
done
