#!/usr/bin/env bash
# Line counting of a generated 1 GB text file: bench-linecount (the compared text file's counter) side by
# side with wc -l on the same file, warm cache, RUNS runs taken in turns: best wall time, spread, CPU time
# of the best run, GB/s, peak memory and the throughput ratio (goal: at least 0.5 of wc -l). The file is
# made here and removed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size_mb=${SIZE_MB:-1000}
runs=${RUNS:-5}
. "$root/bench/timing.sh"
tool=$(bench_tool bench-linecount)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lines of varied length (empty to about 200 bytes), LF-terminated, the last one too.
python3 - "$work/input.txt" "$size_mb" <<'PY'
import random, sys
path, mb = sys.argv[1], int(sys.argv[2])
random.seed(7)
words = "the quick brown fox jumps over a lazy dog while compare and merge tools count lines".split()
block = "".join(" ".join(random.choice(words) for _ in range(random.randint(0, 35))) + "\n"
                for _ in range(20000)).encode()
target = mb * 1000 * 1000
with open(path, "wb") as f:
    written = 0
    while written + len(block) <= target:
        f.write(block); written += len(block)
    rest = block[: target - written]
    f.write(rest[: rest.rfind(b"\n") + 1])
PY
input="$work/input.txt"
bytes=$(stat -c %s "$input")
cat "$input" >/dev/null # warm the page cache for both tools

# Taken in turns, so a burst of load elsewhere on the machine falls on both tools alike.
for _ in $(seq "$runs"); do
    bench_once "$work/ours.out" "$work/time" "$tool" "$input" >>"$work/ours"
    bench_once "$work/peer.out" "$work/time" wc -l "$input" >>"$work/peer"
done
read -r vcount _ <"$work/ours.out"
read -r wcount _ <"$work/peer.out"
read -r _ vbest vspread vcpu vgbs vrss < <(bench_summary bench-linecount "$work/ours" "$bytes")
read -r _ wbest wspread wcpu wgbs wrss < <(bench_summary wc-l "$work/peer" "$bytes")
printf '%-16s %8s %12s %8s %8s %12s %12s\n' tool best_s spread_s cpu_s GB/s peak_rss_kb lines
printf '%-16s %8s %12s %8s %8s %12s %12s\n' bench-linecount "$vbest" "$vspread" "$vcpu" "$vgbs" "$vrss" "$vcount"
printf '%-16s %8s %12s %8s %8s %12s %12s\n' wc-l "$wbest" "$wspread" "$wcpu" "$wgbs" "$wrss" "$wcount"
echo "file: $bytes bytes, $runs runs each; counts $([ "$vcount" = "$wcount" ] && echo agree || echo DIFFER)"
echo "throughput ratio (wc -l best / bench-linecount best): $(python3 -c "print(f'{$wbest/max($vbest,1e-3):.2f}x')") (goal >= 0.5x)"
