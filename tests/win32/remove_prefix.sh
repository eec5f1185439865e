#!/bin/bash
# Removes the window tests' Wine prefix and stops its server.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine_session.sh"
wine_environment
wineserver -k 2>/dev/null || true
rm -rf "$KEVORA_WINE_SCRATCH"
