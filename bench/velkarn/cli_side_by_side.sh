#!/bin/sh
# Whole-process time of `velkarn-cli minimize` on the 9- and 10-variable cases of
# the minimization suite: the mean of RUNS runs, in milliseconds, per case.
# usage: cli_side_by_side.sh path/to/velkarn-cli [suite folder] [runs]
set -eu
cli=$1
suite=${2:-$(dirname "$0")/../data/minimize}
runs=${3:-20}

for file in "$suite"/*_n09*.fn "$suite"/*_n10*.fn; do
  lines=$(grep -v '^#' "$file")
  ones=$(printf '%s\n' "$lines" | sed -n 1p | tr -s ' ' ',' | sed 's/^,//; s/,$//')
  zeros=$(printf '%s\n' "$lines" | sed -n 2p | tr -s ' ' ',' | sed 's/^,//; s/,$//')
  dc=$(printf '%s\n' "$lines" | sed -n 3p | tr -s ' ' ',' | sed 's/^,//; s/,$//')
  start=$(date +%s%N)
  i=0
  while [ "$i" -lt "$runs" ]; do
    "$cli" minimize --ones "$ones" --zeros "$zeros" --dc "$dc" >/dev/null 2>&1
    i=$((i + 1))
  done
  end=$(date +%s%N)
  printf '%-20s %6.2f ms\n' "$(basename "$file" .fn)" "$(echo "($end - $start) / $runs / 1000000" | bc -l)"
done
