#!/bin/sh
# exe_imports_test.sh OBJDUMP PROGRAM.exe...
# Each program is a 64-bit Windows executable that loads no DLL beyond those every
# Windows carries in its system folder: the C++ runtime, GCC's and the threads
# library are linked in, not shipped beside it.
set -eu
objdump=$1
shift
system_dlls=" advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll
 oleaut32.dll shell32.dll shlwapi.dll user32.dll uxtheme.dll version.dll winmm.dll "
failures=0
for exe; do
    "$objdump" -p "$exe" >/tmp/imports.$$ || { echo "FAIL: $objdump cannot read $exe"; failures=$((failures + 1)); continue; }
    if ! grep -q 'file format pei-x86-64' /tmp/imports.$$; then
        echo "FAIL: $exe is not a 64-bit Windows executable: $(grep 'file format' /tmp/imports.$$)"
        failures=$((failures + 1))
    fi
    dlls=$(sed -n 's/^[[:space:]]*DLL Name: //p' /tmp/imports.$$ | tr 'A-Z' 'a-z' | sort -u)
    [ -n "$dlls" ] || { echo "FAIL: $exe imports nothing at all"; failures=$((failures + 1)); }
    for dll in $dlls; do
        case "$system_dlls" in
            *" $dll "*) ;;
            *) echo "FAIL: $exe needs $dll, which Windows does not carry"; failures=$((failures + 1)) ;;
        esac
    done
    echo "$(basename "$exe"): $(echo $dlls)"
done
rm -f /tmp/imports.$$
[ $failures -eq 0 ]
