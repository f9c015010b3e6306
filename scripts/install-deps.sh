#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Idempotent: packages already present are skipped, and apt-get update runs
# only when something is missing. Every name must be a real package (not one
# that another package only provides): after installing, each one has to be
# reported installed, or the script fails, since a name that never counts as
# installed would send every later start to apt again.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config git
  clang-14 libclang-rt-14-dev lld-14
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  libqt6sql6-sqlite qt6-svg-dev
  qt6-connectivity-dev qt6-serialport-dev qt6-multimedia-dev
  qt6-webengine-dev qt6-webengine-dev-tools qt6-webchannel-dev
  qt6-5compat-dev qt6-scxml-dev qt6-httpserver-dev qt6-websockets-dev
  libqcustomplot-dev libmuparserx-dev libeigen3-dev libzint-dev libusb-1.0-0-dev
  libgl-dev libxkbcommon-dev libxcb1-dev
  libminizip-dev libsimdjson-dev openssl curl
  sqlite3
  xvfb xauth imagemagick x11-utils x11-xserver-utils libxtst6 openbox fonts-noto-cjk zbar-tools
  valgrind libjemalloc-dev python3
  at-spi2-core python3-gi gir1.2-atspi-2.0
)

find_missing() {
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
}

find_missing
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"

find_missing
if [ ${#missing[@]} -gt 0 ]; then
  echo "install-deps: not installed after apt-get: ${missing[*]} (not a package name of its own?)" >&2
  exit 1
fi
