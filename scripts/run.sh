#!/usr/bin/env bash
# Installs what is missing, builds tavi in Release and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release >/dev/null
exec "$root/build/release/tavi" "$@"
