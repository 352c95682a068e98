#!/usr/bin/env bash
# run.sh [velkarn|rovelin|velkarn-cli|rovelin-cli] [ARGS...]: sets up, builds and starts a program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-velkarn}
shift || true
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release "$program" >/dev/null
exec "$root/build/release/bin/$program" "$@"
