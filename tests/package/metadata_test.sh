#!/usr/bin/env bash
# The desktop entry, the AppStream metadata and the manual page: clean under their
# validators, saying what the game promises, and agreeing with one another.
#   metadata_test.sh desktop|metainfo|manpage|agreement PACKAGING-SRC PACKAGING-BUILD VERSION
set -euo pipefail
. "$(dirname "$0")/common.sh"

check=$1 src=$2 bin=$3 version=$4
desktop=$src/kevora.desktop
metainfo=$bin/io.github.kevora.Kevora.metainfo.xml
manpage=$bin/kevora.6.gz

desktop_value() {  # key
    sed -n "s/^$1=//p" "$desktop"
}

# The text of one element of the metadata, or the value of one of its attributes.
metainfo_text() {  # element
    sed -n "s:.*<$1[^>]*>\\([^<]*\\)</$1>.*:\\1:p" "$metainfo" | head -n 1
}
metainfo_attr() {  # element, attribute
    sed -n "s:.*<$1 [^>]*$2=\"\\([^\"]*\\)\".*:\\1:p" "$metainfo" | head -n 1
}

case $check in
desktop)
    need_tool desktop-file-validate desktop-file-utils
    # It exits 0 on hints and warnings, so anything it prints is a finding.
    out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate printed: $out"
    while IFS='|' read -r key want; do
        got=$(desktop_value "$key")
        [ "$got" = "$want" ] || fail "$key is '$got', wanted '$want'"
    done <<'ROWS'
Type|Application
Name|Kevora
Exec|kevora
Icon|kevora
Terminal|false
Categories|Game;BlocksGame;
StartupWMClass|kevora
ROWS
    [ -n "$(desktop_value Comment)" ] || fail "no Comment"
    [ -n "$(desktop_value Keywords)" ] || fail "no Keywords"
    ;;
metainfo)
    need_tool appstreamcli appstream
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
    if grep -E '^[EW]:' <<<"$out" >&2; then
        fail "appstreamcli reported errors or warnings"
    fi
    for element in summary content_rating screenshot image description; do
        grep -q "<$element" "$metainfo" || fail "the metadata has no <$element>"
    done
    [ "$(metainfo_attr release version)" = "$version" ] ||
        fail "release '$(metainfo_attr release version)' is not the program's version $version"
    ;;
manpage)
    need_tool man man-db
    # man writes groff's warnings to standard error; the page is clean when there are none.
    errors=$(MANWIDTH=80 man --warnings -l "$manpage" 2>&1 >"${TMPDIR:-/tmp}/kevora-man.$$") || true
    page=$(cat "${TMPDIR:-/tmp}/kevora-man.$$"); rm -f "${TMPDIR:-/tmp}/kevora-man.$$"
    [ -z "$errors" ] || fail "man printed warnings: $errors"
    for heading in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS MENUS FILES 'EXIT STATUS'; do
        grep -q "^$heading\$" <<<"$page" || fail "no $heading section"
    done
    for word in --help --version 'Left arrow' 'Down arrow' F2 'Toggle sound' Highscore \
                snd1.wav snd2.wav hsco.dat .local/share/kevora; do
        grep -q -e "$word" <<<"$page" || fail "the page never mentions $word"
    done
    grep -q "^Kevora $version " <<<"$page" || fail "the page does not carry version $version"
    ;;
agreement)
    # Software centres join these files by their names, so one wrong name hides the game.
    [ "$(metainfo_text id).metainfo.xml" = "$(basename "$metainfo")" ] ||
        fail "metadata file name does not follow its id $(metainfo_text id)"
    [ "$(metainfo_text launchable)" = "$(basename "$desktop")" ] ||
        fail "metadata launches '$(metainfo_text launchable)', the entry is $(basename "$desktop")"
    [ "$(metainfo_text icon)" = "$(desktop_value Icon)" ] ||
        fail "metadata icon '$(metainfo_text icon)' differs from the entry's $(desktop_value Icon)"
    [ "$(metainfo_text binary)" = "$(desktop_value Exec)" ] ||
        fail "metadata binary '$(metainfo_text binary)' differs from Exec $(desktop_value Exec)"
    [ "$(metainfo_text name)" = "$(desktop_value Name)" ] ||
        fail "metadata name '$(metainfo_text name)' differs from the entry's $(desktop_value Name)"
    ;;
*)
    fail "unknown check $check"
    ;;
esac
echo "ok: $check"
