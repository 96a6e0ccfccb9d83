#!/usr/bin/env bash
# Installs what is missing for playing, builds an optimised game and the
# data kit, makes the default data set and starts the game in that data
# folder. Arguments are passed to the game (see ./build/play/brenmoor
# --help); with none, the game starts at the title pages and the menu.
set -euo pipefail
cd "$(dirname "$0")"
root=$(pwd)

scripts/install-deps.sh --play
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRENMOOR_TESTS=OFF >/dev/null
# Only the game and the data kit: the viewer and the benchmarks are not
# needed to play.
cmake --build build/play -j "$(nproc 2>/dev/null || echo 2)" --target brenmoor brenmoor-datakit

# The default data set is made again only when the data kit has changed.
data="$root/data"
kit=build/play/tools/brenmoor-datakit
if [ -x "$kit" ] && { [ ! -e "$data/.made" ] || [ "$kit" -nt "$data/.made" ]; }; then
  echo "Making the default data set in $data ..."
  "$kit" default "$data"
  touch "$data/.made"
fi
if [ ! -e "$data/vswap.kq6" ] && [ ! -e "$data/vswap.kq3" ] && [ ! -e "$data/vswap.kq1" ]; then
  echo "No data set is present in $data: the data kit could not make one." >&2
  echo "The game will start and stop at once with the message that no data files were found." >&2
  mkdir -p "$data"
fi

cd "$data"
exec "$root/build/play/brenmoor" "$@"
