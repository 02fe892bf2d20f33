#!/usr/bin/env bash
# bench-diff's large-file and file-backed engines against its in-memory compare at the edges of the line
# tables' blocks: pairs of a few, 511, 512, 513 and 1025 lines, changed at and beside the edges, give the same
# blocks from all three engines. A check rather than a timing, so it takes the dev build by default.
#   bench/large-edges.sh [build-type]     exits 1 on the first pair whose blocks differ
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
type=${1:-dev}
"$root/scripts/build" "$type" bench-diff >/dev/null
tool="${VD_BUILD_ROOT:-$root/build}/$type/bench/bench-diff"
work=$(mktemp -d /tmp/vd-bench-edges.XXXXXX)
trap 'rm -rf "$work"' EXIT

# pair LINES: a.txt of numbered lines; b.txt with the first line, the lines either side of each block edge
# (511/512 and 1023/1024) changed, a line inserted after 513 and the last line deleted.
pair() {
  awk -v n="$1" -v a="$work/a.txt" -v b="$work/b.txt" 'BEGIN {
    for (i = 1; i <= n; i++) {
      line = sprintf("line %d of %d", i, n);
      print line > a;
      if (i == n && n > 1) continue;
      if (i == 1 || i == 511 || i == 512 || i == 1023 || i == 1024) print line " changed" > b; else print line > b;
      if (i == 513) print "inserted after 513" > b;
    }
  }'
}

# blocks ENGINE-SWITCH: the blocks bench-diff gives; a failed run (status 2) ends the check.
blocks() {
  local status=0
  "$tool" "$@" "$work/a.txt" "$work/b.txt" >"$work/out" 2>"$work/err" || status=$?
  if [ "$status" -gt 1 ]; then
    echo "bench-diff $*: $(cat "$work/err")" >&2
    exit 1
  fi
  cat "$work/out"
}

for lines in 2 3 511 512 513 1025; do
  pair "$lines"
  blocks >"$work/memory.txt"
  for engine in --large --file-backed; do
    if ! blocks "$engine" | cmp -s - "$work/memory.txt"; then
      echo "$lines lines: $engine gives other blocks than the in-memory compare" >&2
      exit 1
    fi
  done
  echo "$lines lines: $(grep -c . "$work/memory.txt") blocks, the same from all three engines"
done
