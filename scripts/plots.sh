#!/usr/bin/env bash
# Regenerates the picture of the measurement series that the README shows,
# docs/report-unsortiert.png: the series of the degree "unsortiert" (all
# fourteen algorithms at all seven element counts) with a fixed seed, measured
# by the Release build on this machine. The counts are the same everywhere;
# the times are this machine's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release >/dev/null
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$root/build/release/tavi" --report --seed 2024 --degrees unsortiert --plots "$folder" \
  --output "$folder/messreihe.txt"
mkdir -p "$root/docs"
cp "$folder/unsortiert.png" "$root/docs/report-unsortiert.png"
echo "docs/report-unsortiert.png written"
