#!/usr/bin/env bash
# Generates a 100,000-row x 20-column CSV pair (1 % of cells changed, 0.5 % of rows inserted or deleted, two
# columns moved) and compares it with bench-table, with daff (the npm table diff, installed into the work folder
# when it is missing) and with GNU diff on the same files as text: wall time, peak RSS, ratios and what each found.
#   bench/table.sh [work-folder]     (builds the release type first; RUNS=n repeats each run, default 3)
# A work folder made here is removed at the end; a given one keeps its inputs and daff for the next call.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
. "$root/bench/timing.sh"
bench_work table "$@"
tool=$(bench_tool bench-table)

a="$work/a.csv"; b="$work/b.csv"
if [ ! -s "$a" ] || [ ! -s "$b" ]; then
  python3 "$root/bench/table-pair.py" "$a" "$b"
fi

daff="$work/daff/node_modules/.bin/daff"
if [ ! -x "$daff" ] && command -v npm >/dev/null; then
  npm install --silent --prefix "$work/daff" daff >/dev/null 2>&1 || true
fi

# measure CMD...: "best_seconds spread_seconds max_rss_kib" over `runs` runs (the tools exit 1 on differences).
measure() {
  local f="$work/time.txt" all=""
  for _ in $(seq "$runs"); do
    /usr/bin/time -f "%e %M" -o "$f" "$@" >/dev/null 2>&1 || true
    all+="$(tail -n 1 "$f")"$'\n'
  done
  printf "%s" "$all" | awk 'NR == 1 || $1 < b { b = $1 } NR == 1 || $1 > w { w = $1 } $2 > m { m = $2 }
                            END { printf "%.2f %.2f %d\n", b, w - b, m }'
}

size_kib=$(( ($(stat -c %s "$a") + $(stat -c %s "$b")) / 1024 ))
read -r vd_s vd_spr vd_kb < <(measure "$tool" "$a" "$b")
read -r df_s df_spr df_kb < <(measure diff "$a" "$b")
{ "$tool" "$a" "$b" 2>/dev/null || true; } > "$work/vd.out"
printf "inputs: 2 x 100000 rows x 20 columns, %d KiB together\n" "$size_kib"
printf "%-10s %8s %7s %10s %s\n" tool best_s spread peak_kib found
printf "%-10s %8s %7s %10s %s\n" bench-table "$vd_s" "$vd_spr" "$vd_kb" "$(tail -n 1 "$work/vd.out")"
printf "%-10s %8s %7s %10s %s\n" "GNU diff" "$df_s" "$df_spr" "$df_kb" \
  "lines -$(diff "$a" "$b" | grep -c '^<' || true) +$(diff "$a" "$b" | grep -c '^>' || true)"
ratio() { awk -v x="$1" -v y="$2" 'BEGIN { printf "%.2f", (y > 0 ? x / y : 0) }'; }
if [ -x "$daff" ]; then
  read -r da_s da_spr da_kb < <(measure "$daff" diff "$a" "$b")
  "$daff" diff --output "$work/daff.csv" "$a" "$b" >/dev/null 2>&1 || true
  # daff's rows: +++ inserted, --- deleted; its schema row: +++ and --- columns, ':' a moved one.
  found=$(awk -F, 'NR == 1 && $1 == "!" { for (i = 2; i <= NF; i++) { if ($i == "+++") ci++; if ($i == "---") cd++; if ($i == ":") { ci++; cd++ } } }
                   $1 == "+++" { ri++ } $1 == "---" { rd++ } $1 == "->" { for (i = 2; i <= NF; i++) if (index($i, "->")) c++ }
                   END { printf "rows +%d -%d, columns +%d -%d, cells %d", ri, rd, ci, cd, c }' "$work/daff.csv")
  printf "%-10s %8s %7s %10s %s\n" daff "$da_s" "$da_spr" "$da_kb" "$found"
  echo "bench-table / daff: time $(ratio "$vd_s" "$da_s")x (goal <= 0.5)"
else
  echo "daff: not found and npm could not install it; compared with GNU diff only"
fi
echo "bench-table / GNU diff: time $(ratio "$vd_s" "$df_s")x (goal <= 3)"
echo "bench-table peak / inputs: $(ratio "$vd_kb" "$size_kib")x (goal <= 2)"
rm -f "$work/vd.out" "$work/time.txt" "$work/daff.csv"
