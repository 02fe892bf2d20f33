#!/usr/bin/env bash
# bench-diff --merge-all on file pairs whose 8-bit text comes early or after a long ASCII head: the saved
# result holds exactly the bytes of the first file.
set -euo pipefail
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head="$work/head"
for i in $(seq 0 4199); do
  printf '2026-01-01 10:00:00 host service[123]: request %d handled in 12 ms\n' "$i"
done > "$head"
status=0
for where in late early; do
  for side in 1 2; do
    accent=$([ "$side" = 1 ] && printf '\xe9' || printf '\xe8')
    tail="$work/tail$side"
    printf 'user Jos%s Mar\xeda\n' "$accent" > "$tail"
    if [ "$where" = late ]; then cat "$head" "$tail"; else cat "$tail" "$head"; fi > "$work/$where$side.txt"
  done
  if ! "$tool" --merge-all "$work/${where}1.txt" "$work/${where}2.txt" "$work/$where.out" 2> "$work/err"; then
    echo "$where: bench-diff failed: $(cat "$work/err")"; status=1; continue
  fi
  cmp "$work/${where}1.txt" "$work/$where.out" || { echo "$where: the saved bytes differ"; status=1; }
done
exit $status
