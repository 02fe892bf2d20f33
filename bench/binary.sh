#!/usr/bin/env bash
# Generates binary inputs and runs bench-binary beside peer tools on the same pairs: the fast compare
# beside cmp (two 1 GB files equal but the last byte; throughput ratio), and the smart compare beside GNU diff
# on one byte a line (`xxd -p -c1`, its hunks and common bytes), `cmp -l | wc -l` (the differing positions)
# and bsdiff (a patch) on pairs with scattered edits: 64 KiB, 1 MiB and 16 MiB with a few edits every few KiB,
# 1 MiB and 16 MiB with one every 800 bytes, and 1 MiB with 1 % of its bytes edited.
#   bench/binary.sh [work-folder]     (builds the release type first; RUNS=n repeats each run, default 3;
#                                      SIZE_MB=n sets the fast-compare size, default 1024; SMART_PAIRS sets the
#                                      smart-compare pairs as KIB:EDITS words, EDITS "sparse", "dense" (every
#                                      800 bytes) or "1pct", default "64:sparse 1024:sparse 1024:dense
#                                      1024:1pct 16384:sparse 16384:dense"; SMART_TIMEOUT=s ends a
#                                      smart run after s seconds, default 900; WORKERS=n gives the smart
#                                      compare's sweep n threads beside the main one, default the program's)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
smart_timeout=${SMART_TIMEOUT:-900}
# bsdiff is a peer of the smart compare; the set-up installs it as scripts/setup installs packages.
if ! command -v bsdiff >/dev/null; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends bsdiff >/dev/null ||
    { $SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends bsdiff >/dev/null; }
fi
size_mb=${SIZE_MB:-1024}
. "$root/bench/timing.sh"
bench_work binary "$@"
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

# Smart compare. "sparse": a byte changed, a few bytes inserted or deleted every few KiB; "dense": one
# about every 800 bytes; "1pct": one for about every hundred bytes.
edit() {
  python3 - "$1" "$2" "$3" <<'PY'
import random, sys
random.seed(7)
data = bytearray(open(sys.argv[1], "rb").read())
gap = {"sparse": (3000, 7000), "dense": (400, 1200), "1pct": (50, 150)}[sys.argv[3]]
at = 1000 if sys.argv[3] == "sparse" else 10
while at + 10 < len(data):
    r = random.randrange(3)
    if r == 0: data[at] = (data[at] + 1) % 256
    elif r == 1: data[at:at] = b"inserted"
    else: del data[at:at + 5]
    at += random.randrange(*gap)
open(sys.argv[2], "wb").write(bytes(data))
PY
}
# peer_runs RUNS_FILE command...: the runs of a peer on the current pair, its last output in peer.out.
peer_runs() {
  local file=$1
  shift
  : >"$file"
  for _ in $(seq "$runs"); do
    bench_once "$work/peer.out" "$work/time.txt" "$@" >>"$file" || true
  done
}
echo "smart compare beside diff on xxd -p -c1, cmp -l | wc -l and bsdiff (best_s spread_s cpu_s GB/s peak_kb):"
for pair in ${SMART_PAIRS:-64:sparse 1024:sparse 1024:dense 1024:1pct 16384:sparse 16384:dense}; do
  kib=${pair%%:*}; kind=${pair#*:}
  sa="$work/smart-$kib-a.bin"; sb="$work/smart-$kib-$kind-b.bin"
  [ -s "$sa" ] || head -c "$((kib * 1024))" /dev/urandom >"$sa"
  [ -s "$sb" ] || edit "$sa" "$sb" "$kind"
  total=$(( $(stat -c %s "$sa") + $(stat -c %s "$sb") ))
  : >"$work/smart.runs"
  status=ok
  for _ in $(seq "$runs"); do
    bench_once "$work/smart.out" "$work/time.txt" timeout "$smart_timeout" "$tool" --smart \
      ${WORKERS:+--workers "$WORKERS"} "$sa" "$sb" \
      >>"$work/smart.runs" || true
    # A run the timeout ended says so instead of a time; later runs would only end the same way.
    if grep -q "status 124" "$work/time.txt"; then
      status="timed out after ${smart_timeout} s"
      break
    fi
  done
  echo "  pair ${kib} KiB, ${kind} edits:"
  if [ "$status" = ok ]; then
    echo "    $(bench_summary vdx-smart "$work/smart.runs" "$total")  blocks: $(grep -c '^[acd] ' "$work/smart.out")" \
         "diff bytes: $(grep -m1 'diff' "$work/smart.out" | tr -s ' ')," \
         "$(grep -m1 'match' "$work/smart.out" | tr -s ' ')"
  else
    echo "    vdx-smart $status"
  fi
  # diff on one byte a line: the time includes turning both files into lines; its hunks and the bytes it
  # keeps common (file 1's bytes less those its hunks delete or change).
  peer_runs "$work/diff.runs" bash -c "diff <(xxd -p -c1 '$sa') <(xxd -p -c1 '$sb') >'$work/diff.txt'"
  echo "    $(bench_summary 'diff-xxd' "$work/diff.runs" "$total")  hunks: $(grep -c '^[0-9]' "$work/diff.txt")" \
       "common bytes: $(( $(stat -c %s "$sa") - $(grep -c '^<' "$work/diff.txt") ))"
  peer_runs "$work/cmp.runs" sh -c "cmp -l '$sa' '$sb' 2>/dev/null | wc -l"
  echo "    $(bench_summary 'cmp-l|wc-l' "$work/cmp.runs" "$total")  differing positions: $(cat "$work/peer.out")"
  peer_runs "$work/bsdiff.runs" bsdiff "$sa" "$sb" "$work/patch.bin"
  echo "    $(bench_summary bsdiff "$work/bsdiff.runs" "$total")  patch bytes: $(stat -c %s "$work/patch.bin")"
done
