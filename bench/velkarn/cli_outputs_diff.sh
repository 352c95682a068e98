#!/usr/bin/env bash
# Runs the same velkarn-cli commands with two builds and compares what each writes: standard
# output, standard error, exit status and the files written (netlists, projects, pictures).
# The commands realize every structure and size on the minimization suite and on seeded random
# functions, and compare, verify, simulate, minimize (ordinary, exact, --json) and write netlists.
# usage: cli_outputs_diff.sh OLD_CLI NEW_CLI [WORK_FOLDER]
# Prints each command whose outputs differ and ends with status 1 when any does.
set -euo pipefail
old=$(realpath "$1")
new=$(realpath "$2")
work=${3:-$(mktemp -d)}
suite=$(cd "$(dirname "$0")/../data/minimize" && pwd)
mkdir -p "$work"
commands="$work/commands"

terms() { grep -v '^#' "$1" | sed -n "$2p" | tr -s ' ' ',' | sed 's/^,//; s/,$//'; }

# One argument list per line, fields separated by tabs.
designs=()
for size in 2 4 8 16; do
  designs+=("--structure	mux	--size	$size" "--structure	tree	--size	$size"
    "--structure	dmux	--size	$size")
  for gates in nand nor and-or-not; do
    designs+=("--structure	mux-gates	--size	$size	--gates	$gates")
  done
  for dmux in 2 4 8 16; do
    designs+=("--structure	mux-dmux	--size	$size	--dmux-size	$dmux")
  done
done

{
  for file in "$suite"/*.fn; do
    fn="--ones	$(terms "$file" 1)	--zeros	$(terms "$file" 2)	--dc	$(terms "$file" 3)"
    printf 'minimize\t%s\n' "$fn"
    printf 'compare\t%s\t--json\n' "$fn"
    printf 'compare\t%s\t--cheapest\tpackages\n' "$fn"
    for design in "${designs[@]}"; do
      printf 'realize\t%s\t%s\t--json\n' "$fn" "$design"
    done
    case "$file" in *_n0[1-7]*)
      printf 'minimize\t%s\t--exact\t--json\n' "$fn"
      for design in "${designs[@]}"; do
        printf 'realize\t%s\t%s\n' "$fn" "$design"
        printf 'verify\t%s\t%s\n' "$fn" "$design"
        printf 'simulate\t%s\t%s\t--inputs\t5\t--json\n' "$fn" "$design"
      done
      ;;
    esac
  done
  # Seeded random functions of 1 to 8 variables, given as Ones and Don't cares and as text.
  RANDOM=24
  for n in 1 2 3 4 5 6 7 8 1 2 3 4 5 6 7 8 3 4 5 6; do
    ones=() dc=()
    for ((t = 0; t < (1 << n); ++t)); do
      r=$((RANDOM % 5))
      ((r < 2)) && ones+=("$t")
      ((r == 2)) && dc+=("$t")
    done
    fn="--ones	$(IFS=,; echo "${ones[*]}")	--dc	$(IFS=,; echo "${dc[*]}")"
    printf 'minimize\t%s\n' "$fn"
    printf 'compare\t%s\n' "$fn"
    for design in "${designs[@]}"; do
      printf 'realize\t%s\t%s\t--json\n' "$fn" "$design"
      printf 'realize\t%s\t%s\n' "$fn" "$design"
    done
  done
  # Texts taken as they are: constants, single literals, faults.
  for text in 0 1 x0 '~x0' x3x1+~x3x0 'x2x1~x0+~x2x0+x1x0' 'x0+~x0' 'x9x8x7x6x5x4x3x2x1x0' \
    'x1x1' 'x3+' '+x2' 'x2~' 'x4x2+x4~x2+x1' 'x9~x7x3~x0+x4~x7' 'x0x1+x2x3+x4x5+x6x7+x8x9'; do
    for design in "${designs[@]}"; do
      printf 'realize\t--function\t%s\t%s\t--json\n' "$text" "$design"
      printf 'verify\t--function\t%s\t%s\n' "$text" "$design"
    done
    printf 'compare\t--function\t%s\n' "$text"
  done
  # Files: netlists, a project and pictures, for a few functions and every structure.
  for fn in "--function	x2x1~x0+~x2x0+x1x0" "--literal	x4~x3x1+~x4x2+x3x0~x1" \
    "--ones	1,3,5,7,9,11,12,13,14,15	--dc	2,8"; do
    for design in "${designs[@]}"; do
      for output in circuit.v circuit.blif project.vkp diagram.svg page.bmp; do
        extra="--netlist	@$output"
        case "$output" in
          *.vkp) extra="--save	@$output" ;;
          *.svg) extra="--export	@$output" ;;
          *.bmp) extra="--export	@$output	--page" ;;
        esac
        printf 'realize\t%s\t%s\t%s\n' "$fn" "$design" "$extra"
      done
    done
  done
} >"$commands"

# Runs line $1 of the commands with program $2 in folder $3; @name stands for a file there.
run() {
  local line=$1 program=$2 folder=$3
  local -a args
  IFS=$'\t' read -r -a args <<<"$(sed -n "${line}p" "$commands")"
  rm -rf "$folder" && mkdir -p "$folder"
  args=("${args[@]/#@/$folder/}")
  local status=0
  "$program" "${args[@]}" >"$folder/.stdout" 2>"$folder/.stderr" || status=$?
  echo "$status" >"$folder/.status"
}
export -f run
export commands

total=$(wc -l <"$commands")
seq "$total" | xargs -P 2 -I{} bash -c '
  # Both run in the same folder, so that messages naming a file name the same one.
  run {} "$0" "$1/run/{}" && mkdir -p "$1/old" && rm -rf "$1/old/{}" && mv "$1/run/{}" "$1/old/{}"
  run {} "$2" "$1/run/{}"
  if ! diff -r -q "$1/old/{}" "$1/run/{}" >/dev/null; then
    echo "differs: $(sed -n "{}p" "$commands" | tr "\t" " ")"
  fi
  rm -rf "$1/old/{}" "$1/run/{}"' "$old" "$work" "$new" | tee "$work/differences"
if [[ -s "$work/differences" ]]; then
  echo "$(wc -l <"$work/differences") of $total commands differ" >&2
  exit 1
fi
echo "all $total commands give the same outputs"
