#!/usr/bin/env bash
# build.sh CONFIG [TARGET...]: configures and builds one configuration in build/CONFIG.
#   release  optimised programs and benchmarks
#   asan     the tests, with AddressSanitizer and UndefinedBehaviorSanitizer
#   package  the optimised programs only, for the Debian package
#   fuzz     the libFuzzer targets (clang 14); by default only they and their libraries
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
config=${1:?usage: build.sh release|asan|package|fuzz [target...]}
shift
case "$config" in
  release) options=(-DCMAKE_BUILD_TYPE=Release -DVR_SANITIZE=OFF) ;;
  asan) options=(-DCMAKE_BUILD_TYPE=Debug -DVR_SANITIZE=ON -DVR_BUILD_BENCH=OFF) ;;
  package) options=(-DCMAKE_BUILD_TYPE=Release -DVR_SANITIZE=OFF -DVR_BUILD_TESTS=OFF -DVR_BUILD_BENCH=OFF) ;;
  fuzz)
    export CC=clang-14 CXX=clang++-14
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DVR_FUZZ=ON -DVR_BUILD_TESTS=OFF
             -DVR_BUILD_BENCH=OFF)
    [[ $# -gt 0 ]] || set -- fuzz_targets
    ;;
  *) echo "unknown configuration: $config" >&2; exit 2 ;;
esac
dir="$root/build/$config"
# Paths relative to the checkout, so that another clone of the project reuses the cache.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
if [[ ! -f "$dir/build.ninja" ]]; then
  cmake -S "$root" -B "$dir" -G Ninja "${options[@]}" >/dev/null
fi
cmake --build "$dir" -- "$@"
