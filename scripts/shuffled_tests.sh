#!/usr/bin/env bash
# Runs every unit test program of a build folder once, in shuffled order, so
# that a test that depends on what another left behind fails. The seed is
# printed; TAVI_TEST_SEED=<seed> repeats an order.
set -euo pipefail
build=$1
seed=${TAVI_TEST_SEED:-$(( $(date +%s) % 100000 + 1 ))}
echo "Unit tests in shuffled order, seed $seed (repeat with TAVI_TEST_SEED=$seed)"
status=0
for program in "$build"/tests/test_*; do
  [ -x "$program" ] || continue
  if ! "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 >"$build/shuffled.log" 2>&1; then
    echo "FAILED: $(basename "$program") with --gtest_shuffle --gtest_random_seed=$seed"
    tail -n 40 "$build/shuffled.log"
    status=1
  fi
done
exit $status
