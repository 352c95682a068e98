#!/usr/bin/env bash
# run.sh [velkarn|rovelin|velkarn-cli|rovelin-cli] [ARGS...]: sets up, builds and starts a program.
# The build's progress shows on standard error when something needs building; a program that
# is up to date starts at once and quietly.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-velkarn}
shift || true
"$root/scripts/setup.sh"
dir="$root/build/release"
first=""
[[ -f "$dir/build.ninja" ]] || first="; the first build takes several minutes"
if [[ -n "$first" ]] || ! ninja -C "$dir" -n "$program" 2>/dev/null | grep -q "no work to do"; then
  echo "Building $program in build/release$first" >&2
  "$root/scripts/build.sh" release "$program" >&2
fi
exec "$dir/bin/$program" "$@"
