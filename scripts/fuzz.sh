#!/usr/bin/env bash
# fuzz.sh [TARGET] [SECONDS]: builds the libFuzzer targets of tests/fuzz in build/fuzz and
# runs each (or only TARGET; "all" for every one) for SECONDS (default 30) on its seed
# corpus and dictionary. Fails on the first crash, leak, timeout or broken property; the
# input is saved in build/fuzz/findings/TARGET/. Inputs that add coverage are kept in
# build/fuzz/corpus/TARGET/ for the next run.
#   FUZZ_TIMEOUT  seconds one input may take (default 10)
#   FUZZ_ARGS     more libFuzzer options, e.g. "-max_len=65536"
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
targets=(function_file project_file data_file literal canonical_terms
         function_round_trip project_round_trip data_file_round_trip exact_cover pla_file
         realize_simulate rovelin_method velkarn_cli_args rovelin_cli_args file_writer)
# Inputs up to 64 KB where a larger file reaches code a short one cannot (a reader's
# size bounds, a long line, a write that takes more than one buffer); libFuzzer's
# default is 4 KB.
declare -A max_length=([function_file]=65536 [project_file]=65536 [data_file]=65536
                       [function_round_trip]=65536 [project_round_trip]=65536
                       [data_file_round_trip]=65536 [pla_file]=65536 [file_writer]=131072
                       [literal]=16384 [canonical_terms]=16384)
target=${1:-all}
seconds=${2:-30}
if [[ "$target" != all ]]; then
  [[ " ${targets[*]} " == *" $target "* ]] || { echo "unknown fuzz target: $target" >&2; exit 2; }
  targets=("$target")
fi

"$root/scripts/setup.sh"
"$root/scripts/build.sh" fuzz "${targets[@]/#/fuzz_}" >/dev/null

build="$root/build/fuzz"
# The targets' scratch files, in memory where possible; gone even when a target crashed.
shm=/dev/shm
[[ -d $shm && -w $shm ]] || shm=${TMPDIR:-/tmp}
VR_FUZZ_SCRATCH=$(mktemp -d "$shm/vr-fuzz.XXXXXX")
export VR_FUZZ_SCRATCH
trap 'rm -rf "$VR_FUZZ_SCRATCH"' EXIT
for name in "${targets[@]}"; do
  mkdir -p "$build/corpus/$name" "$build/findings/$name"
  echo "fuzz $name: ${seconds} s"
  # shellcheck disable=SC2086
  if ! "$build/bin/fuzz_$name" "$build/corpus/$name" "$root/tests/fuzz/corpus/$name" \
      -dict="$root/tests/fuzz/$name.dict" -max_total_time="$seconds" \
      -max_len="${max_length[$name]:-4096}" -timeout="${FUZZ_TIMEOUT:-10}" \
      -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/findings/$name/" ${FUZZ_ARGS:-} >"$build/$name.log" 2>&1; then
    tail -n 60 "$build/$name.log" >&2
    echo "fuzz $name: finding saved in $build/findings/$name/ (log: $build/$name.log)" >&2
    exit 1
  fi
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)|(INITED|DONE) +cov:' \
    "$build/$name.log" | sed "s/^/  /"
done
