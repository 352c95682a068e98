#!/usr/bin/env bash
# release_check.sh: builds the command-line programs optimised (build/release) and runs a
# fixed set of commands with them and with the sanitizer build (build/asan, built by
# test.sh); standard output and exit status must agree. The tests run on the sanitizer
# build only, and an optimiser can miscompile what a debug build gets right: a product
# writer once lost its complemented literals at -O2 alone.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" release velkarn-cli rovelin-cli >/dev/null
work=$(mktemp -d "${TMPDIR:-/tmp}/release-check.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Random functions of 4 to 10 variables, the same on every run.
RANDOM=2026
commands=()
for n in 4 5 6 7 8 9 10; do
  for _ in 1 2 3; do
    ones=() zeros=() dcs=()
    for ((v = 0; v < (1 << n); ++v)); do
      case $((RANDOM % 4)) in
        0 | 1) ones+=("$v") ;;
        2) zeros+=("$v") ;;
        *) dcs+=("$v") ;;
      esac
    done
    terms="--ones=$(IFS=,; echo "${ones[*]}") --zeros=$(IFS=,; echo "${zeros[*]}")"
    [[ ${#dcs[@]} -gt 0 ]] && terms+=" --dc=$(IFS=,; echo "${dcs[*]}")"
    commands+=("velkarn-cli minimize $terms")
    ((n <= 8)) && commands+=("velkarn-cli minimize --exact --json $terms")
    ((n <= 6)) && for s in mux mux-gates dmux tree mux-dmux; do
      commands+=("velkarn-cli realize --json --structure=$s --size=4 $terms")
    done
    ((n <= 7)) && commands+=("velkarn-cli verify --structure=mux-gates --size=8 --gates=nand $terms")
  done
done
commands+=("velkarn-cli minimize --literal=x9~x8x7~x6x5~x4x3~x2x1~x0+~x9x8~x7x6+x4~x3")
commands+=("velkarn-cli minimize --literal=x9~x8x7~x6x5~x4x3~x2x1~x0+~x9x8 --no-minimize")
commands+=("velkarn-cli compare --literal=~x3x2~x1+x3~x2x0+x1~x0")
for seed in 1 2 3 4 5; do
  "$root/build/asan/bin/rovelin-cli" random --seed "$seed" 8 12 12 >"$work/data$seed.txt"
  commands+=("rovelin-cli solve --json $work/data$seed.txt")
done

failed=0
for command in "${commands[@]}"; do
  read -r program arguments <<<"$command"
  # shellcheck disable=SC2086
  { "$root/build/asan/bin/$program" $arguments >"$work/asan.out" 2>/dev/null; echo "status $?" >>"$work/asan.out"; } || true
  # shellcheck disable=SC2086
  { "$root/build/release/bin/$program" $arguments >"$work/release.out" 2>/dev/null; echo "status $?" >>"$work/release.out"; } || true
  if ! cmp -s "$work/asan.out" "$work/release.out"; then
    echo "release and sanitizer builds differ: $command" >&2
    diff "$work/asan.out" "$work/release.out" | head -n 10 >&2
    failed=1
  fi
done
echo "release check: ${#commands[@]} commands"
exit "$failed"
