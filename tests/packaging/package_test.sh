#!/usr/bin/env bash
# The Debian packages as a user gets them: builds them (scripts/package.sh),
# checks their control fields and their files, the licence and what the text
# program depends on (no SDL2, X11 or Cairo, not even through its
# dependencies), unpacks tavi alone and both packages into two temporary
# roots and runs the program, its picture module, its films and its manual
# page from there, and lints them: no lintian errors, and exactly the
# warnings and notes the README lists.
# $1: the source folder; $2: the version the packages must carry.
set -euo pipefail
root=$1
version=$2
arch=$(dpkg --print-architecture)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

expect_eq() { # actual expected what
    [ "$1" = "$2" ] || fail "$3: got \"$1\", expected \"$2\""
}

# built_packages: builds both packages and sets $text_deb and $graphics_deb.
built_packages() {
    local listed
    listed=$("$root/scripts/package.sh" | tail -n 2 | sort)
    expect_eq "$listed" "build/package/tavi-graphics_${version}_${arch}.deb
build/package/tavi_${version}_${arch}.deb" "package files"
    graphics_deb=$root/build/package/tavi-graphics_${version}_${arch}.deb
    text_deb=$root/build/package/tavi_${version}_${arch}.deb
}

# names_of FIELD DEB: the package names of a relation field, one a line.
names_of() { dpkg-deb -f "$2" "$1" | tr ',|' '\n\n' | awk 'NF { print $1 }'; }

# expect_names FIELD DEB NAMES...: the field names each of the packages.
expect_names() {
    local field=$1 deb=$2 package
    shift 2
    for package in "$@"; do
        names_of "$field" "$deb" | grep -qxF "$package" ||
            fail "$(basename "$deb"): $field lacks $package: $(dpkg-deb -f "$deb" "$field")"
    done
}

check_common_fields() { # deb package
    local field
    for field in Package:"$2" Version:"$version" Architecture:"$arch" Section:education \
        Priority:optional; do
        expect_eq "$(dpkg-deb -f "$1" "${field%%:*}")" "${field#*:}" "$2: control field ${field%%:*}"
    done
    dpkg-deb -f "$1" Maintainer | grep -Eq '^[^<>]+ <[^@<> ]+@[^@<> ]+>$' ||
        fail "$2: control field Maintainer is not \"name <address>\""
}

# What a server must not need: SDL2, X11 (and its protocol library), Wayland, Cairo.
graphical='sdl|^libx11|^libxcb|^libxext|^libxrender|^libxcursor|^libxi[0-9]|wayland|cairo'

# The text program's dependencies and all of theirs (Depends and Pre-Depends),
# as apt would install them without recommendations.
dependency_closure() {
    # shellcheck disable=SC2046
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
        --no-replaces --no-enhances $(names_of Depends "$text_deb") 2>/dev/null |
        awk '/^[a-z0-9]/ { print $1 }' | sort -u
}

check_control_fields() {
    check_common_fields "$text_deb" tavi
    expect_names Depends "$text_deb" libc6 libncursesw6 libhersheyfont0 hershey-fonts-data
    local graphical_names
    graphical_names=$(names_of Depends "$text_deb" | grep -E "$graphical" || true)
    [ -z "$graphical_names" ] || fail "tavi depends on $graphical_names"
    graphical_names=$(dependency_closure | grep -E "$graphical" || true)
    [ -z "$graphical_names" ] || fail "tavi's dependencies pull in $graphical_names"
    expect_eq "$(dpkg-deb -f "$text_deb" Recommends)" "tavi-graphics (= $version)" "tavi: Recommends"

    check_common_fields "$graphics_deb" tavi-graphics
    expect_names Depends "$graphics_deb" tavi libc6 libstdc++6 libsdl2-2.0-0 libcairo2
    dpkg-deb -f "$graphics_deb" Depends | grep -qF "tavi (= $version)" ||
        fail "tavi-graphics does not depend on tavi $version exactly"
    expect_names Recommends "$graphics_deb" fonts-dejavu-core

    local deb description
    for deb in "$text_deb" "$graphics_deb"; do
        description=$(dpkg-deb -f "$deb" Description)
        grep -q "sorting algorithms" <<<"$description" || fail "$(basename "$deb"): no English description"
        grep -q "Sortierverfahren" <<<"$description" || fail "$(basename "$deb"): no German description"
    done
}

check_file_list() { # deb expected-files
    local expected actual
    expected=$(sort <<<"$2")
    actual=$(dpkg-deb -c "$1" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort)
    [ "$actual" = "$expected" ] ||
        fail "files of $(basename "$1") differ:$(diff <(echo "$expected") <(echo "$actual") || true)"
    local folders
    folders=$(dpkg-deb -c "$1" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")')
    [ -z "$folders" ] || fail "folders of $(basename "$1") not drwxr-xr-x root/root: $folders"
}

check_file_lists() {
    check_file_list "$text_deb" "\
-rwxr-xr-x root/root ./usr/bin/tavi
-rwxr-xr-x root/root ./usr/lib/tavi/tavi-options
-rw-r--r-- root/root ./usr/share/applications/tavi.desktop
-rw-r--r-- root/root ./usr/share/doc/tavi/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/tavi/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/tavi.svg
-rw-r--r-- root/root ./usr/share/man/man1/tavi.1.gz"
    check_file_list "$graphics_deb" "\
-rw-r--r-- root/root ./usr/lib/tavi/tavi-plots.so
-rwxr-xr-x root/root ./usr/lib/tavi/tavi-window
-rw-r--r-- root/root ./usr/share/doc/tavi-graphics/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/tavi-graphics/copyright"
}

# The licence: the MIT licence's text of LICENSE in both copyright files, in
# Debian's machine-readable format; CLI11 named where it is built in.
check_copyright() {
    local copyright permission
    permission=$(sed -n '/^Permission is hereby granted/,$p' "$root/LICENSE" | tr -s ' \n' ' ')
    for copyright in "$work/full/usr/share/doc/tavi/copyright" \
        "$work/full/usr/share/doc/tavi-graphics/copyright"; do
        cmp -s "$copyright" "$root/packaging/copyright" || fail "$copyright is not packaging/copyright"
    done
    copyright="$root/packaging/copyright"
    head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "copyright is not in the machine-readable format"
    grep -q 'MIT licence' "$copyright" || fail "copyright does not name the MIT licence"
    awk '/^Files: \*$/ { files = 1 } files && /^License:/ { print $2; exit }' "$copyright" |
        grep -qx Expat || fail "copyright: the files of tavi are not under the Expat (MIT) licence"
    sed -n '/^License: Expat$/,/^$/p' "$copyright" | sed '1d; s/^ //; s/^\.$//' |
        tr -s ' \n' ' ' | grep -qF "$permission" || fail "copyright lacks the text of LICENSE"
    sed -n '/^Files: CLI\/\*/,/^$/p' "$copyright" | tr -s ' \n' ' ' |
        grep -qF "compiled into /usr/lib/tavi/tavi-options" || fail "copyright: CLI11 not in tavi-options"
    ! grep -q 'compiled into /usr/bin/tavi' "$copyright" || fail "copyright: CLI11 in /usr/bin/tavi"
}

# The program from an unpacked tree (text: tavi alone, full: both packages),
# run in a folder of its own.
unpacked_tavi() { # tree args...
    local tree=$1
    shift
    (cd "$work/elsewhere" && "$work/$tree/usr/bin/tavi" "$@")
}

check_program() {
    expect_eq "$(unpacked_tavi text --version)" "tavi $version" "tavi --version"
    local series=(--report --algorithms 1 --degrees 1 --counts 50,100 --min-ms 0 --seed 1)
    unpacked_tavi full "${series[@]}" --output table.txt --plots "$work/plots" ||
        fail "tavi --report --plots ended with $?"
    grep -q "Bubble Sort" "$work/elsewhere/table.txt" || fail "the table names no Bubble Sort"
    [ "$(head -c 4 "$work/plots/unsortiert.png" | od -An -c | tr -d ' ')" = '211PNG' ] ||
        fail "unsortiert.png is no PNG"
    grep -q "<svg" "$work/plots/unsortiert.svg" || fail "unsortiert.svg is no SVG"
    # With tavi alone the table comes as always, and --plots says where it
    # looked for the module, which shows that the pictures above came from
    # the module of tavi-graphics.
    unpacked_tavi text "${series[@]}" --output - >"$work/table" || fail "tavi alone: --report failed"
    grep -q "Bubble Sort" "$work/table" || fail "tavi alone: the table names no Bubble Sort"
    local status=0
    unpacked_tavi text "${series[@]}" --output - --plots "$work/plots" >/dev/null 2>"$work/error" ||
        status=$?
    expect_eq "$status" 1 "exit status of --plots with tavi alone"
    grep -qF "$work/text/usr/lib/tavi/tavi-plots.so" "$work/error" ||
        fail "--plots with tavi alone: $(cat "$work/error")"
    bash "$root/tests/packaging/unpacked_films.sh" "$work/text" "$work/full" ||
        fail "the films of the unpacked packages"
}

check_manual_page() {
    local page
    page=$(MANPAGER=cat MANWIDTH=80 LC_ALL=C.UTF-8 \
        man --warnings -l "$work/text/usr/share/man/man1/tavi.1.gz" 2>"$work/man-warnings")
    [ ! -s "$work/man-warnings" ] || fail "man -l warns: $(cat "$work/man-warnings")"
    grep -q "tavi - Demonstration von Sortieralgorithmen" <<<"$page" || fail "no NAME line"
    grep -q -- "--plots VERZEICHNIS" <<<"$page" || fail "the page shows no option --plots"
}

check_desktop_entry_and_documents() {
    local entry=$work/text/usr/share/applications/tavi.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects tavi.desktop"
    for line in Exec=tavi Terminal=true Icon=tavi; do
        grep -qx "$line" "$entry" || fail "tavi.desktop lacks $line"
    done
    python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' \
        "$work/text/usr/share/icons/hicolor/scalable/apps/tavi.svg" || fail "tavi.svg is no XML"
    local package
    for package in tavi tavi-graphics; do
        zcat "$work/full/usr/share/doc/$package/changelog.gz" >"$work/changelog"
        expect_eq "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" "$version" \
            "version of the newest changelog entry of $package"
    done
    dpkg-parsechangelog -l "$work/changelog" -S Changes | grep -q -- '--sound' ||
        fail "the changelog does not mention --sound"
}

# The README's table under "What lintian says": "package tag" of each row.
readme_lintian_tags() {
    sed -n '/^### What lintian says/,/^#/p' "$root/README.md" |
        awk -F'|' '/^\| `/ {
            package = $3; gsub(/[ `]/, "", package)
            n = split($2, tags, /[`, ]+/)
            for (i = 1; i <= n; ++i) if (tags[i] != "") print package, tags[i]
        }' | sort -u
}

check_lintian() {
    lintian --display-level '>=info' "$text_deb" "$graphics_deb" >"$work/lintian" 2>/dev/null || true
    cat "$work/lintian"
    ! grep -q '^E: ' "$work/lintian" || fail "lintian reports errors"
    local reported
    reported=$(awk '/^[WI]: / { sub(/:$/, "", $2); print $2, $3 }' "$work/lintian" | sort -u)
    [ "$reported" = "$(readme_lintian_tags)" ] ||
        fail "lintian's warnings and notes differ from the README's list (<: README, >: lintian):
$(diff <(readme_lintian_tags) <(echo "$reported") || true)"
}

built_packages
check_control_fields
check_file_lists
mkdir "$work/text" "$work/full" "$work/elsewhere"
dpkg-deb -x "$text_deb" "$work/text"
dpkg-deb -x "$text_deb" "$work/full"
dpkg-deb -x "$graphics_deb" "$work/full"
check_copyright
check_program
check_manual_page
check_desktop_entry_and_documents
check_lintian
echo "packages $(basename "$text_deb") and $(basename "$graphics_deb") checked"
