#!/usr/bin/env bash
# The Debian package as a user gets it: builds it (scripts/package.sh), checks
# its control fields and its files, unpacks it into a temporary root and runs
# the program, its picture module and its manual page from there, and lints
# it: no lintian errors, and exactly the warnings and notes the README lists.
# $1: the source folder; $2: the version the package must carry.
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

built_package() {
    local listed
    listed=$("$root/scripts/package.sh" | tail -n 1)
    expect_eq "$listed" "build/package/tavi_${version}_${arch}.deb" "package file"
    echo "$root/$listed"
}

check_control_fields() {
    local field
    for field in Package:tavi Version:"$version" Architecture:"$arch" Section:education \
        Priority:optional; do
        expect_eq "$(dpkg-deb -f "$deb" "${field%%:*}")" "${field#*:}" "control field ${field%%:*}"
    done
    dpkg-deb -f "$deb" Maintainer | grep -Eq '^[^<>]+ <[^@<> ]+@[^@<> ]+>$' ||
        fail "control field Maintainer is not \"name <address>\""
    local depends names
    depends=$(dpkg-deb -f "$deb" Depends)
    names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
    for package in libc6 libstdc++6 libncursesw6 libsdl2-2.0-0 libcairo2 libhersheyfont0 \
        hershey-fonts-data; do
        grep -qxF "$package" <<<"$names" || fail "Depends lacks $package: $depends"
    done
    local description
    description=$(dpkg-deb -f "$deb" Description)
    grep -q "sorting algorithms" <<<"$description" || fail "no English description"
    grep -q "Sortierverfahren" <<<"$description" || fail "no German description"
}

check_file_list() {
    local expected actual
    expected=$(sort <<'EOF'
-rwxr-xr-x root/root ./usr/bin/tavi
-rwxr-xr-x root/root ./usr/lib/tavi/tavi-options
-rw-r--r-- root/root ./usr/lib/tavi/tavi-plots.so
-rwxr-xr-x root/root ./usr/lib/tavi/tavi-window
-rw-r--r-- root/root ./usr/share/applications/tavi.desktop
-rw-r--r-- root/root ./usr/share/doc/tavi/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/tavi/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/tavi.svg
-rw-r--r-- root/root ./usr/share/man/man1/tavi.1.gz
EOF
    )
    actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort)
    [ "$actual" = "$expected" ] ||
        fail "files of the package differ:$(diff <(echo "$expected") <(echo "$actual") || true)"
    local folders
    folders=$(dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")')
    [ -z "$folders" ] || fail "folders not drwxr-xr-x root/root: $folders"
}

# The program from the unpacked tree, run in a folder of its own.
unpacked_tavi() {
    (cd "$work/elsewhere" && "$work/root/usr/bin/tavi" "$@")
}

check_program() {
    expect_eq "$(unpacked_tavi --version)" "tavi $version" "tavi --version"
    local series=(--report --algorithms 1 --degrees 1 --counts 50,100 --min-ms 0 --seed 1)
    unpacked_tavi "${series[@]}" --output table.txt --plots "$work/plots" ||
        fail "tavi --report --plots ended with $?"
    grep -q "Bubble Sort" "$work/elsewhere/table.txt" || fail "the table names no Bubble Sort"
    [ "$(head -c 4 "$work/plots/unsortiert.png" | od -An -c | tr -d ' ')" = '211PNG' ] ||
        fail "unsortiert.png is no PNG"
    grep -q "<svg" "$work/plots/unsortiert.svg" || fail "unsortiert.svg is no SVG"
    # Without its module in the unpacked tree the program says where it looked,
    # which shows that the pictures above came from that module.
    mv "$work/root/usr/lib/tavi/tavi-plots.so" "$work/"
    local status=0
    unpacked_tavi "${series[@]}" --output - --plots "$work/plots" >/dev/null 2>"$work/error" ||
        status=$?
    mv "$work/tavi-plots.so" "$work/root/usr/lib/tavi/"
    expect_eq "$status" 1 "exit status without the module"
    grep -qF "$work/root/usr/lib/tavi/tavi-plots.so" "$work/error" ||
        fail "without the module: $(cat "$work/error")"
}

check_manual_page() {
    local page
    page=$(MANPAGER=cat MANWIDTH=80 LC_ALL=C.UTF-8 \
        man --warnings -l "$work/root/usr/share/man/man1/tavi.1.gz" 2>"$work/man-warnings")
    [ ! -s "$work/man-warnings" ] || fail "man -l warns: $(cat "$work/man-warnings")"
    grep -q "tavi - Demonstration von Sortieralgorithmen" <<<"$page" || fail "no NAME line"
    grep -q -- "--plots VERZEICHNIS" <<<"$page" || fail "the page shows no option --plots"
}

check_desktop_entry_and_documents() {
    local entry=$work/root/usr/share/applications/tavi.desktop
    desktop-file-validate "$entry" || fail "desktop-file-validate rejects tavi.desktop"
    for line in Exec=tavi Terminal=true Icon=tavi; do
        grep -qx "$line" "$entry" || fail "tavi.desktop lacks $line"
    done
    python3 -c 'import sys, xml.dom.minidom; xml.dom.minidom.parse(sys.argv[1])' \
        "$work/root/usr/share/icons/hicolor/scalable/apps/tavi.svg" || fail "tavi.svg is no XML"
    zcat "$work/root/usr/share/doc/tavi/changelog.gz" >"$work/changelog"
    expect_eq "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" "$version" \
        "version of the newest changelog entry"
}

# The tags of the README's table under "What lintian says": its first column.
readme_lintian_tags() {
    sed -n '/^### What lintian says/,/^#/p' "$root/README.md" |
        awk -F'|' '/^\| `/ { print $2 }' | grep -o '`[a-z0-9.+-]*`' | tr -d '`' | sort -u
}

check_lintian() {
    lintian --display-level '>=info' "$deb" >"$work/lintian" 2>/dev/null || true
    cat "$work/lintian"
    ! grep -q '^E: ' "$work/lintian" || fail "lintian reports errors"
    local reported
    reported=$(awk '/^[WI]: / { print $3 }' "$work/lintian" | sort -u)
    [ "$reported" = "$(readme_lintian_tags)" ] ||
        fail "lintian's warnings and notes differ from the README's list (<: README, >: lintian):
$(diff <(readme_lintian_tags) <(echo "$reported") || true)"
}

deb=$(built_package)
check_control_fields
check_file_list
mkdir "$work/root" "$work/elsewhere"
dpkg-deb -x "$deb" "$work/root"
check_program
check_manual_page
check_desktop_entry_and_documents
check_lintian
echo "package $(basename "$deb") checked"
