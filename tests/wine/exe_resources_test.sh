#!/bin/sh
# exe_resources_test.sh WINDRES PROGRAM.exe VERSION
# The game carries what Windows reads from the exe itself: a manifest that declares
# it DPI aware and asks for the common controls version 6, the version resource
# with the product's name, description and version, and its icon at 32 x 32.
set -eu
windres=$1 exe=$2 version=$3
resources=$(mktemp)
trap 'rm -f "$resources"' EXIT
"$windres" -J coff -O rc -i "$exe" >"$resources" 2>/dev/null || { echo "FAIL: $windres cannot read $exe"; exit 1; }
failures=0
has() {  # what, fixed text
    grep -q -F -- "$2" "$resources" || { echo "FAIL: no $1 ($2)"; failures=$((failures + 1)); }
}
has "manifest" '1 24 /* RT_MANIFEST */'
has "DPI awareness in the manifest" '<dpiAware xmlns=""http://schemas.microsoft.com/SMI/2005/WindowsSettings"">true</dpiAware>'
has "common controls 6 in the manifest" 'name=""Microsoft.Windows.Common-Controls"" version=""6.0.0.0""'
has "file version" " FILEVERSION $(echo "$version" | sed 's/\./, /g'), 0"
has "product version" " PRODUCTVERSION $(echo "$version" | sed 's/\./, /g'), 0"
has "product name" 'VALUE "ProductName", "Kevora"'
has "version text" "VALUE \"ProductVersion\", \"$version\""
has "description" 'VALUE "FileDescription", "Kevora, a falling-blocks puzzle game"'
# The program's icon comes first among the icon groups, and has a 32 x 32 picture.
sed -n '/^1 14 \/\* RT_GROUP_ICON \*\//,/^END/p' "$resources" | grep -q '"\\040\\040\\000\\000"' ||
    { echo "FAIL: the program's icon has no 32 x 32 picture"; failures=$((failures + 1)); }
[ $failures -eq 0 ] && echo "$(basename "$exe"): manifest, version $version and icon present"
[ $failures -eq 0 ]
