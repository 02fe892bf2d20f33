#!/usr/bin/env bash
# The quick check of two equal-sized files that differ only in their last byte (1 GB by default):
# `vdx -qc` side by side with `cmp -s`, start-up included: best wall time of RUNS runs, GB/s, peak
# memory and the ratio of throughputs (1 means as fast as cmp).
#   bench/quickcheck.sh [work-folder]     (builds the release program first; SIZE_MB, RUNS)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size_mb=${SIZE_MB:-1000}
runs=${RUNS:-3}
. "$root/bench/timing.sh"
bench_work qc "$@"
"$root/scripts/build" release vdx >/dev/null
vdx="${VD_BUILD_ROOT:-$root/build}/release/src/vdx"

bytes=$((size_mb * 1000 * 1000))
if [ ! -f "$work/a.bin" ] || [ "$(stat -c %s "$work/a.bin")" != "$bytes" ]; then
  head -c "$bytes" /dev/urandom >"$work/a.bin"
  cp "$work/a.bin" "$work/b.bin"
  # Flip the last byte of the copy.
  python3 - "$work/b.bin" <<'PY'
import sys
with open(sys.argv[1], 'r+b') as f:
    f.seek(-1, 2)
    last = f.read(1)[0]
    f.seek(-1, 2)
    f.write(bytes([last ^ 0xFF]))
PY
fi
# Both tools read from the page cache: one untimed pass each warms it.
cat "$work/a.bin" "$work/b.bin" >/dev/null

run() { # name command...: prints the summary line of $runs runs
  bench_series "$@"
  bench_summary "$1" "$work/$1.runs" "$((2 * bytes))"
}
echo "name best_s spread_s cpu_s GB/s peak_kb"
vd=$(DISPLAY= run vdx-qc "$vdx" -qc "$work/a.bin" "$work/b.bin")
cmpline=$(run cmp-s cmp -s "$work/a.bin" "$work/b.bin")
echo "$vd"
echo "$cmpline"
grep -qx Different "$work/vdx-qc.out" || { echo "vdx -qc did not report Different" >&2; exit 1; }
python3 - "$vd" "$cmpline" <<'PY'
import sys
vd, cm = (float(l.split()[1]) for l in sys.argv[1:3])
print(f"throughput ratio vdx/cmp: {cm / max(vd, 1e-3):.2f}")
PY
