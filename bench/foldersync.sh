#!/usr/bin/env bash
# Copies the folder bench's first tree (100,000 files in 5,000 folders and four large files) into an empty folder
# with the folder executor (bench-foldersync: compare, then merge the whole tree through staged, flushed copies)
# beside `cp -a` and `rsync -a`, overwrites the 1 % of changed files of the second tree the same way, and
# times the sync preparation of the two trees by a rule set.
#   bench/foldersync.sh [work-folder]   (builds the release type first; RUNS=n repeats each run, default 3;
#                                        FILES, FOLDERS and BIG_MB change the tree as in bench/folder.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
files=${FILES:-100000}
folders=${FOLDERS:-5000}
big_mb=${BIG_MB:-64}
for peer in rsync; do
  dpkg -l "$peer" 2>/dev/null | grep -q '^ii' || { apt-get update >/dev/null && apt-get install -y "$peer" >/dev/null; }
done
. "$root/bench/timing.sh"
bench_work foldersync "$@"
tool=$(bench_tool bench-foldersync)
export VD_STAGE_JOURNAL="$work/journal"

a="$work/a"; b="$work/b"
if [ ! -d "$a" ] || [ ! -d "$b" ]; then
  rm -rf "$a" "$b"
  python3 "$root/bench/folder_tree.py" "$a" "$b" "$files" "$folders" "$big_mb"
fi
bytes=$(du -sb "$a" | awk '{print $1}')
find "$a" "$b" -type f -print0 | xargs -0 cat >/dev/null

# One copy into an empty folder; earlier writes are flushed first so no run pays for the one before.
copy_series() { # NAME command-with-DEST...
  local name=$1; shift
  : >"$work/$name.runs"
  for _ in $(seq "$runs"); do
    rm -rf "$work/dest"; mkdir -p "$work/dest"; sync
    bench_once "$work/$name.out" "$work/time.txt" "$@" >>"$work/$name.runs" 2>"$work/$name.err" || {
      cat "$work/$name.err" >&2; exit 1; }
  done
}
copy_series vd-copy "$tool" "$a" "$work/dest"
# The executor's copy is whole: every file arrived with its bytes and times.
diff -r "$a" "$work/dest" >/dev/null || { echo "foldersync: the executor's copy differs from the source" >&2; exit 1; }
vd_line=$(tail -n 1 "$work/vd-copy.err")
copy_series cp-a cp -a "$a/." "$work/dest/"
copy_series cp-a-sync sh -c "cp -a '$a/.' '$work/dest/' && sync"
copy_series rsync-a rsync -a "$a/" "$work/dest/"

# Overwriting: the second tree with the first one's changed files copied over it.
: >"$work/vd-update.runs"
for _ in $(seq "$runs"); do
  rm -rf "$work/upd"; cp -a "$b" "$work/upd"; sync
  bench_once "$work/vd-update.out" "$work/time.txt" "$tool" "$a" "$work/upd" >>"$work/vd-update.runs" \
    2>"$work/vd-update.err"
done
upd_line=$(tail -n 1 "$work/vd-update.err")
# Sync preparation of the whole tree pair by a rule set that deletes and copies both ways.
plan_line=""
for _ in $(seq "$runs"); do
  "$tool" "$a" "$b" --plan "Update Left To Right" 2>"$work/plan.err" >/dev/null
  plan_line="$plan_line
  $(tail -n 1 "$work/plan.err")"
done
rm -rf "$work/dest" "$work/upd"

echo "copy of $(find "$a" -type f | wc -l) files, $bytes bytes into an empty folder (best_s spread_s cpu_s GB/s peak_kb):"
for name in vd-copy cp-a cp-a-sync rsync-a; do
  echo "  $(bench_summary "$name" "$work/$name.runs" "$bytes")"
done
echo "  $vd_line"
echo "  sync preparation (goal <= 0.5 s above the compare):$plan_line"
echo "  update of the second tree: $(bench_summary vd-update "$work/vd-update.runs" "$bytes" | cut -d' ' -f2-3) s; $upd_line"
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
def best(name):
    return min(float(l.split()[0]) for l in open(f"{work}/{name}.runs"))
vd, cp, cps, rs = best("vd-copy"), best("cp-a"), best("cp-a-sync"), best("rsync-a")
print(f"  throughput / cp -a: {cp / max(vd, 1e-3):.2f}x (goal >= 0.8); / cp -a and sync: {cps / max(vd, 1e-3):.2f}x; "
      f"/ rsync -a: {rs / max(vd, 1e-3):.2f}x")
PY
