#!/usr/bin/env bash
# Installs what building, running and testing Korvane needs on Debian 12.
# Quick and silent when everything is already there; otherwise it says
# what it installs, package by package.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  xvfb xdotool x11-apps x11-utils imagemagick libx11-dev
  fonts-dejavu-core
  python3 clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing with apt-get: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo)
fi
# Through env, since sudo would drop an exported variable.
as_root+=(env DEBIAN_FRONTEND=noninteractive)
echo "Updating the package lists"
"${as_root[@]}" apt-get update -qq
# One line a package as it is fetched and as it is set up, instead of apt-get's
# and dpkg's whole log; errors still reach standard error.
"${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}" |
  sed -u -n -e '/^Need to get /p' \
    -e 's/^Get:[0-9]* [^ ]* [^ ]* [^ ]* \([^ ]*\) .*/  fetching \1/p' \
    -e 's/^Setting up \([^ ]*\) .*/  setting up \1/p'
echo "Installed"
