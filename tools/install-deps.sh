#!/usr/bin/env bash
# Installs what Zarvel needs on Debian 12: with no argument what the game
# needs to be built and played, with --tests also what its tests need.
# Quick when all of it is already there: apt-get only runs for what is missing.
set -euo pipefail

# To build and play the game.
GAME_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libqt6multimedia6 qt6-translations-l10n
  libgl-dev libxcb1-dev
  libfluidsynth-dev timgm6mb-soundfont
  fonts-liberation
)

# To build and run the tests: the test frameworks, the fuzzer's compiler and
# the X server with the window managers the window tests run under.
TEST_PACKAGES=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
  xvfb xauth
  openbox xfwm4 xfconf icewm metacity marco mate-settings-daemon-common
  dbus-daemon xdotool wmctrl x11-utils x11-xkb-utils xkb-data
)

case "${1:-}" in
  "") wanted=("${GAME_PACKAGES[@]}") ;;
  --tests) wanted=("${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
