#!/usr/bin/env bash
# Installs what is missing, then checks the formatting and builds and runs
# every test: the Release build with the end-to-end tests, its unit tests once
# more in shuffled order, and a build under AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero when any check fails.
set -euo pipefail
# Tests of signals need every signal at its default action, also where this
# script was started with some ignored (in the background of a script, or
# under nohup): start again so, once.
if [ -z "${TAVI_DEFAULT_SIGNALS:-}" ]; then
    TAVI_DEFAULT_SIGNALS=1 exec env --default-signal "$0" "$@"
fi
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
