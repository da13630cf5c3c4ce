#!/usr/bin/env bash
# Installs what is missing, then checks the formatting and builds and runs
# every test: the Release build with the end-to-end tests, its unit tests once
# more in shuffled order, and a build under AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero when any check fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cd "$root"
jobs=$(nproc)

scripts/check_format.sh

scripts/build.sh test
ctest --preset test --parallel "$jobs"
scripts/shuffled_tests.sh build/test

scripts/build.sh sanitize
ctest --preset sanitize --parallel "$jobs"
