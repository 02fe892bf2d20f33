#!/usr/bin/env bash
# A text session as a user starts it: the program opens two generated files and the time is taken from the
# start of the process to the first painted compare, then the repaint of one page and a scroll by a page
# (median of 50 each), and the peak memory. GNU diff runs on the same pairs for comparison. Each figure is the best
# of RUNS runs.
# Pairs: 10k and 100k lines with 1 % of the lines changed, 1M lines (skipped with SKIP_1M=1), and 100k lines
# that each differ by one word (one changed block with marks on every line).
#   bench/textsession.sh            (builds the release tool first; RUNS, SKIP_1M, BENCH_DISPLAY=:N)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
. "$root/bench/timing.sh"
tool=$(bench_tool bench-textsession)
work=$(mktemp -d)
bench_xvfb "$work"

bench_gen_pair 10000 10 "$work/10k-a.txt" "$work/10k-b.txt"
bench_gen_pair 100000 10 "$work/100k-a.txt" "$work/100k-b.txt"
[ "${SKIP_1M:-0}" = 1 ] || bench_gen_pair 1000000 10 "$work/1M-a.txt" "$work/1M-b.txt"
awk -v a="$work/word-a.txt" -v b="$work/word-b.txt" 'BEGIN {
  for (i = 1; i <= 100000; i++) {
    printf "%08d alpha beta gamma %d delta epsilon\n", i, i * 7 % 1000 > a;
    printf "%08d alpha beta GAMMA %d delta epsilon\n", i, i * 7 % 1000 > b;
  }
}'

# A settled home: the first start writes the settings, the measured ones read them as a user's would.
mkdir -p "$work/home"
run_tool() { # a b: prints "start_to_paint_s repaint_ms scroll_ms peak_kb rows"
    local start out
    start=$(date +%s.%N)
    out=$(DISPLAY=$display HOME="$work/home" NO_AT_BRIDGE=1 GTK_A11Y=none timeout 600 "$tool" "$1" "$2" 2>/dev/null | tail -n 1)
    read -r painted repaint scroll peak rows <<<"$out"
    python3 -c "print(f'{$painted - $start:.3f}', '$repaint', '$scroll', '$peak', '$rows')"
}
run_tool "$work/10k-a.txt" "$work/10k-b.txt" >/dev/null

printf '%-10s %10s %12s %10s %12s %8s %12s\n' pair paint_s repaint_ms scroll_ms peak_rss_kb diff_s diff_kb
for pair in 10k 100k 1M word; do
    [ -f "$work/$pair-a.txt" ] || continue
    : >"$work/runs-$pair"
    for _ in $(seq "$runs"); do
        run_tool "$work/$pair-a.txt" "$work/$pair-b.txt" >>"$work/runs-$pair"
        bench_once /dev/null "$work/time" diff "$work/$pair-a.txt" "$work/$pair-b.txt" >>"$work/diff-$pair" || true
    done
    # Each figure is its own best: a run with a quick first paint can still have a slow scroll.
    read -r paint repaint scroll peak < <(awk 'NR == 1 || $1 < p { p = $1 } NR == 1 || $2 < r { r = $2 }
        NR == 1 || $3 < s { s = $3 } NR == 1 || $4 < m { m = $4 } END { print p, r, s, m }' "$work/runs-$pair")
    read -r dwall _ dkb < <(sort -n "$work/diff-$pair" | head -n 1)
    printf '%-10s %10s %12s %10s %12s %8s %12s\n' "$pair" "$paint" "$repaint" "$scroll" "$peak" "$dwall" "$dkb"
done
echo "best of $runs runs; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
