#!/usr/bin/env bash
# Line counting of a generated 1 GB text file: bench-linecount (the compared text file's counter) side by
# side with wc -l on the same file, warm cache, RUNS runs taken in turns: best wall time, spread, CPU time
# of the best run, GB/s, peak memory and the throughput ratio (goal: at least 0.5 of wc -l). The file is
# made here and removed at the end.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size_mb=${SIZE_MB:-1000}
runs=${RUNS:-5}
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

once() { # command...: "wall_s cpu_s peak_kb first_word_of_output" of one run
    local out
    out=$(/usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@")
    read -r wall user sys kb <"$work/time"
    echo "$wall $(python3 -c "print(f'{$user + $sys:.2f}')") $kb ${out%% *}"
}

# Taken in turns, so a burst of load elsewhere on the machine falls on both tools alike.
for _ in $(seq "$runs"); do
    once "$tool" "$input" >>"$work/ours"
    once wc -l "$input" >>"$work/peer"
done
summary() { # name file: "name best spread cpu_of_best GB/s peak_kb lines"
    python3 - "$1" "$2" "$bytes" <<'PY'
import sys
name, path, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
rows = [line.split() for line in open(path)]
best = min(rows, key=lambda r: float(r[0]))
walls = [float(r[0]) for r in rows]
print(name, best[0], f"{min(walls):.2f}-{max(walls):.2f}", best[1], f"{size / 1e9 / max(float(best[0]), 1e-3):.2f}",
      max(int(r[2]) for r in rows), best[3])
PY
}
read -r _ vbest vspread vcpu vgbs vrss vcount < <(summary bench-linecount "$work/ours")
read -r _ wbest wspread wcpu wgbs wrss wcount < <(summary wc-l "$work/peer")
printf '%-16s %8s %12s %8s %8s %12s %12s\n' tool best_s spread_s cpu_s GB/s peak_rss_kb lines
printf '%-16s %8s %12s %8s %8s %12s %12s\n' bench-linecount "$vbest" "$vspread" "$vcpu" "$vgbs" "$vrss" "$vcount"
printf '%-16s %8s %12s %8s %8s %12s %12s\n' wc-l "$wbest" "$wspread" "$wcpu" "$wgbs" "$wrss" "$wcount"
echo "file: $bytes bytes, $runs runs each; counts $([ "$vcount" = "$wcount" ] && echo agree || echo DIFFER)"
echo "throughput ratio (wc -l best / bench-linecount best): $(python3 -c "print(f'{$wbest/max($vbest,1e-3):.2f}x')") (goal >= 0.5x)"
