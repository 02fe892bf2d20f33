#!/usr/bin/env bash
# Windowed reading of every line of a generated 2 GB text file, as a large-file text compare reads it:
# bench-windowed walks the file through its pair windows and reports lines, bytes, a checksum and its
# own peak memory, which must stay small whatever the file size; wc -l and cksum read the same file
# for comparison. RUNS runs of each, taken in turns: best wall time, spread, CPU time of the best run and
# the largest peak memory seen. The file is made here and removed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size_mb=${SIZE_MB:-2000}
runs=${RUNS:-3}
. "$root/bench/timing.sh"
tool=$(bench_tool bench-windowed)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$work/input.txt" "$size_mb" <<'PY'
import random, sys
path, mb = sys.argv[1], int(sys.argv[2])
random.seed(11)
words = "window page line offset map read every byte of a very large text file".split()
lines = []
for i in range(30000):
    n = random.choice([0, 1, 3, 8, 20, 60, 900])  # a few lines longer than a page
    lines.append(" ".join(random.choice(words) for _ in range(n)) + ("\r\n" if i % 7 == 0 else "\n"))
block = "".join(lines).encode()
target = mb * 1000 * 1000
with open(path, "wb") as f:
    written = 0
    while written + len(block) <= target:
        f.write(block); written += len(block)
    f.write(block[: target - written])  # the last line is cut, without terminator
PY
input="$work/input.txt"
bytes=$(stat -c %s "$input")
cat "$input" >/dev/null

for _ in $(seq "$runs"); do
    bench_once "$work/out" "$work/time" "$tool" "$input" >>"$work/ours"
    bench_once "$work/wc" "$work/time" wc -l "$input" >>"$work/peer"
done
read -r _ lines _ seen _ sum _ peak <"$work/out"
read -r wclines _ <"$work/wc"
printf '%-16s %8s %12s %8s %8s %12s\n' tool best_s spread_s cpu_s GB/s peak_rss_kb
printf '%-16s %8s %12s %8s %8s %12s\n' $(bench_summary bench-windowed "$work/ours" "$bytes")
printf '%-16s %8s %12s %8s %8s %12s\n' $(bench_summary wc-l "$work/peer" "$bytes")
echo "file: $bytes bytes, $runs runs each; bench-windowed saw $seen bytes in $lines lines (wc -l: $wclines terminated lines + 1 unterminated), checksum $sum, peak RSS by getrusage ${peak} kB"
