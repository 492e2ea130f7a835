#!/usr/bin/env bash
# Runs each test program of the build whole, as one process: once in order
# and once shuffled with a fixed seed (OVT_TEST_SEED, printed, to repeat or
# vary it). CTest runs every test in a process of its own, which hides the
# state one test leaves for the next; a library user calls the routines one
# after another in one process, and so do these runs.
set -euo pipefail
cd "$(dirname "$0")/.."
seed=${OVT_TEST_SEED:-4242}
programs=(core_tests export_tests host_tests ui_tests app_tests lumiva_tests tabulo_db_tests tabulo_tests)
logs=build/whole-program-runs
rm -rf "$logs"
mkdir -p "$logs"
echo "Test programs whole, in order and shuffled with seed $seed (OVT_TEST_SEED=$seed repeats the order)"

runs=()
pids=()
for program in "${programs[@]}"; do
  for order in in-order shuffled; do
    options=(--gtest_brief=1)
    [[ $order == shuffled ]] && options+=(--gtest_shuffle --gtest_random_seed="$seed")
    QT_QPA_PLATFORM=offscreen "build/bin/$program" "${options[@]}" > "$logs/$program-$order.log" 2>&1 &
    runs+=("$program-$order")
    pids+=($!)
  done
done

failed=()
for k in "${!runs[@]}"; do
  if wait "${pids[$k]}"; then
    echo "${runs[$k]}: $(grep -E '^\[  PASSED  \]' "$logs/${runs[$k]}.log" || echo passed)"
  else
    failed+=("${runs[$k]}")
    echo "${runs[$k]}: FAILED"
    tail -n 80 "$logs/${runs[$k]}.log"
  fi
done
if ((${#failed[@]})); then
  echo "test programs that failed whole: ${failed[*]} (logs in $logs; seed $seed)"
  exit 1
fi
