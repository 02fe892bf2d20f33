#!/usr/bin/env bash
# A local tree compared by size and date against its copy on loopback FTP and SFTP servers: bench-remote-folder
# (the remote side listed as a session's compare lists it) beside `lftp -c 'open URL; mirror --dry-run'` on the
# same tree of FILES small files in FOLDERS folders, RUNS runs taken in turns. Prints the best wall time of each,
# the ratio of ours to lftp's (goal: at most 1.2x) and the peak memory beside that of bench-folder comparing the
# local tree with a local copy (goal: at most 2x). Then a remote text pair: two files of TEXT_MB fetched and
# compared (bench-remote get twice, then bench-diff) beside curl fetching them and the same local compare (goal: at
# most 1.2x). The servers (ProFTPD, OpenSSH's daemon) are started here on 127.0.0.1 by the tests' launcher and stop
# with the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
files=${FILES:-10000}
folders=${FOLDERS:-500}
text_mb=${TEXT_MB:-20}
runs=${RUNS:-3}
. "$root/bench/timing.sh"
command -v lftp >/dev/null || { echo "remote-folder: lftp is not installed (scripts/setup installs it)" >&2; exit 1; }
tool=$(bench_tool bench-remote-folder)
local_tool=$(bench_tool bench-folder)
get_tool=$(bench_tool bench-remote)
diff_tool=$(bench_tool bench-diff)
if [ $# -gt 0 ]; then bench_work remote-folder "$1"; else bench_work remote-folder; fi

. "$root/bench/loopback-servers.sh"
start_tree_servers

# Times of the last day, whole minutes, as listings give them; the copies keep them.
python3 - "$work/tree" "$files" "$folders" <<'PY'
import os, sys, time
top, files, folders = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
base = (int(time.time()) - 86400) // 60 * 60
for i in range(files):
    folder = os.path.join(top, f"d{i % folders:04d}")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, f"f{i:05d}.txt")
    with open(path, "w") as f:
        f.write(f"file {i}\n" * (1 + i % 7))
    when = base + (i % 600) * 60
    os.utime(path, (when, when))
PY
cp -a "$work/tree" "$work/copy"
cp -a "$work/tree" "$ftp_root/tree"
cp -a "$work/tree" "$ssh_root/tree"

best() { awk '{ print $1 }' "$1" | sort -n | head -n 1; }
peak() { awk '{ print $3 }' "$1" | sort -n | tail -n 1; }
ratio() { python3 -c "print(f'{$1/max($2,1e-3):.2f}x')"; }
expect_same() { # OUT TOOL: every file the same
    grep -q "^$files same, 0 different, 0 only in first, 0 only in second, 0 errors" "$1" ||
        { echo "$2 did not find the trees the same: $(tail -n 1 "$1")" >&2; exit 1; }
}

: >"$work/local"
for _ in $(seq "$runs"); do
    bench_once "$work/out" "$work/time" "$local_tool" "$work/tree" "$work/copy" --method size-date >>"$work/local"
    expect_same "$work/out" bench-folder
done
local_kb=$(peak "$work/local")
printf '%-11s %12s %12s %8s %12s %8s\n' what ours lftp ratio peak_kb memory
printf '%-11s %12s %12s %8s %12s %8s\n' "local tree" "$(best "$work/local")" "" "" "$local_kb" "1.00x"
for kind in ftp sftp; do
    case $kind in
        ftp) ours_url=$ftp_url/tree/; ours_env=""
             lftp_open="set ftp:ssl-allow no; open '$ftp_url'; mirror --dry-run /tree" ;;
        sftp) ours_url=$ssh_url$ssh_root/tree/
              ours_env="BENCH_KEY=$key BENCH_KNOWN_HOSTS=$work/known_hosts"
              lftp_open="set sftp:connect-program '$ssh_program'; open -u '$ssh_user,' '$ssh_url';"
              lftp_open+=" mirror --dry-run $ssh_root/tree" ;;
    esac
    : >"$work/ours"; : >"$work/lftp"
    for _ in $(seq "$runs"); do
        bench_once "$work/out" "$work/time" env $ours_env "$tool" "$work/tree" "$ours_url" >>"$work/ours"
        expect_same "$work/out" bench-remote-folder
        bench_once "$work/lftp.out" "$work/time" lftp -c "set net:max-retries 1; $lftp_open '$work/tree'" \
            >>"$work/lftp"
        # lftp names what it would fetch: a file it takes for changed would be a line here.
        ! grep -q "get\|rm " "$work/lftp.out" || { echo "$kind: lftp took files for changed" >&2; exit 1; }
    done
    o=$(best "$work/ours"); p=$(best "$work/lftp"); kb=$(peak "$work/ours")
    printf '%-11s %12s %12s %8s %12s %8s\n' "$kind tree" "$o" "$p" "$(ratio "$o" "$p")" "$kb" \
        "$(ratio "$kb" "$local_kb")"
done

# The text pair: a file and a copy with every hundredth line changed, both on the FTP server.
python3 - "$ftp_root/one.txt" "$ftp_root/two.txt" "$text_mb" <<'PY'
import sys
one, two, mb = sys.argv[1], sys.argv[2], int(sys.argv[3])
lines = [f"line {i} of the remote text pair, some words to make it long enough\n" for i in range(mb * 15000)]
open(one, "w").writelines(lines)
open(two, "w").writelines(l if i % 100 else "changed " + l for i, l in enumerate(lines))
PY
: >"$work/pair.ours"; : >"$work/pair.peer"
for _ in $(seq "$runs"); do
    rm -f "$work/one.txt" "$work/two.txt"
    bench_once "$work/out" "$work/time" bash -c "'$get_tool' get '$ftp_url/one.txt' '$work/one.txt' >/dev/null &&
        '$get_tool' get '$ftp_url/two.txt' '$work/two.txt' >/dev/null &&
        '$diff_tool' '$work/one.txt' '$work/two.txt' >'$work/ours.diff'" >>"$work/pair.ours"
    rm -f "$work/one.txt" "$work/two.txt"
    bench_once "$work/out" "$work/time" bash -c "curl -s -o '$work/one.txt' '$ftp_url/one.txt' &&
        curl -s -o '$work/two.txt' '$ftp_url/two.txt' &&
        '$diff_tool' '$work/one.txt' '$work/two.txt' >'$work/peer.diff'" >>"$work/pair.peer"
    cmp -s "$work/ours.diff" "$work/peer.diff" || { echo "text pair: the compares differ" >&2; exit 1; }
done
o=$(best "$work/pair.ours"); p=$(best "$work/pair.peer")
printf '%-11s %12s %12s %8s\n' "text pair" "$o" "$p (curl)" "$(ratio "$o" "$p")"
echo "$files files in $folders folders, text pair of ${text_mb} MB files; $runs runs each, best wall times in seconds"
