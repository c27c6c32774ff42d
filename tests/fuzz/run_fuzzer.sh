#!/usr/bin/env bash
# Runs one fuzz target from its seed corpus for a fixed number of inputs with a fixed random seed,
# so that the same sources give the same run; fails, naming the reproducing input, when the target
# crashes, leaks, runs out of memory or hangs on an input.
#   run_fuzzer.sh FUZZER SEED_FOLDER WORK_FOLDER RUNS SEED [DICTIONARY]
set -uo pipefail
fuzzer=$1 seeds=$2 work=$3 runs=$4 seed=$5 dictionary=${6:-}
options=()
[ -n "$dictionary" ] && options+=("-dict=$dictionary")
rm -rf "$work"
mkdir -p "$work/corpus" "$work/artifacts"
# The fuzzer learns from the values its targets compare, addresses among them: with addresses
# laid out afresh at every start the same seed makes other inputs, so the run keeps them fixed.
fixed=()
setarch "$(uname -m)" -R true 2>/dev/null && fixed=(setarch "$(uname -m)" -R)
# New inputs go to the first folder (scratch, emptied above), never into the committed seeds; the
# folders are read once (-reload=0), so nothing but the seed and the inputs steers the run.
"${fixed[@]}" "$fuzzer" "${options[@]}" -seed="$seed" -runs="$runs" -reload=0 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/corpus" "$seeds" > "$work/log.txt" 2>&1
status=$?
tail -n 12 "$work/log.txt"
reproducers=$(find "$work/artifacts" -type f)
if [ $status -ne 0 ] || [ -n "$reproducers" ]; then
  echo "FUZZ FAILURE in $(basename "$fuzzer") (exit $status); full log: $work/log.txt"
  for file in $reproducers; do
    echo "reproducer: $file"
    echo "  replay with: $fuzzer $file"
  done
  exit 1
fi
echo "$(basename "$fuzzer"): no crash in ${runs} inputs (seed ${seed})"
