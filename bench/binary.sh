#!/usr/bin/env bash
# Generates binary inputs and runs bench-binary: the fast compare side by side with cmp (two 1 GB files
# equal but the last byte; throughput ratio) and the smart compare of 64 KiB, 1 MiB and 16 MiB inputs
# with scattered edits.
#   bench/binary.sh [work-folder]     (builds the release type first; RUNS=n repeats each run, default 3;
#                                      SIZE_MB=n sets the fast-compare size, default 1024; SMART_KIB="64 1024"
#                                      sets the smart-compare sizes, default "64 1024 16384")
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -gt 0 ]; then
  work=$1
else
  work=$(mktemp -d /tmp/vd-bench-binary.XXXXXX)
  trap 'rm -rf "$work"' EXIT
fi
runs=${RUNS:-3}
size_mb=${SIZE_MB:-1024}
mkdir -p "$work"
. "$root/bench/timing.sh"
tool=$(bench_tool bench-binary)

# Fast compare: B is A with its last byte changed.
a="$work/fast-a.bin"; b="$work/fast-b.bin"
if [ ! -s "$a" ] || [ ! -s "$b" ]; then
  head -c "$((size_mb * 1024 * 1024))" /dev/urandom >"$a"
  cp "$a" "$b"
  last=$(tail -c 1 "$a" | od -An -tu1 | tr -d ' ')
  printf "\\$(printf '%03o' $(((last + 1) % 256)))" | dd of="$b" bs=1 seek=$((size_mb * 1024 * 1024 - 1)) conv=notrunc status=none
fi
bytes=$((size_mb * 1024 * 1024 * 2))
# Both files once through the page cache, so neither tool pays for the first read.
cat "$a" "$b" >/dev/null
: >"$work/vd.runs"; : >"$work/cmp.runs"
for _ in $(seq "$runs"); do
  bench_once "$work/vd.out" "$work/time.txt" "$tool" "$a" "$b" >>"$work/vd.runs" || true
  bench_once "$work/cmp.out" "$work/time.txt" cmp "$a" "$b" >>"$work/cmp.runs" || true
done
echo "fast compare of two ${size_mb} MiB files (best_s spread_s cpu_s GB/s peak_kb):"
vd=$(bench_summary vdx-fast "$work/vd.runs" "$bytes"); echo "  $vd"
cm=$(bench_summary cmp "$work/cmp.runs" "$bytes"); echo "  $cm"
python3 - "$vd" "$cm" <<'PY'
import sys
vd, cm = sys.argv[1].split(), sys.argv[2].split()
print(f"  throughput ratio vdx/cmp: {float(vd[4]) / max(float(cm[4]), 1e-9):.2f}")
PY
echo "  blocks: $(head -n 1 "$work/vd.out")   cmp: $(cat "$work/cmp.out")"

# Smart compare: B is A with a byte changed, a few bytes inserted or deleted every few KiB.
edit() {
  python3 - "$1" "$2" <<'PY'
import random, sys
random.seed(7)
data = bytearray(open(sys.argv[1], "rb").read())
at = 1000
while at + 10 < len(data):
    r = random.randrange(3)
    if r == 0: data[at] = (data[at] + 1) % 256
    elif r == 1: data[at:at] = b"inserted"
    else: del data[at:at + 5]
    at += random.randrange(3000, 7000)
open(sys.argv[2], "wb").write(bytes(data))
PY
}
echo "smart compare with scattered edits (best_s spread_s cpu_s GB/s peak_kb):"
for kib in ${SMART_KIB:-64 1024 16384}; do
  sa="$work/smart-$kib-a.bin"; sb="$work/smart-$kib-b.bin"
  [ -s "$sa" ] || head -c "$((kib * 1024))" /dev/urandom >"$sa"
  [ -s "$sb" ] || edit "$sa" "$sb"
  : >"$work/smart.runs"
  for _ in $(seq "$runs"); do
    bench_once "$work/smart.out" "$work/time.txt" "$tool" --smart "$sa" "$sb" >>"$work/smart.runs" || true
  done
  echo "  $(bench_summary "smart-${kib}KiB" "$work/smart.runs" "$((kib * 1024 * 2))")  blocks: $(grep -c '^[acd] ' "$work/smart.out")"
done
