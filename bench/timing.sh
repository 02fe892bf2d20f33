# Helpers the benchmark scripts source: the tool under test, one timed run, and the summary of several runs.

# bench_tool TARGET: builds the release target and prints the path of its program.
bench_tool() {
    local root log
    root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    log=$(mktemp)
    # A failed build must stop the bench: timing the last good program would report figures of old code.
    if ! "$root/scripts/build" release "$1" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "bench: the release build of $1 failed" >&2
        return 1
    fi
    rm -f "$log"
    echo "${VD_BUILD_ROOT:-$root/build}/release/bench/$1"
}

# bench_work NAME [folder]: sets `work` to the given folder (made if missing, kept), or to a new one under /tmp removed when the
# script exits. Called from the script's top level, so the trap is the script's.
bench_work() {
    if [ $# -gt 1 ]; then
        work=$2
    else
        work=$(mktemp -d "/tmp/vd-bench-$1.XXXXXX")
        trap 'rm -rf "$work"' EXIT
    fi
    mkdir -p "$work"
}

# bench_once OUT TIMEFILE command...: runs the command with its output in OUT; prints "wall_s cpu_s peak_kb".
# The wall time is the shell's, to the millisecond (the timer tool tells hundredths only, which moves a ratio of
# two short runs by several percent); like a session script's own clock it includes starting the timer tool.
bench_once() {
    local out=$1 timefile=$2 TIMEFORMAT=%3R
    shift 2
    # A command that exits non-zero (cmp and -qc on different files) still gives its figures; the timer tool
    # writes a status line before them.
    { time /usr/bin/time -f '%U %S %M' -o "$timefile" "$@" >"$out" 2>&3 || true; } 3>&2 2>"$timefile.wall"
    read -r user sys kb < <(tail -n 1 "$timefile")
    echo "$(tail -n 1 "$timefile.wall") $(python3 -c "print(f'{$user + $sys:.2f}')") $kb"
    rm -f "$timefile.wall"
}

# bench_series NAME command...: $runs runs of the command (bench_once), their lines in $work/NAME.runs and the
# last output in $work/NAME.out. The command named by $bench_before_each, when set, runs before each run, untimed
# (a script whose runs write into a folder empties it there).
bench_series() {
    local name=$1
    shift
    : >"$work/$name.runs"
    for _ in $(seq "$runs"); do
        [ -z "${bench_before_each:-}" ] || "$bench_before_each"
        bench_once "$work/$name.out" "$work/time.txt" "$@" >>"$work/$name.runs" || true
    done
}

# bench_summary NAME RUNSFILE BYTES: "NAME best_s spread_s cpu_s GB/s peak_kb" from bench_once lines: the best
# wall time, the spread of wall times, the CPU time of the best run, its throughput and the largest peak.
bench_summary() {
    python3 - "$1" "$2" "$3" <<'PY'
import sys
name, path, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
rows = [line.split() for line in open(path)]
best = min(rows, key=lambda r: float(r[0]))
walls = [float(r[0]) for r in rows]
print(name, best[0], f"{min(walls):.2f}-{max(walls):.2f}", best[1], f"{size / 1e9 / max(float(best[0]), 1e-3):.2f}",
      max(int(r[2]) for r in rows))
PY
}

# bench_gen_pair LINES PERMILLE OUT_A OUT_B: file A of numbered pseudo-random lines; B with PERMILLE/1000 of the lines
# changed, inserted or deleted (a third each), spread over the file.
bench_gen_pair() {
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

# bench_xvfb WORK: starts an X server of the bench's own on $display (BENCH_DISPLAY or a number picked at random);
# the server and the folder WORK go when the script ends.
bench_xvfb() {
    display=${BENCH_DISPLAY:-:$((90 + RANDOM % 100))}
    Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
    bench_xvfb_pid=$!
    trap "kill $bench_xvfb_pid 2>/dev/null || true; rm -rf '$1'" EXIT
    sleep 1
}

# bench_quiet_home HOME: a home whose program starts without questions and lets several instances run: a fresh
# home with git on the PATH asks whether to turn the Git integration on, and the question waits forever.
bench_quiet_home() {
    mkdir -p "$1/.korta/vdx"
    printf '[Settings]\nConfig Version=5\nAllowMultipleInstance=true\n[GITSettings]\nRun first scanning=false\n' \
        >"$1/.korta/vdx/vdx.conf"
}
