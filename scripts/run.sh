#!/usr/bin/env bash
# Installs what is missing, builds tavi in Release and starts it, with a line
# for each stage and the compiler's progress meanwhile (on a terminal in one
# line rewritten in place); warnings and errors show in full. Its own output
# goes to stderr, so that stdout is the program's alone (./scripts/run.sh
# --report >table.txt).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

stage() { printf '==> %s\n' "$*" >&2; }

# show_progress: copies the build's output to stderr; on a terminal each
# progress line ("[ 42%] Building CXX object ...") replaces the one before.
show_progress() {
  if [ ! -t 2 ]; then
    cat >&2
    return
  fi
  local width line open=0
  width=$(tput cols 2>/dev/null || echo 80)
  while IFS= read -r line; do
    if [[ $line == \[* ]]; then
      printf '\r\033[K%s' "${line:0:width-1}" >&2
      open=1
    else
      [ "$open" = 0 ] || printf '\n' >&2
      open=0
      printf '%s\n' "$line" >&2
    fi
  done
  [ "$open" = 0 ] || printf '\n' >&2
}

stage "Checking the Debian packages tavi needs (scripts/setup.sh)"
"$root/scripts/setup.sh" >&2
if [ ! -f "$root/build/release/CMakeCache.txt" ]; then
  stage "Configuring the Release build in build/release"
fi
stage "Building tavi with $(nproc) jobs at once"
started=$SECONDS
if ! "$root/scripts/build.sh" release 2>&1 | show_progress; then
  stage "The build failed: see the messages above"
  exit 1
fi
stage "Built in $((SECONDS - started)) s; starting build/release/tavi"
exec "$root/build/release/tavi" "$@"
