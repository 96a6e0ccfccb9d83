#!/usr/bin/env bash
# The default data set, pinned to the byte: the SHA-256 digest of every file
# that `brenmoor-datakit default` writes, kept in
# tests/expected/default_set.sha256 and checked by the g++ and the clang
# build alike (CTest runs this script as DefaultDataSet.Digests.kq6/.kq1).
#
#   scripts/default-set-digests.sh DATAKIT [EXT...]           check (default: kq6 kq1)
#   scripts/default-set-digests.sh --update DATAKIT [EXT...]  write the digests anew
#
# DATAKIT is a built brenmoor-datakit, e.g. build/dev/tools/brenmoor-datakit.
# When a change to the kit's content is meant, update the digests on purpose
# and commit the new file with the change. The .ogg music goes through the
# system's libvorbis, so a new libvorbis can change those digests too.
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
expected="$here/tests/expected/default_set.sha256"

update=0
if [ "${1:-}" = "--update" ]; then
  update=1
  shift
fi
if [ $# -lt 1 ] || [ ! -x "$1" ]; then
  echo "usage: $0 [--update] DATAKIT [EXT...]  (DATAKIT: a built brenmoor-datakit)" >&2
  exit 2
fi
datakit=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
shift
exts=("$@")
[ ${#exts[@]} -eq 0 ] && exts=(kq6 kq1)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The digests of one extension's set, one "<sha256>  <ext>/<path>" line per
# file, in a fixed order.
digests() { # ext
  local ext=$1
  "$datakit" default "$work/$ext" --ext "$ext" >"$work/$ext.log" 2>&1 || {
    cat "$work/$ext.log" >&2
    echo "error: brenmoor-datakit default failed for $ext" >&2
    return 1
  }
  (cd "$work" && find "$ext" -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}

status=0
for ext in "${exts[@]}"; do
  case $ext in kq6 | kq3 | kq1) ;; *) echo "error: unknown extension $ext" >&2; exit 2 ;; esac
  digests "$ext" >"$work/$ext.actual"
  if [ $update -eq 1 ]; then
    continue
  fi
  grep "  $ext/" "$expected" >"$work/$ext.expected" 2>/dev/null || true
  if ! diff -u "$work/$ext.expected" "$work/$ext.actual" >"$work/$ext.diff"; then
    status=1
    echo "The default $ext data set differs from tests/expected/default_set.sha256:"
    # The files whose bytes changed, appeared or went.
    sed -n 's/^[-+][0-9a-f]\{64\}  /  /p' "$work/$ext.diff" | LC_ALL=C sort -u
    echo "If the change is meant, update the digests and commit them with it:"
    echo "  scripts/default-set-digests.sh --update $datakit"
  else
    echo "The default $ext data set matches its $(wc -l <"$work/$ext.actual") committed digests."
  fi
done

if [ $update -eq 1 ]; then
  mkdir -p "$(dirname "$expected")"
  # Keep the digests of the extensions not made this time.
  pattern=$(printf '  %s/\\|' "${exts[@]}")
  { grep -v "${pattern%\\|}" "$expected" 2>/dev/null || true
    for ext in "${exts[@]}"; do cat "$work/$ext.actual"; done; } |
    LC_ALL=C sort -k2 >"$work/new"
  mv "$work/new" "$expected"
  echo "wrote $(wc -l <"$expected") digests to tests/expected/default_set.sha256"
fi
exit $status
