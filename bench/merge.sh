#!/usr/bin/env bash
# Accept-all of one file into another through the merge engine (bench-diff --merge-all), side by side with
# GNU diff and patch doing the same work (patch file 2 into a copy of file 1): wall time, peak RSS, ratios,
# and whether both outputs equal file 1 byte for byte.
#   bench/merge.sh [work-folder]     (builds the release type first; RUNS=n repeats each run, default 3)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
. "$root/bench/timing.sh"
bench_work merge "$@"
tool=$(bench_tool bench-diff)

peer() { diff "$2" "$1" > "$work/p.diff" || true; patch -s -o "$3" "$2" "$work/p.diff"; }
export -f peer
export work

printf "%-9s %8s %8s %6s %10s %10s %6s %8s %8s\n" case vd_best peer_best ratio vd_rss_kib peer_rss ratio vd_same peer_same
for spec in "1000000 10" "5000000 1"; do
  set -- $spec
  a="$work/a-$1.txt"; b="$work/b-$1.txt"
  [ -s "$a" ] && [ -s "$b" ] || bench_gen_pair "$1" "$2" "$a" "$b"
  : > "$work/vd.runs"; : > "$work/peer.runs"
  for _ in $(seq "$runs"); do
    bench_once /dev/null "$work/t" "$tool" --merge-all "$a" "$b" "$work/vd.out" >> "$work/vd.runs"
    bench_once /dev/null "$work/t" bash -c 'peer "$0" "$1" "$2"' "$a" "$b" "$work/peer.out" >> "$work/peer.runs"
  done
  vd_same=$(cmp -s "$a" "$work/vd.out" && echo yes || echo no)
  peer_same=$(cmp -s "$a" "$work/peer.out" && echo yes || echo no)
  read -r vd_s vd_kb < <(awk 'NR == 1 || $1 < b { b = $1 } $3 > m { m = $3 } END { print b, m }' "$work/vd.runs")
  read -r pe_s pe_kb < <(awk 'NR == 1 || $1 < b { b = $1 } $3 > m { m = $3 } END { print b, m }' "$work/peer.runs")
  printf "%-9s %8s %8s %6.2f %10s %10s %6.2f %8s %8s\n" "${1}l" "$vd_s" "$pe_s" \
    "$(awk -v x="$vd_s" -v y="$pe_s" 'BEGIN { print (y > 0 ? x / y : 0) }')" "$vd_kb" "$pe_kb" \
    "$(awk -v x="$vd_kb" -v y="$pe_kb" 'BEGIN { print (y > 0 ? x / y : 0) }')" "$vd_same" "$peer_same"
  rm -f "$work/vd.out" "$work/peer.out" "$work/p.diff" "$work/t"
done
