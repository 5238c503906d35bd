#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the game and its tests need and
# this machine lacks. Run as root or with sudo rights.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev libx11-dev
  fonts-liberation2 fonts-dejavu-core
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-apps
  # The error box is drawn with the X server's core fonts; without them it cannot open.
  xfonts-base
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
