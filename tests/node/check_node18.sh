#!/usr/bin/env bash
# check_node18.sh SOURCE_DIR
# Every script the project runs with node runs on Debian 12's node, which is 18. A
# newer node accepts what 18 lacks and hides it, so what came after 18 is refused by
# name: in the node scripts (the pages' own scripts run in the browser and are not
# looked at) and in the node options the build passes.
set -uo pipefail
source_dir=$1
cd "$source_dir" || exit 2

# Build folders and installed packages are not ours; web/site and the benchmark's
# floor pages are the browser's.
mapfile -t scripts < <(find . \( -path './build*' -o -name node_modules -o -path ./web/site -o -path ./bench/web/floor \) -prune \
    -o -type f \( -name '*.mjs' -o -name '*.cjs' -o -name '*.js' \) -print | sort)
mapfile -t build_files < <(find . \( -path './build*' -o -name node_modules \) -prune \
    -o -type f \( -name CMakeLists.txt -o -name '*.cmake' -o -name '*.in' -o -name '*.sh' -o -name setup \) -print | sort)
if [ ${#scripts[@]} -eq 0 ]; then
    echo "no node scripts under $source_dir" >&2
    exit 2
fi

failed=0
refuse() {  # what, extended regex, files...
    local what=$1 pattern=$2 hits
    shift 2
    # A comment may name what it avoids.
    if hits=$(grep -nHE -e "$pattern" "$@" | grep -vE '^[^:]*:[0-9]+:[[:space:]]*(//|\*|#)'); then
        echo "$what, which node 18 lacks:" >&2
        echo "$hits" >&2
        failed=1
    fi
}
refuse "import.meta.dirname or filename (node 20.11)" 'import\.meta\.(dirname|filename)' "${scripts[@]}"
refuse "glob in node:fs (node 22)" 'globSync|\.glob\(|import[^;]*\bglob\b[^;]*from[[:space:]]*.(node:)?fs' "${scripts[@]}"
refuse "Promise.withResolvers (node 22)" 'Promise\.withResolvers' "${scripts[@]}"
refuse "Object.groupBy or Map.groupBy (node 21)" '(Object|Map)\.groupBy' "${scripts[@]}"
refuse "Array.fromAsync (node 22)" 'Array\.fromAsync' "${scripts[@]}"
refuse "toSorted, toReversed or toSpliced (node 20)" '\.(toSorted|toReversed|toSpliced)\(' "${scripts[@]}"
refuse "util.styleText (node 21.7)" '\bstyleText\b' "${scripts[@]}"
refuse "process.loadEnvFile or getBuiltinModule (node 21.7, 22.3)" 'process\.(loadEnvFile|getBuiltinModule)' "${scripts[@]}"
refuse "the test runner's module mocks (node 22.3)" 'mock\.module\b' "${scripts[@]}"
refuse "a node option that came after 18" \
    '--(test-timeout|test-force-exit|test-skip-pattern|experimental-test-isolation|test-isolation|env-file|experimental-strip-types|experimental-require-module|experimental-detect-module)\b' \
    "${scripts[@]}" "${build_files[@]}"

[ $failed -eq 0 ] && echo "${#scripts[@]} node scripts use nothing node 18 lacks"
exit $failed
