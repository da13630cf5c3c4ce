#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: the Release build
# with the end-to-end tests, and a build under AddressSanitizer and
# UndefinedBehaviorSanitizer. Exits non-zero when any test fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

"$root/scripts/build.sh" "$root/build/test"
(cd "$root/build/test" && ctest --output-on-failure --parallel "$jobs")

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
"$root/scripts/build.sh" "$root/build/sanitize" -DTAVI_SANITIZE=ON -DTAVI_BENCHMARKS=OFF
(cd "$root/build/sanitize" && ctest --output-on-failure --parallel "$jobs")
