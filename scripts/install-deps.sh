#!/usr/bin/env bash
# Installs the Debian packages Brenmoor needs to build, test and play, and
# only those that are missing. Safe to run again: it does nothing when all
# are present. Runs apt-get through sudo when not root.
#
#   scripts/install-deps.sh          everything: building, playing, testing
#   scripts/install-deps.sh --play   only what ./play.sh needs: the game and
#                                    the data kit built with g++
set -euo pipefail

# The one list of packages, by purpose.
PLAY_PACKAGES=(
  # build
  cmake ninja-build pkg-config g++
  # the game
  libsdl1.2-dev libsdl-mixer1.2-dev
  # instrument patches for MIDI music (the mixer's built-in synthesiser
  # reads /etc/timidity/freepats.cfg)
  freepats
  # the data kit (map pictures and contact sheets; Ogg Vorbis music)
  libpng-dev libvorbis-dev
)
TEST_PACKAGES=(
  # the sanitizer and fuzzing builds (clang's runtime libraries)
  clang libclang-rt-dev
  # tests (Xvfb: a private X server for the tests that look at a real window,
  # xdotool to press its keys; the validators of the installed desktop entry
  # and AppStream metainfo, groff to check the manual pages; python3 runs the
  # include-graph check)
  libgtest-dev xvfb libx11-dev xdotool desktop-file-utils appstream groff-base python3
)

PACKAGES=("${PLAY_PACKAGES[@]}")
case "${1:-}" in
  --play) ;;
  "") PACKAGES+=("${TEST_PACKAGES[@]}") ;;
  *) echo "usage: $0 [--play]" >&2; exit 2 ;;
esac

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    SUDO=(sudo)
  else
    echo "error: need root or sudo to install: ${missing[*]}" >&2
    exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq </dev/null
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null
