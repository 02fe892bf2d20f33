#!/usr/bin/env bash
# Generates text inputs and runs bench-diff side by side with GNU diff: wall time, peak RSS and ratios.
#   bench/diff.sh [work-folder]     (builds the release type first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-$(mktemp -d /tmp/vd-bench-diff.XXXXXX)}
mkdir -p "$work"
"$root/scripts/build" release bench-diff >/dev/null
tool="${VD_BUILD_DIR:-$root/build/release}/bench/bench-diff"

# gen LINES PERMILLE OUT_A OUT_B: file A of numbered pseudo-random lines; B with PERMILLE/1000 of the lines
# changed, inserted or deleted (a third each), spread over the file.
gen() {
  awk -v n="$1" -v pm="$2" -v a="$3" -v b="$4" 'BEGIN {
    srand(42);
    for (i = 1; i <= n; i++) {
      line = sprintf("%08d %s the quick brown fox %d jumps over %x", i, (i % 7 ? "alpha" : "beta"), int(rand() * 1000000), i * 2654435761 % 4294967296);
      print line > a;
      r = rand() * 1000;
      if (r < pm / 3) { print line " changed" > b }
      else if (r < 2 * pm / 3) { print line > b; print "inserted " i > b }
      else if (r < pm) { }
      else { print line > b }
    }
  }'
}

measure() { # measure OUT_TIME_FILE cmd...: runs cmd, keeps "wall_seconds max_rss_kib" in the file
  local f=$1; shift
  /usr/bin/time -f "%e %M" -o "$f" "$@" >/dev/null 2>&1 || true
}

printf "%-10s %-8s %10s %10s %8s %12s %12s %8s %10s %10s\n" case tool wall_s diff_s ratio rss_kib diff_rss_kib ratio changed diff_chg
for spec in "1000000 10" "10000000 1"; do
  set -- $spec
  n=$1; pm=$2
  a="$work/a-$n.txt"; b="$work/b-$n.txt"
  [ -s "$a" ] && [ -s "$b" ] || gen "$n" "$pm" "$a" "$b"
  measure "$work/t-vd" "$tool" "$a" "$b"
  measure "$work/t-diff" diff "$a" "$b"
  read -r vd_s vd_kb < "$work/t-vd"
  read -r df_s df_kb < "$work/t-diff"
  # Changed lines: lines the blocks take from either side.
  vd_chg=$("$tool" "$a" "$b" 2>/dev/null | awk -F'[acd]' '{ split($1, l, ","); split($2, r, ","); nl = (l[2] ? l[2] - l[1] + 1 : 1); nr = (r[2] ? r[2] - r[1] + 1 : 1); if (index($0, "a")) nl = 0; if (index($0, "d")) nr = 0; s += nl + nr } END { print s + 0 }')
  df_chg=$(diff "$a" "$b" | grep -c '^[<>]' || true)
  printf "%-10s %-8s %10s %10s %8.2f %12s %12s %8.2f %10s %10s\n" "${n}l" bench-diff "$vd_s" "$df_s" \
    "$(echo "$vd_s $df_s" | awk '{ print ($2 > 0 ? $1 / $2 : 0) }')" "$vd_kb" "$df_kb" \
    "$(echo "$vd_kb $df_kb" | awk '{ print ($2 > 0 ? $1 / $2 : 0) }')" "$vd_chg" "$df_chg"
done
echo "inputs kept in $work"
