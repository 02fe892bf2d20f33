#!/usr/bin/env bash
# A folder session as a user starts it (`vdx -d -r -dmb A B` under an X server of its own) on the folder engine's
# trees of 100,000 files: start to painted result, every folder opened, a repaint of both panes' page and a page
# scroll (medians of 50), peak memory; the headless compare of the same trees (bench-folder by size and date)
# runs beside it in the same run. Then the other folder-compare programs installed here are timed on the same
# trees to their result shown (cap 300 s), or told why not. Each figure of the session is the best of RUNS runs.
#   bench/folder-session.sh [work-folder]   (builds the release tools first; RUNS=n, FILES=n, FOLDERS=n,
#                                            BENCH_DISPLAY=:N, PEER_DISPLAY=:N, PEERS=0 leaves the peers out)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-3}
files=${FILES:-100000}
folders=${FOLDERS:-5000}
peer_cap=300
. "$root/bench/timing.sh"
bench_work folder-session "$@"
tool=$(bench_tool bench-foldersession)
headless=$(bench_tool bench-folder)
xdir=$(mktemp -d)
bench_xvfb "$xdir"
[ $# -gt 0 ] || trap "kill $bench_xvfb_pid 2>/dev/null; rm -rf '$xdir' '$work'" EXIT

# The trees of the engine's bench, with its large files kept to 1 MiB: they add nothing to the rows.
a="$work/a"; b="$work/b"
if [ ! -d "$a" ] || [ ! -d "$b" ]; then
    rm -rf "$a" "$b"
    python3 "$root/bench/folder_tree.py" "$a" "$b" "$files" "$folders" 1 >/dev/null
fi
# Both trees once through the page cache, so no run pays for the first read.
find "$a" "$b" -type f -print0 | xargs -0 cat >/dev/null

# A fresh home with git on the PATH asks whether to turn the Git integration on, and the question waits forever.
mkdir -p "$work/home/.korta/vdx"
[ -s "$work/home/.korta/vdx/vdx.conf" ] ||
    printf '[Settings]\nConfig Version=5\n[GITSettings]\nRun first scanning=false\n' >"$work/home/.korta/vdx/vdx.conf"
run_session_on() { # A B: prints "paint_s expand_ms repaint_ms scroll_ms peak_kb rows shown"
    local start out
    start=$(date +%s.%N)
    out=$(DISPLAY=$display HOME="$work/home" NO_AT_BRIDGE=1 GTK_A11Y=none timeout 600 "$tool" -d -r -dmb "$1" "$2" 2>/dev/null | tail -n 1)
    read -r painted expand repaint scroll peak rows shown <<<"$out"
    python3 -c "print(f'{$painted - $start:.3f}', '$expand', '$repaint', '$scroll', '$peak', '$rows', '$shown')"
}
run_session() { run_session_on "$a" "$b"; }
run_session >/dev/null   # a settled home: the first start writes the settings

: >"$work/runs"; : >"$work/headless"
for _ in $(seq "$runs"); do
    run_session >>"$work/runs"
    bench_once /dev/null "$work/time" "$headless" "$a" "$b" --method size-date >>"$work/headless" || true
done
read -r paint expand repaint scroll peak rows shown < <(awk 'NR == 1 || $1 < p { p = $1 } NR == 1 || $2 < e { e = $2 }
    NR == 1 || $3 < r { r = $3 } NR == 1 || $4 < s { s = $4 } NR == 1 || $5 < m { m = $5 }
    END { print p, e, r, s, m, $6, $7 }' "$work/runs")
read -r hwall _ hkb < <(sort -n "$work/headless" | head -n 1)
# The program's own footprint with a result of one row, and the engine's with none, to tell what the rows take.
mkdir -p "$work/e1" "$work/e2"
echo same >"$work/e1/f"; echo same >"$work/e2/f"
read -r _ _ _ _ base_kb _ < <(run_session_on "$work/e1" "$work/e2")
read -r _ _ hbase_kb < <(bench_once /dev/null "$work/time" "$headless" "$work/e1" "$work/e2" --method size-date || true)
# Private and file-mapped memory apart, one run each, sampled (bench/memory_split.py): the libraries' mapped code
# and data are clean pages shared with every program that maps them, most of the window's peak above the engine's.
read -r s_private s_mapped _ < <(DISPLAY=$display HOME="$work/home" NO_AT_BRIDGE=1 GTK_A11Y=none \
    python3 "$root/bench/memory_split.py" "$tool" -d -r -dmb "$a" "$b")
read -r h_private h_mapped _ < <(python3 "$root/bench/memory_split.py" "$headless" "$a" "$b" --method size-date)
ratio() { awk -v x="$1" -v y="$2" 'BEGIN { printf "%.2f", (y > 0 ? x / y : 0) }'; }
printf "trees: 2 x %d files in %d folders; %s result rows, %s shown with every folder open\n" "$files" "$folders" "$rows" "$shown"
printf "%-14s %10s %12s %12s %10s %12s\n" run paint_s expand_all_ms repaint_ms scroll_ms peak_kib
printf "%-14s %10s %12s %12s %10s %12s\n" session "$paint" "$expand" "$repaint" "$scroll" "$peak"
printf "%-14s %10s %12s %12s %10s %12s\n" bench-folder "$hwall" - - - "$hkb"
echo "painted / headless compare: $(ratio "$paint" "$hwall")x (goal <= 1.1)"
echo "repaint ${repaint} ms, page scroll ${scroll} ms (goal: repaint <= 5)"
echo "session peak / headless peak: $(ratio "$peak" "$hkb")x (goal <= 2)"
echo "private memory: session $s_private KiB, headless $h_private KiB: $(ratio "$s_private" "$h_private")x; file-mapped: $s_mapped and $h_mapped KiB"
echo "above a one-row compare: session $(( peak - base_kb )) KiB (from $base_kb), bench-folder $(( hkb - hbase_kb )) KiB (from $hbase_kb)"
echo "best of $runs runs; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
rm -f "$work/runs" "$work/headless" "$work/time"

[ "${PEERS:-1}" = 1 ] || exit 0
# The peers on an X server of their own, in a home of their own (no cursor blink, which would keep their picture
# changing). A peer's result is shown when its screen stops changing: the time is that of the last change
# before 5 s without one.
peer_display=${PEER_DISPLAY:-:$((90 + RANDOM % 100))}
Xvfb "$peer_display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
peer_xvfb=$!
trap "kill $bench_xvfb_pid $peer_xvfb 2>/dev/null; rm -rf '$xdir' $([ $# -gt 0 ] || echo "'$work'")" EXIT
sleep 1
peer_home="$work/peer-home"
mkdir -p "$peer_home/.config/gtk-3.0"
printf '[Settings]\ngtk-cursor-blink=false\n' >"$peer_home/.config/gtk-3.0/settings.ini"
time_peer() { # NAME command...: prints "NAME seconds" or "NAME why"
    local name=$1 pid start now last shot prev="" quiet=0
    shift
    if ! command -v "$1" >/dev/null; then
        echo "$name not run: $1 is not installed ($(apt-cache policy "$name" 2>/dev/null | awk '/Candidate/ { print "candidate " $2 }'))"
        return
    fi
    start=$(date +%s.%N)
    DISPLAY=$peer_display HOME="$peer_home" XDG_CONFIG_HOME="$peer_home/.config" NO_AT_BRIDGE=1 "$@" >/dev/null 2>&1 &
    pid=$!
    last=$start
    while :; do
        sleep 0.5
        now=$(date +%s.%N)
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "$name ended before showing a result"; return
        fi
        shot=$(DISPLAY=$peer_display import -window root rgb:- 2>/dev/null | md5sum | cut -c1-32)
        if [ "$shot" != "$prev" ]; then
            prev=$shot; last=$now; quiet=0
        else
            quiet=$((quiet + 1))
        fi
        if [ "$quiet" -ge 10 ] && [ "$(awk -v l="$last" -v s="$start" 'BEGIN { print (l > s + 1) }')" = 1 ]; then
            echo "$name $(awk -v l="$last" -v s="$start" 'BEGIN { printf "%.1f s to its result shown (last screen change)", l - s }')"
            break
        fi
        if awk -v n="$now" -v s="$start" -v c="$peer_cap" 'BEGIN { exit !(n - s > c) }'; then
            echo "$name not done within ${peer_cap} s (its screen still changing)"
            break
        fi
    done
    DISPLAY=$peer_display import -window root "/tmp/folder-session-$name.png" 2>/dev/null || true
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
}
echo "peers on the same trees (load average $(cut -d' ' -f1-3 /proc/loadavg)):"
time_peer meld meld "$a" "$b"
time_peer kdiff3 kdiff3 "$a" "$b"
