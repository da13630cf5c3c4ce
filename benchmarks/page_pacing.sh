#!/bin/bash
# The page's start, and its film pacing beside the native film in a
# terminal, in one run:
# the page's films of 50 reversed elements (and Bubble Sort of 300) against
# their planned lengths, then the native film_pacing benchmark's terminal
# films of the same procedures. Needs the test build (scripts/build.sh test).
#   benchmarks/page_pacing.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/web.sh >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export NODE_PATH="$root/build/web-npm/node_modules"

node benchmarks/page_start.js build/web 10
echo
echo "| film in the page, reversed data | planned | wall | ratio |"
echo "|---|---:|---:|---:|"
build/test/tests/film_counts 50 1 >"$work/50.txt"
node benchmarks/page_pacing.js build/web 0 1 "$work/50.txt" "Bubble Sort" \
  "Quick Sort (rekursiv)" "Selection Sort" "Heap Sort (top down)" "Straight Radix Sort"
build/test/tests/film_counts 300 1 >"$work/300.txt"
node benchmarks/page_pacing.js build/web 2 1 "$work/300.txt" "Bubble Sort"

echo
echo "Native, the film in a terminal (film_pacing --film_device=terminal, unsorted data):"
build/test/benchmarks/film_pacing --film_device=terminal \
  --benchmark_filter='BM_Film/(Bubble Sort|Quick Sort \(rekursiv\)|Selection Sort|Heap Sort \(top down\)|Straight Radix Sort)/50/|BM_Film/Bubble Sort/300/'
