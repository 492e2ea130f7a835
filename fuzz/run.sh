#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time (FUZZ_SECONDS,
# 12 by default), side by side, on seeds the project writes: the data files of the
# program folder and what write_seeds makes. A crash ends the run with the
# input that caused it in build-sanitize/fuzz/findings/; it becomes a regression
# test of the main suite once the fault is mended.
set -euo pipefail
cd "$(dirname "$0")/.."
bash fuzz/build.sh
seconds=${FUZZ_SECONDS:-12}
# Absolute paths: a target works in a home folder of its own.
targets=build-sanitize/fuzz
work=$PWD/$targets/work
findings=$PWD/$targets/findings
rm -rf "$work"
mkdir -p "$work/seeds" "$findings"
"$targets/write_seeds" "$work/seeds"

dat=build-sanitize/bin/Dat
seed() {  # seed TARGET FILE...
  mkdir -p "$work/seeds/$1"
  cp "${@:2}" "$work/seeds/$1/"
}
seed text_index "$dat/EOVTNDX8.DAT" "$dat/FOVTNDX8.DAT"
seed text_resources "$dat/EOVTres8.DAT" "$dat/FOVTres8.DAT"
seed weather_directory "$dat/WTH910.DIR"
seed weather_data "$dat/WTH910.DAT"
seed parameter_file "$dat/PARAM8.DAT"
seed range_file "$dat/EFTRange.Dat"
seed fuel_cost "$dat/FuelLib.FLC" "$dat/FUELRATE.CST"
seed structure_library "$dat/LVSTD.SLB"
seed comment_library "$dat/LVSTDCMT.CLB"
seed meter_file data/examples/gas.txt
seed plot_data data/examples/monthly.txt
seed economics_description data/examples/economics.txt
golden=tests/golden/results_tables
seed pass_file "$golden/pass_basic.txt" "$golden/pass_upgrade.txt" "$golden/pass_view.txt"
mkdir -p "$work/seeds/results_table"
cat "$golden/header.txt" "$golden/reference_values.txt" > "$work/seeds/results_table/reference.txt"
seed results_table "$golden/reference_supplementary.txt"
mkdir -p "$work/seeds/lumiva_ini" "$work/seeds/customisation" "$work/seeds/daily_temperatures"
printf '[General]\r\nLanguage=FRN\r\n[DeskTop]\r\nMainWindowCW=400\r\n[Recent File List]\r\nFile1=/h.hdf\r\n' \
  > "$work/seeds/lumiva_ini/Lumiva.INI"
# A plain customisation file (first byte even) of its 13 lines.
printf '\n Custom\nAbout\nA propos\n\n\n\nReport\nRapport\nPrompt\nInvite\nx\ny\n2\n' \
  > "$work/seeds/customisation/plain"
# A daily temperature file of January 2019.
{
  printf '%5d%5d%5d%5d%-40s\n' 2019 1 2019 1 "Ottawa daily means"
  printf '%5d%5d%5d%5d%-40s\n' 2019 1 31 0 ""
  for day in $(seq 1 31); do printf '%7.2f' "-$day.5"; (( day % 11 == 0 )) && printf '\n'; done
  printf '\n'
} > "$work/seeds/daily_temperatures/january"

# The targets run side by side, as many at once as there are cores.
run_target() {  # run_target NAME: its log in the work folder, its status its own
  local name=$1 corpus="$work/corpus/$1"
  mkdir -p "$corpus"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    "$targets/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/$name-" -print_final_stats=1 \
      "$corpus" "$work/seeds/$name" > "$work/$name.log" 2>&1
}
names=()
pids=()
for target in "$targets"/fuzz_*; do
  while (($(jobs -rp | wc -l) >= $(nproc))); do wait -n || true; done
  names+=("${target#"$targets"/fuzz_}")
  run_target "${names[-1]}" &
  pids+=($!)
done

failed=()
for k in "${!names[@]}"; do
  name=${names[$k]}
  echo "== $name (${seconds}s)"
  if wait "${pids[$k]}"; then
    grep -E "stat::number_of_executed_units|cov:" "$work/$name.log" | tail -2
  else
    failed+=("$name")
    tail -60 "$work/$name.log"
  fi
done
if ((${#failed[@]})); then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $findings/)"
  exit 1
fi
