#!/usr/bin/env bash
# Printing a text result of about 200 pages into a PostScript file without the print dialog (the toolkit's own
# PostScript printer), beside enscript printing the left file into PostScript at the same number of lines a page.
# Each figure is the best of RUNS runs (default 3): the print command's wall time, the pages each wrote, and the
# ratio. enscript is timed as a whole process; the program's figure is its print command alone.
#   bench/print.sh       (builds the release tool first; RUNS, PAGES (default 200), BENCH_DISPLAY=:N)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
want=${PAGES:-200}
. "$root/bench/timing.sh"
command -v enscript > /dev/null || { echo "print.sh: enscript is not installed" >&2; exit 2; }
tool=$(bench_tool bench-print)
work=$(mktemp -d)
bench_xvfb "$work"
mkdir -p "$work/home"

pages() { grep -c '^%%Page: ' "$1" || true; }
# print_once a b: prints "seconds pages"
print_once() {
    local out
    out=$(DISPLAY=$display HOME="$work/home" NO_AT_BRIDGE=1 GTK_A11Y=none VD_BENCH_PRINT_OUT="$work/out.ps" \
          timeout 600 "$tool" "$1" "$2" 2>/dev/null | tail -n 1)
    read -r seconds printed <<<"$out"
    [ "$printed" = 1 ] || { echo "print.sh: the program did not print" >&2; exit 1; }
    echo "$seconds $(pages "$work/out.ps")"
}

# A short pair tells the rows a page holds; the measured pair is as long as the pages asked for need.
bench_gen_pair 4000 10 "$work/a.txt" "$work/b.txt"
read -r _ few < <(print_once "$work/a.txt" "$work/b.txt")
lines=$(( 4000 * want / few ))
bench_gen_pair "$lines" 10 "$work/a.txt" "$work/b.txt"
per_page=$(( (lines + want - 1) / want ))

best() { sort -n | head -n 1; }
: > "$work/vdx"; : > "$work/enscript"
for _ in $(seq "$runs"); do
    print_once "$work/a.txt" "$work/b.txt" >> "$work/vdx"
    start=$(date +%s%N)
    enscript -q --lines-per-page="$per_page" -p "$work/enscript.ps" "$work/a.txt"
    echo "$(( ($(date +%s%N) - start) / 1000000 ))e-3 $(pages "$work/enscript.ps")" >> "$work/enscript"
done
read -r vs vp < <(best < "$work/vdx")
read -r es ep < <(awk '{ printf "%.3f %s\n", $1, $2 }' "$work/enscript" | best)
printf '%-9s %8s %6s\n' case best_s pages
printf '%-9s %8s %6s\n' vdx "$vs" "$vp" enscript "$es" "$ep"
python3 -c "print('vdx/enscript %.2f (lines %d, %d a page for enscript)' % ($vs / max($es, 1e-3), $lines, $per_page))"
