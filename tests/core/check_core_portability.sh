#!/usr/bin/env bash
# check_core_portability.sh SOURCE_DIR FOLDER...
# The core builds for every front end, the browser's among them, whose C++ library is
# libc++ 13. Every source and header of the core folders is compiled on its own by
# clang against libc++, and the features libc++ 13 lacks, which a newer libc++ may
# accept, are refused by name. So are platform headers and platform #ifs: the core
# is the same code everywhere.
set -uo pipefail
source_dir=$1; shift
cd "$source_dir" || exit 2

files=()
for folder in "$@"; do
    for file in "$folder"/*.cpp "$folder"/*.h; do
        [ -e "$file" ] && files+=("$file")
    done
done
if [ ${#files[@]} -eq 0 ]; then
    echo "no core sources under $*" >&2
    exit 2
fi
includes=()
for folder in "$@"; do includes+=(-I "$folder"); done

failed=0
refuse() {  # what, extended regex
    local hits
    if hits=$(grep -nE "$2" "${files[@]}"); then
        echo "$1 in the core:" >&2
        echo "$hits" >&2
        failed=1
    fi
}
refuse "std::ranges algorithms" 'std::ranges::|ranges::(sort|find|copy|all_of|any_of|none_of|count|transform|fill|equal|max|min)'
refuse "std::bit_cast" 'bit_cast'
refuse "<format>" '#include[[:space:]]*<format>|std::format|std::vformat'
refuse "the three-way comparison" '<=>'
refuse "a platform header" '#include[[:space:]]*<(windows|winbase|unistd|fcntl|dirent|emscripten|pthread)\.h>|#include[[:space:]]*<sys/|#include[[:space:]]*<Q|#include[[:space:]]*<SDL'
refuse "an #if on the platform" '#[[:space:]]*(if|ifdef|ifndef|elif).*(_WIN32|_WIN64|__linux__|__APPLE__|__EMSCRIPTEN__|__MINGW|_MSC_VER|__unix__)'

compile() {  # clang arguments...
    clang++ -std=c++20 -stdlib=libc++ -fsyntax-only -Wall -Wextra -Wpedantic -Werror "${includes[@]}" "$@"
}
# Each source on its own, and every header once in one more unit of its own.
units=()
headers=""
for file in "${files[@]}"; do
    case $file in
        *.cpp) units+=("$file") ;;
        *.h) headers+="#include \"$file\""$'\n' ;;
    esac
done
for file in "${units[@]}"; do
    if ! output=$(compile "$file" 2>&1); then
        echo "$file does not compile against libc++:" >&2
        echo "$output" >&2
        failed=1
    fi
done
if ! output=$(printf '%s' "$headers" | compile -I . -x c++ - 2>&1); then
    echo "the core headers do not compile against libc++:" >&2
    echo "$output" >&2
    failed=1
fi
[ $failed -eq 0 ] && echo "${#files[@]} core files compile against libc++ and use nothing libc++ 13 lacks"
exit $failed
