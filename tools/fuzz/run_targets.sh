#!/usr/bin/env bash
# Runs each coverage-guided fuzz target for SECONDS, all at once, from the good inputs. Fails when one of them breaks
# a reader; what broke it is left in FOLDER/READER/.
# Usage: tools/fuzz/run_targets.sh SECONDS [FOLDER] [READER...]   (build the fuzz preset first)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=$1
folder=${2:-build/fuzz/runs}
shift $(($# < 2 ? $# : 2))
readers=("$@")
((${#readers[@]})) || readers=(levels packages versions replies saves)
bin=build/fuzz/bin
# An input that takes this long is a hang.
longest_input=30

pids=()
for reader in "${readers[@]}"; do
  place=$folder/$reader
  rm -rf "$place"
  mkdir -p "$place/corpus"
  "$bin/fuzz" --reader "$reader" --corpus "$place/seeds"
  "$bin/fuzz_$reader" "$place/corpus" "$place/seeds" -max_total_time="$seconds" -timeout="$longest_input" \
    -print_final_stats=1 -artifact_prefix="$place/" >"$place/log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!readers[@]}"; do
  reader=${readers[$i]}
  if wait "${pids[$i]}"; then
    echo "$reader: $(grep -oE 'cov: [0-9]+' "$folder/$reader/log" | tail -1) after $(grep -oE '^stat::number_of_executed_units: [0-9]+' "$folder/$reader/log" | grep -oE '[0-9]+$') inputs"
  else
    status=1
    echo "$reader: broken, see $folder/$reader/"
    grep -E '^(==[0-9]+==|SUMMARY|[a-z]+ \(from sample)' "$folder/$reader/log" | head -20 || true
  fi
done
exit $status
