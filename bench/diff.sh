#!/usr/bin/env bash
# Generates text inputs and runs bench-diff side by side with GNU diff: wall time, peak RSS and ratios.
#   bench/diff.sh [work-folder]     (builds the release type first; RUNS=n repeats each run, default 3)
# Wall times are the best of the runs with the spread (slowest - best) beside them, in seconds to the millisecond.
# A work folder made here is removed at the end; a given one keeps its inputs for the next call.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
. "$root/bench/timing.sh"
bench_work diff "$@"
tool=$(bench_tool bench-diff)

# measure CMD...: runs CMD `runs` times (both tools exit 1 when the files differ), each timed alike by
# bench_once to the millisecond (the timer tool's hundredths are coarse against runs of a fifth of a second);
# prints "best_seconds spread_seconds max_rss_kib".
measure() {
  local all=""
  for _ in $(seq "$runs"); do
    all+="$(bench_once /dev/null "$work/time.txt" "$@")"$'\n'
  done
  printf "%s" "$all" | awk 'NR == 1 || $1 < b { b = $1 } NR == 1 || $1 > w { w = $1 } $3 > m { m = $3 }
                            END { printf "%.3f %.3f %d\n", b, w - b, m }'
}

# Changed lines: lines the blocks take from either side, counted from the normal notation.
count_blocks() {
  awk -F'[acd]' '{ split($1, l, ","); split($2, r, ","); nl = (l[2] ? l[2] - l[1] + 1 : 1); nr = (r[2] ? r[2] - r[1] + 1 : 1);
                   if (index($0, "a")) nl = 0; if (index($0, "d")) nr = 0; s += nl + nr } END { print s + 0 }'
}

printf "%-9s %8s %7s %8s %7s %6s %10s %10s %6s %9s %9s %6s\n" case vd_best vd_spr diff_best diff_spr ratio \
  vd_rss_kib df_rss_kib ratio vd_chg diff_chg same
for spec in "1000000 10" "10000000 1"; do
  set -- $spec
  n=$1; pm=$2
  a="$work/a-$n.txt"; b="$work/b-$n.txt"
  [ -s "$a" ] && [ -s "$b" ] || bench_gen_pair "$n" "$pm" "$a" "$b"
  read -r vd_s vd_spr vd_kb < <(measure "$tool" "$a" "$b" 2>/dev/null)
  read -r df_s df_spr df_kb < <(measure diff "$a" "$b" 2>/dev/null)
  { "$tool" "$a" "$b" 2>/dev/null || true; } > "$work/vd.out"
  { diff "$a" "$b" || true; } > "$work/diff.out"
  vd_chg=$(count_blocks < "$work/vd.out")
  df_chg=$(grep -c '^[<>]' "$work/diff.out" || true)
  same=$(grep -v '^[<>-]' "$work/diff.out" | cmp -s - "$work/vd.out" && echo yes || echo no)
  printf "%-9s %8s %7s %8s %7s %6.2f %10s %10s %6.2f %9s %9s %6s\n" "${n}l" "$vd_s" "$vd_spr" "$df_s" "$df_spr" \
    "$(awk -v x="$vd_s" -v y="$df_s" 'BEGIN { print (y > 0 ? x / y : 0) }')" "$vd_kb" "$df_kb" \
    "$(awk -v x="$vd_kb" -v y="$df_kb" 'BEGIN { print (y > 0 ? x / y : 0) }')" "$vd_chg" "$df_chg" "$same"
  rm -f "$work/vd.out" "$work/diff.out" "$work/time.txt"
done
