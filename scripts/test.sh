#!/usr/bin/env bash
# test.sh: sets up, builds every test with the sanitizers and runs them all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" asan
export QT_QPA_PLATFORM=offscreen
cd "$root/build/asan"
ctest --output-on-failure -j2 "$@"
