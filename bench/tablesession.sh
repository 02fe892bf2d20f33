#!/usr/bin/env bash
# A table session as a user starts it (`vdx -tb A B` under an X server of its own) on the table engine's
# 100,000-row x 20-column pair: start to painted compare, a repaint of both grids' page, a page scroll and a
# sideways scroll (medians of 50), peak memory; the headless compare of the same pair (bench-table) runs beside
# it in the same run. The same session of the pair's first 100 rows gives the fixed cost of the windows (their
# libraries, fonts and themes), so the peak is also told above it: what the rows themselves add. Each figure is
# the best of RUNS runs.
#   bench/tablesession.sh [work-folder]     (builds the release tools first; RUNS=n, BENCH_DISPLAY=:N)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
. "$root/bench/timing.sh"
bench_work tablesession "$@"
tool=$(bench_tool bench-tablesession)
headless=$(bench_tool bench-table)
# The X server's trap takes the place of the work folder's: a given folder is kept, a made one goes with it.
xdir=$(mktemp -d)
bench_xvfb "$xdir"
[ $# -gt 0 ] || trap "kill $bench_xvfb_pid 2>/dev/null || true; rm -rf '$xdir' '$work'" EXIT

# Named .txt: the command line leaves .csv paths out of a table session (the extension list types them as tables,
# not text), and the session then has nothing to load.
a="$work/a.txt"; b="$work/b.txt"
[ -s "$a" ] && [ -s "$b" ] || python3 "$root/bench/table-pair.py" "$a" "$b"
size_kib=$(( ($(stat -c %s "$a") + $(stat -c %s "$b")) / 1024 ))
small_a="$work/small-a.txt"; small_b="$work/small-b.txt"
head -n 101 "$a" >"$small_a"; head -n 101 "$b" >"$small_b"

# A fresh home with git on the PATH asks whether to turn the Git integration on, and the question waits forever.
mkdir -p "$work/home/.korta/vdx"
[ -s "$work/home/.korta/vdx/vdx.conf" ] ||
    printf '[Settings]\nConfig Version=5\n[GITSettings]\nRun first scanning=false\n' >"$work/home/.korta/vdx/vdx.conf"
run_session() { # [A B] prints "paint_s repaint_ms scroll_ms sideways_ms peak_kb rows"
    local start out
    start=$(date +%s.%N)
    out=$(DISPLAY=$display HOME="$work/home" NO_AT_BRIDGE=1 GTK_A11Y=none timeout 600 "$tool" -tb "${1:-$a}" "${2:-$b}" 2>/dev/null | tail -n 1)
    read -r painted repaint scroll sideways peak rows <<<"$out"
    python3 -c "print(f'{$painted - $start:.3f}', '$repaint', '$scroll', '$sideways', '$peak', '$rows')"
}
run_session >/dev/null   # a settled home: the first start writes the settings

: >"$work/runs"; : >"$work/headless"; : >"$work/small"
for _ in $(seq "$runs"); do
    run_session >>"$work/runs"
    run_session "$small_a" "$small_b" >>"$work/small"
    bench_once /dev/null "$work/time" "$headless" "$a" "$b" >>"$work/headless" || true
done
read -r paint repaint scroll sideways peak rows < <(awk 'NR == 1 || $1 < p { p = $1 } NR == 1 || $2 < r { r = $2 }
    NR == 1 || $3 < s { s = $3 } NR == 1 || $4 < w { w = $4 } NR == 1 || $5 < m { m = $5 } END { print p, r, s, w, m, $6 }' "$work/runs")
read -r hwall _ hkb < <(sort -n "$work/headless" | head -n 1)
small_peak=$(awk 'NR == 1 || $5 < m { m = $5 } END { print m }' "$work/small")
ratio() { awk -v x="$1" -v y="$2" 'BEGIN { printf "%.2f", (y > 0 ? x / y : 0) }'; }
printf "inputs: 2 x 100000 rows x 20 columns, %d KiB together; %s aligned rows\n" "$size_kib" "$rows"
printf "%-14s %10s %12s %10s %12s %12s\n" run paint_s repaint_ms scroll_ms sideways_ms peak_kib
printf "%-14s %10s %12s %10s %12s %12s\n" session "$paint" "$repaint" "$scroll" "$sideways" "$peak"
printf "%-14s %10s %12s %10s %12s %12s\n" "100 rows" - - - - "$small_peak"
printf "%-14s %10s %12s %10s %12s %12s\n" bench-table "$hwall" - - - "$hkb"
echo "painted / headless compare: $(ratio "$paint" "$hwall")x (goal <= 1.3)"
echo "repaint ${repaint} ms, page scroll ${scroll} ms, sideways ${sideways} ms (goal <= 5 each)"
# The goal is on what the rows add: the fixed part (the 100-row session's peak) is the same for any table.
echo "session peak / inputs: $(ratio "$peak" "$size_kib")x (the whole process, fixed part included)"
echo "peak above the 100-row session: $(( peak - small_peak )) KiB, $(ratio $(( peak - small_peak )) "$size_kib")x the inputs (goal <= 2.5)"
rm -f "$work/runs" "$work/headless" "$work/small" "$work/time" "$small_a" "$small_b"
