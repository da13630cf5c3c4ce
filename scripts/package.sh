#!/usr/bin/env bash
# Installs what is missing and builds the Debian packages from the preset
# "package" (Release, no tests, no benchmarks) and lists them, a line each:
# build/package/tavi_<version>_<architecture>.deb (the text program) and
# build/package/tavi-graphics_<version>_<architecture>.deb (its window, sound
# and pictures).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" package >/dev/null
cd "$root"
rm -f build/package/tavi_*.deb build/package/tavi-graphics_*.deb
cpack --preset package >/dev/null
ls build/package/tavi_*.deb build/package/tavi-graphics_*.deb
