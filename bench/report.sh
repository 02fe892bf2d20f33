#!/usr/bin/env bash
# Runs bench-report on a generated 1M-line pair in each text layout and as the HTML page, beside diff -U1000000
# (the whole file with its changes) and diff -u (the hunks): wall time, CPU time, peak RSS and the ratios.
#   bench/report.sh [work-folder]     (builds the release type first; RUNS=n repeats each run, default 3)
# diff2html-cli (scripts/setup puts it in build/node) is measured on diff -u's output when it is on the PATH or
# there. A work folder made here is removed at the end; a given one keeps its inputs for the next call.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
lines=${LINES_IN_PAIR:-1000000}
. "$root/bench/timing.sh"
PATH="$PATH:$root/build/node/node_modules/.bin"
bench_work report "$@"
tool=$(bench_tool bench-report)
a="$work/a.txt"; b="$work/b.txt"
[ -s "$a" ] && [ -s "$b" ] || bench_gen_pair "$lines" 10 "$a" "$b"
size=$(( $(stat -c %s "$a") + $(stat -c %s "$b") ))

# run NAME command...: the command `runs` times, summarised as bench_summary does.
run() {
  local name=$1
  shift
  : > "$work/runs.txt"
  for _ in $(seq "$runs"); do
    bench_once "$work/out.txt" "$work/time.txt" "$@" >> "$work/runs.txt"
  done
  bench_summary "$name" "$work/runs.txt" "$size"
}

{
  echo "case best_s spread_s cpu_s GB/s peak_kb"
  run diff-U1000000 diff -U1000000 "$a" "$b"
  run diff-u diff -u "$a" "$b"
  for layout in classic sbs dic one; do
    run "report-$layout" "$tool" --layout "$layout" "$work/report.txt" "$a" "$b"
  done
  run report-html "$tool" --html "$work/report.html" "$a" "$b"
  if command -v diff2html > /dev/null; then
    { diff -u "$a" "$b" || true; } > "$work/pair.diff"
    run diff2html diff2html -i file -s side -F "$work/d2h.html" -- "$work/pair.diff"
  fi
} | python3 -c '
import sys
rows = [line.split() for line in sys.stdin]
print("%-14s %8s %12s %7s %6s %10s %7s %7s" % ("case", "best_s", "spread_s", "cpu_s", "GB/s", "peak_kb", "t/diffU", "m/diffU"))
base = {r[0]: r for r in rows[1:]}["diff-U1000000"]
for r in rows[1:]:
    print("%-14s %8s %12s %7s %6s %10s %7.2f %7.2f" % (*r, float(r[1]) / max(float(base[1]), 1e-3), int(r[5]) / int(base[5])))
'
rm -f "$work/out.txt" "$work/time.txt" "$work/runs.txt" "$work/report.txt" "$work/report.html" "$work/pair.diff" "$work/d2h.html"
