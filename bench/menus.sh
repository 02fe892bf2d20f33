#!/usr/bin/env bash
# The menu customisation as a user opens it (`vdx` under an X server of its own, "Customize Menus"): the dialog
# painted with the default menus, and OK after an edit with the menu bar made again; each figure the median of
# the tool's 20 samples, the median of RUNS runs.
#   bench/menus.sh [work-folder]     (builds the release tool first; RUNS=n, BENCH_DISPLAY=:N)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-20}
. "$root/bench/timing.sh"
bench_work menus "$@"
tool=$(bench_tool bench-menus)
xdir=$(mktemp -d)
bench_xvfb "$xdir"
[ $# -gt 0 ] || trap "kill $bench_xvfb_pid 2>/dev/null || true; rm -rf '$xdir' '$work'" EXIT

home="$work/home"
# A fresh home with git on the PATH asks whether to turn the Git integration on, and the question waits forever.
mkdir -p "$home/.korta/vdx"
printf '[Settings]\nConfig Version=5\nAllowMultipleInstance=true\n[GITSettings]\nRun first scanning=false\n' \
    >"$home/.korta/vdx/vdx.conf"
run() { DISPLAY=$display HOME="$home" NO_AT_BRIDGE=1 GTK_A11Y=none timeout 600 "$tool" 2>/dev/null | tail -n 1; }
run >/dev/null # a settled home: the first start writes the settings, the menu and the commands file
: >"$work/runs"
for _ in $(seq "$runs"); do
    run >>"$work/runs"
done
python3 - "$work/runs" <<'PY'
import statistics, sys
rows = [list(map(float, line.split())) for line in open(sys.argv[1]) if line.strip()]
names = ["dialog painted", "OK, menu bar made again"]
goals = [200, 150]
print(f"{len(rows)} runs, medians in ms")
for i, (name, goal) in enumerate(zip(names, goals)):
    m = statistics.median(r[i] for r in rows)
    print(f"{name:24} {m:8.2f}   (goal <= {goal}){'' if m <= goal else '  MISSED'}")
PY
rm -f "$work/runs"
