#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Quiet when all are present.
set -euo pipefail
packages=(
  g++ cmake make ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libjpeg-dev libpng-dev libsdl2-mixer-dev libvorbis-dev
  libgl-dev libgl1-mesa-dri libegl-mesa0 libegl-dev
  libtinyxml-dev libloki-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libfreetype-dev fonts-dejavu-core
  vorbis-tools xvfb xauth xdotool
  clang libclang-rt-dev lld clang-format
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
