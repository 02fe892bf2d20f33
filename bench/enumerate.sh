#!/usr/bin/env bash
# Makes a folder of 100,000 entries (files of a few bytes and some folders) and times bench-enumerate's walk,
# size and modification time of every entry, beside find -maxdepth 1 -printf '%s %T@ %f\n'; checks both list the
# same names.
#   bench/enumerate.sh [work-folder]     (builds the release type first; RUNS=n repeats each run, default 3;
#                                         ENTRIES=n changes the folder, default 100000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
entries=${ENTRIES:-100000}
. "$root/bench/timing.sh"
bench_work enumerate "$@"
tool=$(bench_tool bench-enumerate)

dir="$work/flat"
if [ ! -d "$dir" ]; then
  python3 - "$dir" "$entries" <<'PY'
import os, sys
root, n = sys.argv[1], int(sys.argv[2])
os.makedirs(root)
for i in range(n):
    path = os.path.join(root, f"entry{i:06d}" + (".d" if i % 50 == 0 else ".txt"))
    if i % 50 == 0:
        os.mkdir(path)
    else:
        with open(path, "wb") as f:
            f.write(b"x" * (i % 200))
PY
fi

bench_series vd-enumerate "$tool" "$dir"
bench_series find-printf find "$dir" -mindepth 1 -maxdepth 1 -printf '%s %T@ %f\n'

if ! cmp -s <(awk '{print $3}' "$work/vd-enumerate.out" | sort) <(awk '{print $3}' "$work/find-printf.out" | sort); then
  echo "the walk and find list different names" >&2
  exit 1
fi
bytes=$(wc -c <"$work/find-printf.out")
echo "a folder of $entries entries (best_s spread_s cpu_s GB/s peak_kb):"
for name in vd-enumerate find-printf; do
  echo "  $(bench_summary "$name" "$work/$name.runs" "$bytes")"
done
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
def best(name):
    return min(float(l.split()[0]) for l in open(f"{work}/{name}.runs"))
print(f"  vd-enumerate / find-printf: {best('vd-enumerate') / max(best('find-printf'), 1e-3):.2f}x (goal <= 1.5)")
PY
