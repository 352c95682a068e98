#!/usr/bin/env bash
# Lists the C++ sources that differ from the project's .clang-format; fails when any does.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
while IFS= read -r file; do
  if ! clang-format --dry-run --Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file"
    status=1
  fi
done < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find platform velkarn rovelin tests bench -name '*.cpp' -o -name '*.h')
exit $status
