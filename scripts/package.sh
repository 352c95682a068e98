#!/usr/bin/env bash
# package.sh: sets up, builds the programs in build/package and makes the Debian package
# build/package/velkarn-rovelin_VERSION_ARCH.deb (its library dependencies computed).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" package
cd "$root/build/package"
cpack -G DEB
