#!/usr/bin/env bash
# Runs the whole test command (scripts/test.sh) while one busy loop per core
# keeps every core loaded, and repeats it until it has passed COUNT times in a
# row (default 5), giving up after MAX runs (default four times COUNT).
# Prints each run's result and its failing tests; every run's output is kept
# in build/busy/run-N.log. The busy loops and a test command still running end
# with the script, however it ends.
#
#   scripts/busy_test.sh [COUNT] [MAX]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
wanted=${1:-5}
most=${2:-$((4 * wanted))}
logs="$root/build/busy"
mkdir -p "$logs"

loops=()
tests=""
stop_all() {
  [ -n "$tests" ] && kill -TERM -- "-$tests" 2>/dev/null
  [ ${#loops[@]} -gt 0 ] && kill "${loops[@]}" 2>/dev/null
  wait 2>/dev/null
  loops=()
  tests=""
}
trap stop_all EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

# One loop per core at normal priority. Each loop also watches this script and
# ends within a fraction of a second after it, even after a SIGKILL.
owner=$$
for _ in $(seq "$(nproc)"); do
  bash -c 'while kill -0 "$1" 2>/dev/null; do for ((i = 0; i < 20000; i++)); do :; done; done' \
    busy-loop "$owner" &
  loops+=($!)
done
echo "Busy loops on $(nproc) cores"

# failing_tests LOG: prints the failures a run of the test command reported.
failing_tests() {
  sed -n '/The following tests FAILED:/,/^Errors while running CTest/p' "$1" |
    grep -E '^\s+[0-9]+ - ' || true
  grep -E '^FAILED: test_|: error: ' "$1" | head -n 20 || true
}

# run_tests LOG: the test command in a process group of its own (so that all of
# it can be ended), with every signal at its default action even where this
# script was started with some ignored (nohup): tests of signals need them.
run_tests() {
  setsid -w env --default-signal "$root/scripts/test.sh" >"$1" 2>&1 </dev/null &
  tests=$!
  local status=0
  wait "$tests" || status=$?
  tests=""
  return "$status"
}

passed=0
run=0
while [ "$passed" -lt "$wanted" ] && [ "$run" -lt "$most" ]; do
  run=$((run + 1))
  log="$logs/run-$run.log"
  started=$SECONDS
  if run_tests "$log"; then
    passed=$((passed + 1))
    echo "Run $run: passed in $((SECONDS - started)) s ($passed in a row)"
  else
    passed=0
    echo "Run $run: FAILED in $((SECONDS - started)) s, log $log"
    failing_tests "$log" | sed 's/^/    /'
  fi
done

if [ "$passed" -ge "$wanted" ]; then
  echo "Passed $wanted times in a row under load ($run runs)."
else
  echo "Did not pass $wanted times in a row in $run runs."
  exit 1
fi
