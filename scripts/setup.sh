#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running need, when any is
# missing. Fast when everything is there.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config clang-format git
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
  libjpeg62-turbo-dev nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev clang-14 clang libclang-rt-14-dev
  fonts-liberation xvfb xauth emf2svg
  # The display tests: Qt's xcb platform and the X libraries it loads, a system font
  # for fontconfig, Qt's own Polish texts for rovelin's dialogs, and xwininfo for the titles the
  # X server holds.
  libxkbcommon-x11-0 libxcb-icccm4 libxcb-image0 libxcb-keysyms1 libxcb-render-util0
  libxcb-xkb1 libxcb-randr0 libxcb-shape0 libxcb-xfixes0 fonts-dejavu-core
  qt6-translations-l10n x11-utils
  # The programs' own translations: lupdate, lrelease and their CMake functions.
  qt6-l10n-tools qt6-tools-dev
  librsvg2-bin dpkg-dev file desktop-file-utils appstream shared-mime-info groff-base
  # The interchange tests: the netlists and PLA files read by the tools themselves.
  iverilog yosys berkeley-abc
  # The project export as PDF: its pages read back as text and pictures.
  poppler-utils
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
