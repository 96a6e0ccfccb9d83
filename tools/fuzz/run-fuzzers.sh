#!/usr/bin/env bash
# Runs every fuzz target (data files, the article layout, the configuration,
# the sound files, demo files and the saved-game reader) for a few seconds
# from a fresh seed corpus. Usage: tools/fuzz/run-fuzzers.sh BUILD_DIR [SECONDS_EACH]
# BUILD_DIR is a clang build made with -DBRENMOOR_FUZZ=ON (and usually
# -DBRENMOOR_SANITIZE=ON). Found crashes are kept in BUILD_DIR/fuzz-artifacts,
# the growing corpus in BUILD_DIR/fuzz-corpus. Exit code 0 when no target
# found a fault.
set -uo pipefail
build=$(cd "${1:?usage: run-fuzzers.sh BUILD_DIR [SECONDS_EACH]}" && pwd) || exit 1
secs=${2:-5}
bin="$build/tools/fuzz"
seeds="$build/fuzz-seeds"
corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-artifacts"

rm -rf "$seeds"
mkdir -p "$corpus" "$artifacts"
"$bin/brenmoor-fuzz-seeds" "$seeds" || { echo "cannot write the seed corpus" >&2; exit 1; }

failed=0
for target in dorrick rlew huff mapfile grfile pagefile article config soundfile demo savegame; do
  mkdir -p "$corpus/$target"
  log="$build/fuzz-$target.log"
  if "$bin/fuzz_$target" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
       -artifact_prefix="$artifacts/$target-" "$corpus/$target" "$seeds/$target" >"$log" 2>&1; then
    echo "fuzz_$target: $(grep -E '^Done [0-9]+ runs' "$log" | tail -1)"
  else
    echo "fuzz_$target FAILED (log: $log):" >&2
    tail -40 "$log" >&2
    failed=1
  fi
done
# Each target replays its seeds once as a hand run would, from the build
# folder with relative paths.
for target in mapfile grfile pagefile config soundfile; do
  if ! (cd "$build" && "tools/fuzz/fuzz_$target" -runs=0 "fuzz-seeds/$target" >/dev/null 2>&1); then
    echo "fuzz_$target cannot replay fuzz-seeds/$target given as a relative path" >&2
    failed=1
  fi
done
exit $failed
