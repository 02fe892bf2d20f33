#!/usr/bin/env bash
# Editing a text session as a user does: the program opens a generated pair, then 1,000 characters are typed and
# 100 pastes of 50 lines made in the middle of the first file, each followed by the repaint of the pane. Prints the
# median and the slowest keystroke and paste in milliseconds, the first paste after the compare, and the first
# file's lines afterwards.
# Pairs: 100k lines, and 1M lines (skipped with SKIP_1M=1), 1 % of the lines changed.
#   bench/edit.sh            (builds the release tool first; BENCH_DISPLAY=:N)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/bench/timing.sh"
tool=$(bench_tool bench-edit)
work=$(mktemp -d)
bench_xvfb "$work"
mkdir -p "$work/home"
printf '%-6s %12s %12s %12s %12s %14s %10s\n' pair key_med_ms key_max_ms paste_med_ms paste_max_ms first_paste_ms lines
for n in 100000 ${SKIP_1M:+} 1000000; do
    [ "$n" = 1000000 ] && [ "${SKIP_1M:-0}" = 1 ] && continue
    bench_gen_pair "$n" 10 "$work/$n-a.txt" "$work/$n-b.txt"
    out=$(DISPLAY=$display HOME="$work/home" NO_AT_BRIDGE=1 GTK_A11Y=none timeout 900 "$tool" "$work/$n-a.txt" "$work/$n-b.txt" 2>/dev/null | tail -n 1)
    printf '%-6s %12s %12s %12s %12s %14s %10s\n' "$((n / 1000))k" $out
done
