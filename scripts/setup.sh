#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the game and its tests need and
# this machine lacks (with --game: what the game alone needs). Run as root or
# with sudo rights.
set -euo pipefail

# What the game needs to build and run, then what its tests and CI add.
# With --game: only the first list, so that the first start is quick.
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libfreetype-dev libfontconfig-dev libx11-dev
  fonts-liberation2 fonts-dejavu-core
  # The error box is drawn with the X server's core fonts; without them it cannot open.
  xfonts-base
)
if [ "${1:-}" != "--game" ]; then
  packages+=(
    libgtest-dev libbenchmark-dev
    xvfb xdotool x11-apps
    # CI builds the tree with clang as well as g++.
    clang
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)

# Another package manager run (an unattended upgrade, a second terminal) may
# hold apt's locks: wait for it, up to lock_wait seconds, and say so.
lock_wait=600
apt_lock=(-o "DPkg::Lock::Timeout=$lock_wait")

# apt-get update does not wait for the lock of the package lists itself
# (apt 2.6): try again each second while that lock is what stops it.
update_lists() {
  local waited=0 err
  while ! err=$("${as_root[@]}" apt-get "${apt_lock[@]}" update -qq 2>&1 >/dev/null); do
    if ! grep -q "Could not get lock" <<<"$err" || [ "$waited" -ge "$lock_wait" ]; then
      echo "$err" >&2
      return 1
    fi
    if [ "$waited" -eq 0 ]; then
      echo "Waiting for another package manager: $(grep -m 1 "Could not get lock" <<<"$err" | sed 's/^E: //')"
    fi
    sleep 1
    waited=$((waited + 1))
  done
  [ -z "$err" ] || echo "$err" >&2
}

echo "Installing: ${missing[*]}"
update_lists
# -q, not -qq: apt then says which lock it waits for, and whose it is.
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get "${apt_lock[@]}" install -y -q --no-install-recommends \
  "${missing[@]}"
