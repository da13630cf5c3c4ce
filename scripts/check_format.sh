#!/usr/bin/env bash
# Fails when a source file of ours is not formatted with the project's .clang-format.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
git ls-files -- '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
