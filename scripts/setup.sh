#!/usr/bin/env bash
# Installs the Debian packages tavi needs to build, run and test, when missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libncurses-dev libsdl2-dev libx11-dev libhersheyfont-dev hershey-fonts-data
  libcli11-dev libcairo2-dev fonts-dejavu-core
  clang-format tmux xvfb imagemagick x11-utils xdotool openbox python3 dialog
  dpkg-dev file lintian man-db desktop-file-utils
  emscripten chromium
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
if ! ls /var/lib/apt/lists/*_Packages >/dev/null 2>&1; then
  "${sudo[@]}" apt-get update
fi
echo "Installing: ${missing[*]}"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
