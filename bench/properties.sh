#!/usr/bin/env bash
# Session properties as a user opens them (`vdx` under an X server of its own): Session > Properties of a new
# session of each mode to the dialog painted, and the question that applies changed defaults with ten sessions
# open, answered both ways; each figure the median of the tool's 20 samples, the median of RUNS runs. Then the
# sheet list of a 200-sheet workbook of about 20 MB (written by openpyxl) as the properties read it, beside
# openpyxl's own `load_workbook(f, read_only=True).sheetnames`, both timed inside their process.
#   bench/properties.sh [work-folder]     (builds the release tools first; RUNS=n, BENCH_DISPLAY=:N,
#                                          PYTHON=an interpreter with openpyxl)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
py=${PYTHON:-/usr/bin/python3}
. "$root/bench/timing.sh"
bench_work properties "$@"
tool=$(bench_tool bench-properties)
sheets_tool=$(bench_tool bench-sheets)
xdir=$(mktemp -d)
bench_xvfb "$xdir"
[ $# -gt 0 ] || trap "kill $bench_xvfb_pid 2>/dev/null || true; rm -rf '$xdir' '$work'" EXIT

home="$work/home"
bench_quiet_home "$home"
run() { DISPLAY=$display HOME="$home" NO_AT_BRIDGE=1 GTK_A11Y=none timeout 600 "$tool" 2>/dev/null | tail -n 1; }
run >/dev/null # a settled home: the first start writes the settings and the commands file
: >"$work/runs"
for _ in $(seq "$runs"); do
    run >>"$work/runs"
done

book="$work/sheets200.xlsx"
if [ ! -s "$book" ]; then
    # Random numbers hardly compress: 200 sheets of 750 rows x 10 columns come to about 20 MB zipped.
    "$py" - "$book" <<'PY'
import random, sys, openpyxl
random.seed(7)
wb = openpyxl.Workbook(write_only=True)
for s in range(200):
    ws = wb.create_sheet(f"Sheet {s + 1}")
    for r in range(750):
        ws.append([random.random() * 1e6 for _ in range(10)])
wb.save(sys.argv[1])
PY
fi
ours=$("$sheets_tool" "$book" 20)
theirs=$("$py" - "$book" <<'PY'
import statistics, sys, time, openpyxl
times = []
for _ in range(20):
    start = time.perf_counter()
    wb = openpyxl.load_workbook(sys.argv[1], read_only=True)
    names = wb.sheetnames
    times.append((time.perf_counter() - start) * 1000)
    wb.close()
print(f"{statistics.median(times):.2f} {len(names)}")
PY
)

"$py" - "$work/runs" "$ours" "$theirs" "$(stat -c %s "$book")" <<'PY'
import statistics, sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1]) if line.strip()]
print(f"{len(rows)} runs, medians in ms")
for i, (name, goal) in enumerate(zip(["text properties painted", "binary properties painted",
                                      "folder properties painted", "table properties painted",
                                      "question, defaults only", "question, all sessions"],
                                     [150, 150, 150, 150, 100, 100])):
    values = [r[i] for r in rows]
    m = statistics.median(values)
    missed = '' if 0 <= m <= goal else ('  NOT TAKEN' if m < 0 else '  MISSED')
    print(f"{name:28} {m:8.2f}   (goal <= {goal}){missed}")
ours_ms, ours_n = sys.argv[2].split()
theirs_ms, theirs_n = sys.argv[3].split()
ratio = float(ours_ms) / max(float(theirs_ms), 1e-6)
print(f"sheet list, {int(sys.argv[4]) / 1e6:.1f} MB workbook: ours {ours_ms} ms ({ours_n} sheets), "
      f"openpyxl {theirs_ms} ms ({theirs_n} sheets), ratio {ratio:.5f}   (goal <= 0.5)"
      f"{'' if ratio <= 0.5 and ours_n == theirs_n else '  MISSED'}")
PY
rm -f "$work/runs"
