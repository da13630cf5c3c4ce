#!/usr/bin/env bash
# Installs what is missing and builds the Debian package from the preset
# "package" (Release, no tests, no benchmarks):
# build/package/tavi_<version>_<architecture>.deb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" package >/dev/null
cd "$root"
rm -f build/package/tavi_*.deb
cpack --preset package >/dev/null
ls build/package/tavi_*.deb
