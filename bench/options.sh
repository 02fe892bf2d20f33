#!/usr/bin/env bash
# The options dialog as a user opens it (`vdx` under an X server of its own, Edit > Preferences): the first
# showing to painted, a later showing, a page switch, the Key Mapping list of every command in the five key
# schemes, OK without a change and a key written by Apply; each figure the median of the tool's 20 samples (the
# first showing: once per run), the median of RUNS runs. Then the menu customisation ("Customize Menus"): the
# dialog painted with the default menus, and OK after an edit with the menu bar made again, the same way.
#   bench/options.sh [work-folder]     (builds the release tools first; RUNS=n, BENCH_DISPLAY=:N)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-20}
. "$root/bench/timing.sh"
bench_work options "$@"
tool=$(bench_tool bench-options)
menus_tool=$(bench_tool bench-menus)
xdir=$(mktemp -d)
bench_xvfb "$xdir"
[ $# -gt 0 ] || trap "kill $bench_xvfb_pid 2>/dev/null || true; rm -rf '$xdir' '$work'" EXIT

home="$work/home"
bench_quiet_home "$home"
run() { DISPLAY=$display HOME="$home" NO_AT_BRIDGE=1 GTK_A11Y=none timeout 600 "${1:-$tool}" 2>/dev/null | tail -n 1; }
run >/dev/null # a settled home: the first start writes the settings and the commands file
cp "$home/.korta/vdx/commands.xml" "$work/commands.xml"
: >"$work/runs"
for _ in $(seq "$runs"); do
    # Every run assigns its keys to the same file.
    cp "$work/commands.xml" "$home/.korta/vdx/commands.xml"
    run >>"$work/runs"
done
: >"$work/menu-runs"
for _ in $(seq "$runs"); do
    run "$menus_tool" >>"$work/menu-runs"
done
python3 - "$work/runs" "$work/menu-runs" <<'PY'
import statistics, sys
def report(path, names, goals):
    rows = [list(map(float, line.split())) for line in open(path) if line.strip()]
    print(f"{len(rows)} runs, medians in ms")
    for i, (name, goal) in enumerate(zip(names, goals)):
        m = statistics.median(r[i] for r in rows)
        print(f"{name:24} {m:8.2f}   (goal <= {goal}){'' if m <= goal else '  MISSED'}")
report(sys.argv[1], ["first showing", "later showing", "page switch", "key list, five schemes",
                     "key list, one scheme", "OK without a change", "key assignment written"],
       [300, 80, 30, 50, 50, 20, 50])
report(sys.argv[2], ["menus dialog painted", "menus OK, bar made again"], [200, 150])
PY
rm -f "$work/runs" "$work/menu-runs" "$work/commands.xml"
