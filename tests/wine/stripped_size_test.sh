#!/bin/sh
# stripped_size_test.sh STRIPPED.exe LIMIT_BYTES
# The game as it ships, stripped of its symbols, stays within its size.
set -eu
size=$(stat -c %s "$1")
echo "$(basename "$1") stripped: $size bytes (limit $2)"
[ "$size" -le "$2" ]
