#!/usr/bin/env bash
# Runs each test program of a build whole, as one process: once in order
# and once shuffled with a fixed seed (OVT_TEST_SEED, printed, to repeat or
# vary it). CTest runs every test in a process of its own, which hides the
# state one test leaves for the next; a library user calls the routines one
# after another in one process, and so do these runs.
#
# OVT_TEST_BUILD names the build folder (build), OVT_TEST_ORDERS the runs
# ("in-order shuffled"), OVT_TEST_SHARDS splits each run into that many
# processes run side by side (1): a sanitized build, slow to start per test,
# runs its programs this way in place of a process per test.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${OVT_TEST_BUILD:-build}
seed=${OVT_TEST_SEED:-4242}
read -r -a orders <<< "${OVT_TEST_ORDERS:-in-order shuffled}"
shards=${OVT_TEST_SHARDS:-1}
programs=(core_tests export_tests host_tests ui_tests app_tests lumiva_tests tabulo_db_tests tabulo_tests
          structure_library_tests fuel_cost_library_tests comment_library_tests)
logs=$build/whole-program-runs
rm -rf "$logs"
mkdir -p "$logs"
echo "Test programs of $build whole (${orders[*]}, $shards shard(s) each), seed $seed" \
     "(OVT_TEST_SEED=$seed repeats the order)"

runs=()
pids=()
for program in "${programs[@]}"; do
  for order in "${orders[@]}"; do
    options=(--gtest_brief=1)
    [[ $order == shuffled ]] && options+=(--gtest_shuffle --gtest_random_seed="$seed")
    for ((shard = 0; shard < shards; shard++)); do
      run=$program-$order-$shard
      GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$shard QT_QPA_PLATFORM=offscreen \
        "$build/bin/$program" "${options[@]}" > "$logs/$run.log" 2>&1 &
      runs+=("$run")
      pids+=($!)
    done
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
