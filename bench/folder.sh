#!/usr/bin/env bash
# Builds two trees of 100,000 files in 5,000 folders (1 % of the files changed, 0.5 % on one side only, a few
# large files) and times bench-folder on them side by side with diff -rq (by content) and a dry run of
# rsync -rn -i (by size and date), with the checksum and text methods after them, and a stop during the compare.
#   bench/folder.sh [work-folder]     (builds the release type first; RUNS=n repeats each run, default 3;
#                                      FILES=n and FOLDERS=n change the tree, default 100000 and 5000;
#                                      BIG_MB=n sets the size of each of the four large files, default 64)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
files=${FILES:-100000}
folders=${FOLDERS:-5000}
big_mb=${BIG_MB:-64}
if ! dpkg -l rsync 2>/dev/null | grep -q '^ii'; then
  apt-get update >/dev/null && apt-get install -y rsync >/dev/null
fi
. "$root/bench/timing.sh"
bench_work folder "$@"
tool=$(bench_tool bench-folder)

a="$work/a"; b="$work/b"
if [ ! -d "$a" ] || [ ! -d "$b" ]; then
  rm -rf "$a" "$b"
  python3 "$root/bench/folder_tree.py" "$a" "$b" "$files" "$folders" "$big_mb"
fi
rows=$(find "$a" "$b" -type f | sed -e "s|^$a/||" -e "s|^$b/||" | sort -u | wc -l)
# Both trees once through the page cache, so no tool pays for the first read.
find "$a" "$b" -type f -print0 | xargs -0 cat >/dev/null

bench_series vd-content "$tool" "$a" "$b" --method content
bench_series diff diff -rq "$a" "$b"
bench_series vd-size-date "$tool" "$a" "$b" --method size-date
bench_series rsync rsync -rn -i "$a/" "$b/"
bench_series vd-checksum "$tool" "$a" "$b" --method checksum
bench_series vd-text "$tool" "$a" "$b" --method text
# A stop early in the compare by content (the whole compare takes well under a second now, so a later stop
# would come after its end): how long until the compare has ended.
"$tool" "$a" "$b" --method content --stop-after 0.05 2>"$work/stop.txt" >/dev/null || true
# The engine's own footprint with no rows, to count memory per row above it.
mkdir -p "$work/e1" "$work/e2"
bench_series vd-empty "$tool" "$work/e1" "$work/e2" --method size-date

bytes=$(du -sb "$a" "$b" | awk '{s += $1} END {print s}')
echo "folder compare of $rows rows (best_s spread_s cpu_s GB/s peak_kb):"
for name in vd-content diff vd-size-date rsync vd-checksum vd-text; do
  echo "  $(bench_summary "$name" "$work/$name.runs" "$bytes")"
done
echo "  bench-folder summary (content): $(tail -n 1 "$work/vd-content.out")"
echo "  diff -rq lines: $(wc -l <"$work/diff.out"), rsync -rn -i lines: $(wc -l <"$work/rsync.out")"
echo "  stop: $(tail -n 1 "$work/stop.txt")"
python3 - "$work" "$rows" "$a" "$b" <<'PY'
import os, sys
work, rows = sys.argv[1], int(sys.argv[2])
# The names as the rows keep them: every file and folder name of each side, a wide character (4 bytes) each
# and its end mark.
name_bytes = 0
for side in sys.argv[3:5]:
    for _, dirs, files in os.walk(side):
        name_bytes += sum(4 * (len(os.fsdecode(n)) + 1) for n in dirs + files)
def best(name):
    r = min((l.split() for l in open(f"{work}/{name}.runs")), key=lambda r: float(r[0]))
    return float(r[0]), int(r[2])
content, diff = best("vd-content"), best("diff")
size_date, rsync = best("vd-size-date"), best("rsync")
empty = best("vd-empty")
print(f"  by content / diff -rq: {content[0] / max(diff[0], 1e-3):.2f}x (goal <= 0.3)")
print(f"  by size and date / rsync -rn -i: {size_date[0] / max(rsync[0], 1e-3):.2f}x (goal <= 0.2)")
peak = max(content[1], size_date[1])
per_row = (peak - empty[1]) * 1024 / max(rows, 1)
names = name_bytes / max(rows, 1)
print(f"  peak above an empty compare: {per_row:.0f} bytes a row, names included; the names {names:.0f}, "
      f"above them {per_row - names:.0f} (goal <= 300)")
PY
