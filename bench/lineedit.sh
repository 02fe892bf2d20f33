#!/usr/bin/env bash
# Working in the line editor on one long line: the program opens a pair whose first line is LENGTH letters long
# (100,000 unless given), opens the line editor on it and types, moves the caret, selects, jumps to the ends,
# clicks and deletes there. Prints the median milliseconds of each kind of key (its repaint included) for a short
# line and the long one: a figure that grows with the line is work done per key over the whole line.
#   bench/lineedit.sh [LENGTH]       (builds the release tool first; BENCH_DISPLAY=:N)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/timing.sh"
tool=$(bench_tool bench-lineedit)
work=$(mktemp -d)
bench_xvfb "$work"
bench_quiet_home "$work/home"
printf '%-8s %8s %8s %8s %8s %9s %8s %8s %8s\n' length type_ms left_ms right_ms select_ms home_end_ms click_ms \
    back_ms length_after
for n in 100 "${1:-100000}"; do
    awk -v n="$n" 'BEGIN { for (i = 0; i < n; i++) printf "%c", 97 + i % 26; print ""; print "second line" }' \
        >"$work/$n-a.txt"
    printf 'other\nsecond line\n' >"$work/$n-b.txt"
    out=$(DISPLAY=$display HOME="$work/home" NO_AT_BRIDGE=1 GTK_A11Y=none timeout 900 "$tool" "$work/$n-a.txt" \
        "$work/$n-b.txt" 2>/dev/null | tail -n 1)
    printf '%-8s %8s %8s %8s %8s %9s %8s %8s %8s\n' "$n" $out
done
