#!/usr/bin/env bash
# Line counting of a generated 1 GB text file: bench-linecount (the compared text file's counter) side by
# side with wc -l on the same file, warm cache: best wall time of RUNS runs, GB/s, peak memory and the
# throughput ratio (goal: at least 0.5 of wc -l). The file is made here and removed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size_mb=${SIZE_MB:-1000}
runs=${RUNS:-3}
"$root/scripts/build" release bench-linecount >/dev/null
tool="${VD_BUILD_DIR:-$root/build/release}/bench/bench-linecount"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lines of varied length (empty to about 200 bytes), LF-terminated, the last one too.
python3 - "$work/input.txt" "$size_mb" <<'PY'
import random, sys
path, mb = sys.argv[1], int(sys.argv[2])
random.seed(7)
words = "the quick brown fox jumps over a lazy dog while compare and merge tools count lines".split()
block = "".join(" ".join(random.choice(words) for _ in range(random.randint(0, 35))) + "\n"
                for _ in range(20000)).encode()
target = mb * 1000 * 1000
with open(path, "wb") as f:
    written = 0
    while written + len(block) <= target:
        f.write(block); written += len(block)
    rest = block[: target - written]
    f.write(rest[: rest.rfind(b"\n") + 1])
PY
input="$work/input.txt"
bytes=$(stat -c %s "$input")
cat "$input" >/dev/null # warm the page cache for both tools

measure() { # command...: prints "seconds peak_kb output" for the best of $runs runs
    local best="" rss=0 out=""
    for _ in $(seq "$runs"); do
        out=$(/usr/bin/time -f '%e %M' -o "$work/time" "$@")
        read -r wall kb <"$work/time"
        if [ -z "$best" ] || python3 -c "import sys; sys.exit(0 if $wall < $best else 1)"; then best=$wall; fi
        [ "$kb" -gt "$rss" ] && rss=$kb
    done
    echo "$best $rss ${out%% *}"
}

read -r vs vrss vcount < <(measure "$tool" "$input")
read -r ws wrss wcount < <(measure wc -l "$input")
printf '%-16s %10s %8s %12s %12s\n' tool seconds GB/s peak_rss_kb lines
for row in "bench-linecount $vs $vrss $vcount" "wc-l $ws $wrss $wcount"; do
    set -- $row
    printf '%-16s %10s %8s %12s %12s\n' "$1" "$2" "$(python3 -c "print(f'{$bytes/1e9/max($2,1e-3):.2f}')")" "$3" "$4"
done
echo "file: $bytes bytes; counts $([ "$vcount" = "$wcount" ] && echo agree || echo DIFFER)"
echo "throughput ratio (wc -l time / bench-linecount time): $(python3 -c "print(f'{$ws/max($vs,1e-3):.2f}x')") (goal >= 0.5x)"
