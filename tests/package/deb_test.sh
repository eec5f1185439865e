#!/usr/bin/env bash
# The Debian package: CPack builds it with its dependencies taken from the binary,
# apt installs it with every file where the layout says and the command on the
# PATH, apt removes it again, and lintian finds no errors.
#   deb_test.sh build|install|lintian BUILD-DIR DEB-DIR VERSION
set -euo pipefail
. "$(dirname "$0")/common.sh"

step=$1 build=$(readlink -f "$2") debdir=$3 version=$4
need_tool dpkg dpkg
arch=$(dpkg --print-architecture)
deb=$debdir/kevora_${version}_${arch}.deb

# Lintian warnings we keep, each for a reason:
#   package-section-games-but-has-usr-bin: the command is in /usr/games as Debian
#   wants for a game, and in /usr/bin as well, because the install layout promises
#   bin/kevora and root's PATH has no /usr/games.
accepted_warnings=(package-section-games-but-has-usr-bin)

deb_field() {  # field
    dpkg-deb --field "$deb" "$1"
}

case $step in
build)
    need_tool cpack cmake
    rm -rf "$debdir"
    cpack --config "$build/CPackConfig.cmake" -G DEB -B "$debdir" >"$debdir.log" 2>&1 ||
        { cat "$debdir.log" >&2; fail "cpack failed"; }
    [ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$debdir")"
    while IFS='|' read -r field want; do
        got=$(deb_field "$field")
        [ "$got" = "$want" ] || fail "$field is '$got', wanted '$want'"
    done <<ROWS
Package|kevora
Version|$version
Architecture|$arch
Section|games
ROWS
    # Dependencies come from the binary's libraries, so Qt's must be among them.
    depends=$(deb_field Depends)
    for lib in libqt6widgets6 libqt6gui6 libsdl2-2.0-0 libc6; do
        grep -q "\\b$lib\\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
    done
    mkdir -p "$debdir/unpacked"
    dpkg-deb -x "$deb" "$debdir/unpacked"
    expected_files | sed 's:^:usr/:' >"$debdir/expected"
    installed_files "$debdir/unpacked" >"$debdir/found"
    same_listing "the package's contents" "$debdir/expected" "$debdir/found"
    ;;
install)
    [ "$(id -u)" -eq 0 ] || skip "installing a package needs root"
    need_tool apt-get apt
    [ -f "$deb" ] || fail "no package at $deb"
    # apt wants a path that names a file, not a package, hence the ./
    (cd "$debdir" && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall \
        "./$(basename "$deb")") >"$debdir/apt.log" 2>&1 || { cat "$debdir/apt.log" >&2; fail "apt-get install"; }
    trap 'DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kevora >/dev/null 2>&1 || true' EXIT

    expected_files | sed 's:^:usr/:' >"$debdir/expected-installed"
    dpkg -L kevora | sed 's:^/::' | sort | while IFS= read -r f; do
        if [ -L "/$f" ]; then printf '%s -> %s\n' "$f" "$(readlink "/$f")"
        elif [ -f "/$f" ]; then printf '%s\n' "$f"; fi
    done >"$debdir/found-installed"
    same_listing "the installed package" "$debdir/expected-installed" "$debdir/found-installed"

    [ "$(command -v kevora)" = /usr/bin/kevora ] || fail "kevora on the PATH is '$(command -v kevora)'"
    out=$(kevora --version) || fail "kevora --version failed"
    [ "$out" = "kevora $version" ] || fail "kevora --version printed '$out'"
    # A player's PATH has /usr/games; the game must answer there as that player.
    out=$(setpriv --reuid=nobody --regid=nogroup --clear-groups \
          env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/games HOME=/tmp kevora --version) ||
        fail "kevora --version as nobody failed"
    [ "$out" = "kevora $version" ] || fail "kevora --version as nobody printed '$out'"

    DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq kevora >"$debdir/apt.log" 2>&1 ||
        { cat "$debdir/apt.log" >&2; fail "apt-get remove"; }
    trap - EXIT
    status=$(dpkg-query -W -f='${db:Status-Status}' kevora 2>/dev/null || true)
    [ "$status" = not-installed ] || [ -z "$status" ] || fail "after removal kevora is '$status'"
    while IFS= read -r f; do
        f=${f%% -> *}
        [ ! -e "/usr/$f" ] && [ ! -L "/usr/$f" ] || fail "/usr/$f is still there after removal"
    done < <(expected_files)
    ;;
lintian)
    need_tool lintian lintian
    [ -f "$deb" ] || fail "no package at $deb"
    # Every finding goes to the log; errors and unexplained warnings fail the test.
    # lintian's reading of the manual page leaves an index file of man's under
    # TMPDIR: in a folder of the test's own, it goes when the test ends.
    make_scratch
    findings=$(TMPDIR=$scratch lintian --display-info --pedantic "$deb" 2>&1 | grep -v 'running with root privileges') || true
    printf '%s\n' "$findings"
    if grep -E '^E:' <<<"$findings" >&2; then
        fail "lintian found errors"
    fi
    while read -r _ _ tag _; do
        printf '%s\n' "${accepted_warnings[@]}" | grep -qx "$tag" || fail "unexplained lintian warning $tag"
    done < <(grep -E '^W:' <<<"$findings")
    ;;
*)
    fail "unknown step $step"
    ;;
esac
echo "ok: deb $step"
