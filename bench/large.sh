#!/usr/bin/env bash
# Large-file mode side by side with GNU diff: a pair of 10M-line files (about 400 MB each, 0.1 % of the lines
# changed) compared in large-file mode, and a pair of 4 GiB files (equal but for scattered edits) compared
# with the file-backed engine. Prints wall time, peak RSS, their ratios and the load average.
#   bench/large.sh [work-folder]   (builds the release type first; SKIP_4G=1 leaves out the 4 GiB pair;
#                                   LINES=N takes N lines in place of 10M where the disk is short)
# A work folder made here is removed at the end; a given one keeps its inputs for the next call.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/timing.sh"
bench_work large "$@"
tool=$(bench_tool bench-diff)

# run NAME OUT command...: one timed run; prints "seconds max_rss_kib" and keeps the output.
run() {
  local out=$1
  shift
  /usr/bin/time -f "%e %M" -o "$work/time.txt" "$@" >"$out" 2>"$work/stderr.txt" || true
  tail -n 1 "$work/time.txt"
}

# gen_big LINES OUT_A OUT_B: numbered lines of 53 bytes; B has one line in 100000 changed.
gen_big() {
  awk -v n="$1" -v a="$2" -v b="$3" 'BEGIN {
    srand(7);
    for (i = 1; i <= n; i++) {
      line = sprintf("%012d the quick brown fox jumps over %08x", i, int(rand() * 4294967295));
      print line > a;
      if (i % 100000 == 50000) print line " edited" > b; else print line > b;
    }
  }'
}

printf "load average: %s\n" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-12s %8s %10s %8s %10s %7s %7s %5s\n" case vd_s vd_rss_kib diff_s diff_rss_kib t_ratio m_ratio same

compare_case() {
  local name=$1 mode=$2 a=$3 b=$4
  read -r vd_s vd_kb < <(run "$work/vd.out" "$tool" "$mode" "$a" "$b")
  grep -q "bench-diff: .* blocks" "$work/stderr.txt" || { echo "$name: bench-diff failed: $(cat "$work/stderr.txt")"; return; }
  read -r df_s df_kb < <(run "$work/diff.out" diff "$a" "$b")
  same=$(grep -v '^[<>-]' "$work/diff.out" | cmp -s - "$work/vd.out" && echo yes || echo no)
  printf "%-12s %8s %10s %8s %10s %7.2f %7.2f %5s\n" "$name" "$vd_s" "$vd_kb" "$df_s" "$df_kb" \
    "$(awk -v x="$vd_s" -v y="$df_s" 'BEGIN { print (y > 0 ? x / y : 0) }')" \
    "$(awk -v x="$vd_kb" -v y="$df_kb" 'BEGIN { print (y > 0 ? x / y : 0) }')" "$same"
}

lines=${LINES:-10000000}
a="$work/a-$lines.txt"; b="$work/b-$lines.txt"
[ -s "$a" ] && [ -s "$b" ] || bench_gen_pair "$lines" 1 "$a" "$b"
compare_case "$lines-large" --large "$a" "$b"

if [ "${SKIP_4G:-0}" != 1 ]; then
  a4="$work/a-4g.txt"; b4="$work/b-4g.txt"
  # 4 GiB at 53 bytes a line.
  [ -s "$a4" ] && [ -s "$b4" ] || gen_big 81037277 "$a4" "$b4"
  compare_case 4GiB-filebk --file-backed "$a4" "$b4"
fi
rm -f "$work/vd.out" "$work/diff.out" "$work/time.txt" "$work/stderr.txt"
