#!/usr/bin/env bash
# test.sh: sets up, builds every test with the sanitizers and runs them all, then runs
# the command-line programs optimised against the sanitizer build (release_check.sh) and
# every test again optimised (a fault that shows only at -O2, such as a run that ends
# sooner than a test expects, fails there), then every fuzz target for FUZZ_SECONDS
# (default 20) each; a finding fails the run.
# FUZZ_SECONDS=0 leaves the fuzzing out.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" asan
export QT_QPA_PLATFORM=offscreen
(cd "$root/build/asan" && ctest --output-on-failure -j2 "$@")
"$root/scripts/release_check.sh"
"$root/scripts/build.sh" release
(cd "$root/build/release" && ctest --output-on-failure -j2 "$@")
seconds=${FUZZ_SECONDS:-20}
if [[ "$seconds" != 0 ]]; then
  "$root/scripts/fuzz.sh" all "$seconds"
fi
