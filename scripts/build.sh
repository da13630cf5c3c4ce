#!/usr/bin/env bash
# Configures and builds one preset of CMakePresets.json (release, test,
# sanitize or package): build.sh <preset> [cmake cache options...]. A build
# folder such as build/test names its preset too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=$(basename "$1")
shift
cd "$root"
if [ ! -f "build/$preset/CMakeCache.txt" ] || [ $# -gt 0 ]; then
  cmake --preset "$preset" "$@" >/dev/null
fi
cmake --build --preset "$preset" --parallel "$(nproc)"
