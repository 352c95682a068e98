#!/usr/bin/env bash
# test_package.sh BUILD_DIR VERSION: builds the Debian package from a built tree, unpacks it
# into a temporary root and checks what a desktop would find there: the files, the menu
# entries and metainfo (by their validators), the file types, the manual pages, and every
# program starting from the unpacked tree.
set -euo pipefail
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"
usr="$work/root/usr"

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dependency in libqt6widgets6 libc6 qt6-qpa-plugins; do
  [[ "$depends" == *"$dependency"* ]] || fail "the package does not depend on $dependency"
done

programs=(velkarn velkarn-cli velkarn-render rovelin rovelin-cli)
ids=(org.velkarn.Velkarn org.velkarn.Rovelin)
expected=(
  share/applications/org.velkarn.Velkarn.desktop share/applications/org.velkarn.Rovelin.desktop
  share/metainfo/org.velkarn.Velkarn.metainfo.xml share/metainfo/org.velkarn.Rovelin.metainfo.xml
  share/mime/packages/velkarn.xml
  share/man/man1/velkarn-cli.1 share/man/man1/rovelin-cli.1
)
for program in "${programs[@]}"; do expected+=("bin/$program"); done
for icon in "${ids[@]}"; do
  expected+=("share/icons/hicolor/scalable/apps/$icon.svg")
  for size in 16 22 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$icon.png")
  done
done
for file in "${expected[@]}"; do
  [[ -f "$usr/$file" ]] || fail "missing /usr/$file"
done
unexpected=$(cd "$usr" && find . -type f | sed 's|^\./||' | sort |
  comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[[ -z "$unexpected" ]] || fail "unexpected files: $unexpected"
[[ "$(file -b "$usr/share/icons/hicolor/48x48/apps/org.velkarn.Velkarn.png")" == *"48 x 48"* ]] ||
  fail "the 48x48 icon has another size"

desktop-file-validate "$usr"/share/applications/*.desktop
# Without overrides: every warning fails.
for metainfo in "$usr"/share/metainfo/*.xml; do
  appstreamcli validate --no-net "$metainfo"
done
# The menu entries name the icons by the same ids and start the short commands.
for entry in "velkarn:org.velkarn.Velkarn" "rovelin:org.velkarn.Rovelin"; do
  desktop="$usr/share/applications/${entry#*:}.desktop"
  grep -qx "Icon=${entry#*:}" "$desktop" || fail "$desktop names another icon"
  grep -q "^Exec=${entry%%:*} " "$desktop" || fail "$desktop starts another command"
done

# The shared MIME database built from the package's file types knows velkarn's files.
update-mime-database "$usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database"
for type in "vkf:application/x-velkarn-function" "vkp:application/x-velkarn-project"; do
  grep -q "${type#*:}:\*\.${type%%:*}\$" "$usr/share/mime/globs2" || fail "no glob for ${type}"
done
grep -q "MimeType=application/x-velkarn-function;application/x-velkarn-project;" \
  "$usr/share/applications/org.velkarn.Velkarn.desktop" || fail "the menu entry lacks velkarn's file types"

for page in "$usr"/share/man/man1/*.1; do
  warnings=$(LC_ALL=C.UTF-8 groff -man -ww -z "$page" 2>&1)
  [[ -z "$warnings" ]] || fail "$page: $warnings"
done

for program in "${programs[@]}"; do
  output=$(QT_QPA_PLATFORM=offscreen "$usr/bin/$program" --version)
  [[ "$output" == "$program $version" ]] || fail "$program --version printed \"$output\""
done
echo "package $(basename "$deb") checked"
