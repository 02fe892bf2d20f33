#!/usr/bin/env bash
# Builds a tree of 10,000 files (about 200 MB) and packs it as tar.gz, tar.bz2 and zip; times bench-archive's
# listing, extraction and compare of each beside tar -tzf / -xzf (-tjf / -xjf) and unzip -l / -q, and the compare
# against tar -xzf followed by diff -rq, and a session's rewrite after deleting one member beside zip -d and
# gzip -dc | tar --delete | gzip (each run on a fresh copy, not timed). RAR is left out: no packer for it is at hand.
#   bench/archive.sh [work-folder]     (builds the release type first; RUNS=n repeats each run, default 3;
#                                       FILES=n and KB=n change the tree, default 10000 files of 20 KB)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
files=${FILES:-10000}
kb=${KB:-20}
. "$root/bench/timing.sh"
bench_work archive "$@"
tool=$(bench_tool bench-archive)

src="$work/src"
if [ ! -d "$src" ]; then
  python3 - "$src" "$files" "$kb" <<'PY'
import os, random, sys
root, files, kb = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
random.seed(7)
words = [bytes(random.choice(b"abcdefghij klmnop\n") for _ in range(64)) for _ in range(256)]
for i in range(files):
    folder = os.path.join(root, f"d{i % 100:02d}", f"s{i % 7}")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"f{i:05d}.txt"), "wb") as f:
        f.write(b"".join(random.choice(words) for _ in range(kb * 16)))
PY
  find "$src" -exec touch -d '2024-01-02 03:04:06' {} +
fi
[ -f "$work/a.tar.gz" ] || tar -C "$src" -czf "$work/a.tar.gz" .
[ -f "$work/a.tar.bz2" ] || tar -C "$src" -cjf "$work/a.tar.bz2" .
[ -f "$work/a.zip" ] || (cd "$src" && zip -qr "$work/a.zip" .)
bytes=$(du -sb "$src" | awk '{print $1}')

# Every run extracts into an empty folder; a run that changes its input starts from a fresh copy. Both untimed.
empty_out() {
  rm -rf "$work/out" && mkdir -p "$work/out"
  if [ -n "${prepare:-}" ]; then eval "$prepare"; fi
}
bench_before_each=empty_out
extract_diff() { tar -C "$work/out" -xzf "$work/a.tar.gz" && diff -rq "$src" "$work/out"; }
member=d37/s2/f04937.txt
tar_delete_gz() { gzip -dc "$work/out/d.tar.gz" | tar --delete -f - "./$member" | gzip >"$work/out/n.tar.gz"; }
export -f extract_diff tar_delete_gz
export work src member

bench_series vd-list-gz "$tool" list "$work/a.tar.gz"
bench_series tar-list-gz tar -tzf "$work/a.tar.gz"
bench_series vd-list-bz2 "$tool" list "$work/a.tar.bz2"
bench_series tar-list-bz2 tar -tjf "$work/a.tar.bz2"
bench_series vd-list-zip "$tool" list "$work/a.zip"
bench_series unzip-list unzip -l "$work/a.zip"
bench_series vd-extract-gz "$tool" extract "$work/a.tar.gz" "$work/out"
bench_series tar-extract-gz tar -C "$work/out" -xzf "$work/a.tar.gz"
bench_series vd-extract-zip "$tool" extract "$work/a.zip" "$work/out"
bench_series unzip-extract unzip -q "$work/a.zip" -d "$work/out"
bench_series vd-compare-gz "$tool" compare "$src" "$work/a.tar.gz"
bench_series tar-diff bash -c extract_diff
prepare='cp "$work/a.zip" "$work/out/d.zip"' bench_series vd-delete-zip "$tool" delete "$work/out/d.zip" "$member"
kept=$(unzip -Z1 "$work/out/d.zip" | wc -l)
prepare='cp "$work/a.zip" "$work/out/d.zip"' bench_series zip-delete zip -q -d "$work/out/d.zip" "$member"
[ "$(unzip -Z1 "$work/out/d.zip" | wc -l)" = "$kept" ] ||
  { echo "archive: the zip rewrite kept other members" >&2; exit 1; }
prepare='cp "$work/a.tar.gz" "$work/out/d.tar.gz"' bench_series vd-delete-gz "$tool" delete "$work/out/d.tar.gz" "$member"
# The rewrite writes names without their "./" (and no entry for "." itself): counted the same way.
members() { tar -tzf "$1" | sed 's,^\./,,' | grep -c .; }
kept=$(members "$work/out/d.tar.gz")
prepare='cp "$work/a.tar.gz" "$work/out/d.tar.gz"' bench_series tar-delete-gz bash -c tar_delete_gz
[ "$(members "$work/out/n.tar.gz")" = "$kept" ] ||
  { echo "archive: the tar.gz rewrite kept other members" >&2; exit 1; }

echo "archives of $files files, $bytes bytes (best_s spread_s cpu_s GB/s peak_kb):"
for name in vd-list-gz tar-list-gz vd-list-bz2 tar-list-bz2 vd-list-zip unzip-list vd-extract-gz tar-extract-gz \
            vd-extract-zip unzip-extract vd-compare-gz tar-diff vd-delete-zip zip-delete vd-delete-gz \
            tar-delete-gz; do
  echo "  $(bench_summary "$name" "$work/$name.runs" "$bytes")"
done
echo "  compare summary: $(tail -n 1 "$work/vd-compare-gz.out")"
python3 - "$work" <<'PY'
import sys
work = sys.argv[1]
def best(name):
    return min(float(l.split()[0]) for l in open(f"{work}/{name}.runs"))
for ours, theirs, goal in [("vd-list-gz", "tar-list-gz", 1.2), ("vd-list-bz2", "tar-list-bz2", 1.2),
                           ("vd-list-zip", "unzip-list", 1.2), ("vd-extract-gz", "tar-extract-gz", 1.2),
                           ("vd-extract-zip", "unzip-extract", 1.2), ("vd-compare-gz", "tar-diff", 1.3),
                           ("vd-delete-zip", "zip-delete", 1.5), ("vd-delete-gz", "tar-delete-gz", 1.2)]:
    print(f"  {ours} / {theirs}: {best(ours) / max(best(theirs), 1e-3):.2f}x (goal <= {goal})")
PY
