#!/usr/bin/env bash
# Rewrites tests/demos/checksums.txt - the frames and end-state checksum of
# every demo of the corpus - from what the game does now. Use it only when
# a change to the game's rules or to the default levels is meant to change
# how recorded play turns out; look at the difference and commit the file
# with the change. Each demo is played in a process of its own, as the
# tests play them.
# Usage: scripts/rerecord-demo-checksums.sh [BUILD_DIR]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
[ -d "$build" ] || { echo "no build folder $build; configure and build first" >&2; exit 1; }
cmake --build "$build" --target brenmoor_tests
BRENMOOR_UPDATE_EXPECTATIONS=1 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  ctest --test-dir "$build" -R '^Recorded/DemoCorpus\.' -j1 --output-on-failure
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git --no-pager diff -- tests/demos/checksums.txt
fi
