#!/usr/bin/env bash
# Builds a tree of 100,000 files in 5,000 folders (a fifth in groups of copies, many equal sizes with other bytes,
# pairs differing in their last byte, two equal large files) and times bench-dupes by content beside fdupes -r and
# jdupes -r, on a warm cache, in one run; the group sets are compared.
#   bench/dupes.sh [work-folder]     (RUNS=n repeats each run, default 3; FILES=n, FOLDERS=n, BIG_MB=n change the
#                                      tree, default 100000, 5000 and 256)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
files=${FILES:-100000}
folders=${FOLDERS:-5000}
big_mb=${BIG_MB:-256}
for p in fdupes jdupes; do
  command -v "$p" >/dev/null || { apt-get update >/dev/null && apt-get install -y "$p" >/dev/null; }
done
. "$root/bench/timing.sh"
bench_work dupes "$@"
tool=$(bench_tool bench-dupes)
tree="$work/tree"
[ -d "$tree" ] || python3 "$root/bench/dupes_tree.py" "$tree" "$files" "$folders" "$big_mb"
find "$tree" -type f -print0 | xargs -0 cat >/dev/null

bench_series vd "$tool" --content "$tree"
bench_series fdupes fdupes -r -n -q "$tree"
bench_series jdupes jdupes -r -q "$tree"

bytes=$(du -sb "$tree" | awk '{print $1}')
echo "find duplicates by content in $(find "$tree" -type f | wc -l) files (best_s spread_s cpu_s GB/s peak_kb):"
for name in vd fdupes jdupes; do echo "  $(bench_summary "$name" "$work/$name.runs" "$bytes")"; done
python3 - "$work" "$tree" <<'PY'
import os, sys
work, tree = sys.argv[1], sys.argv[2]
def groups(path, keyed):
    out, cur = set(), []
    lines = open(path, encoding="utf-8", errors="surrogateescape").read().split("\n")
    i = 0
    while i < len(lines):
        if keyed and not cur and lines[i] and not lines[i].startswith("/"):
            i += 1
            continue
        if lines[i] == "":
            if cur: out.add(frozenset(cur))
            cur = []
        else:
            cur.append(lines[i])
        i += 1
    if cur: out.add(frozenset(cur))
    return out
def best(name):
    return min((l.split() for l in open(f"{work}/{name}.runs")), key=lambda r: float(r[0]))
vd, fd, jd = groups(f"{work}/vd.out", True), groups(f"{work}/fdupes.out", False), groups(f"{work}/jdupes.out", False)
print(f"  groups: ours {len(vd)}, fdupes {len(fd)}, jdupes {len(jd)}; equal to fdupes: {vd == fd}, to jdupes: {vd == jd}")
v, j = best("vd"), best("jdupes")
print(f"  by content / jdupes -r: {float(v[0]) / max(float(j[0]), 1e-3):.2f}x (goal <= 1.0)")
files = sum(len(f) for _, _, f in os.walk(tree))
names = sum(4 * (len(os.path.join(d, n)) + 1) for d, _, fs in os.walk(tree) for n in fs)
print(f"  peak {int(v[2])} KB: {int(v[2]) * 1024 / max(files, 1):.0f} bytes a file, the paths {names / max(files, 1):.0f}")
PY
