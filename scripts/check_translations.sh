#!/usr/bin/env bash
# check_translations.sh LUPDATE TS_FILE [LUPDATE_OPTION...] -- SOURCE...
# Updates a copy of the translation file from the sources, as `update_translations` would,
# and fails when the copy holds a text without its translation (a new or changed text) or a
# translation whose text has left the sources. The file itself is left as it is.
set -euo pipefail
lupdate=$1
ts=$2
shift 2
options=()
while [[ $# -gt 0 && $1 != -- ]]; do
  options+=("$1")
  shift
done
shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy="$work/$(basename "$ts")"
cp "$ts" "$copy"
"$lupdate" -silent "${options[@]}" "$@" -ts "$copy" >"$work/lupdate.log" 2>&1 || {
  cat "$work/lupdate.log" >&2
  exit 1
}
status=0
report() {
  local what=$1 pattern=$2
  local found
  found=$(awk -v pattern="$pattern" '
    /<context>/ { context = "" }
    /<name>/ { if (context == "") { context = $0; gsub(/ *<\/?name>/, "", context) } }
    /<source>/ { source = $0; gsub(/^ *<source>|<\/source>$/, "", source) }
    $0 ~ pattern { print "  " context ": " source }' "$copy")
  if [[ -n $found ]]; then
    echo "$(basename "$ts"): $what (update it with the update_translations target):"
    echo "$found"
    status=1
  fi
}
report "texts without a translation" 'type="unfinished"'
report "translations whose text is gone from the sources" 'type="(vanished|obsolete)"'
report "empty translations" '<translation></translation>|<numerusform></numerusform>'
exit $status
