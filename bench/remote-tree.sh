#!/usr/bin/env bash
# A remote folder tree fetched whole over loopback FTP and SFTP: bench-remote mirror (the batch download a
# remote folder compare runs) beside `lftp -c mirror` on the same tree of FILES small files in folders of
# PER_FOLDER, RUNS runs taken in turns (FTP without TLS for both). Prints the best wall time of each and the ratio
# lftp/bench-remote (goal: at most 1.2x lftp's time, so a ratio of at least 0.83x). Both copies are checked
# against the server's tree. The servers (ProFTPD, OpenSSH's daemon) are started here on 127.0.0.1 by the tests'
# launcher and stop with the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
files=${FILES:-10000}
per_folder=${PER_FOLDER:-100}
runs=${RUNS:-3}
. "$root/bench/timing.sh"
command -v lftp >/dev/null || { echo "remote-tree: lftp is not installed (scripts/setup installs it)" >&2; exit 1; }
tool=$(bench_tool bench-remote)
if [ $# -gt 0 ]; then bench_work remote-tree "$1"; else bench_work remote-tree; fi

. "$root/bench/loopback-servers.sh"
start_tree_servers

python3 - "$ftp_root/tree" "$files" "$per_folder" <<'PY'
import os, sys
top, files, per = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
for i in range(files):
    folder = os.path.join(top, f"d{i // per:04d}")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"f{i:05d}.txt"), "w") as f:
        f.write(f"file {i}\n" * (1 + i % 7))
PY
cp -a "$ftp_root/tree" "$ssh_root/tree"

best() { awk '{ print $1 }' "$1" | sort -n | head -n 1; }
printf '%-14s %12s %12s %8s\n' what bench-remote lftp ratio
for kind in ftp sftp; do
    case $kind in
        ftp) srv_tree=$ftp_root/tree; ours_url=$ftp_url/tree/; ours_env=""
             lftp_open="set ftp:ssl-allow no; open '$ftp_url'; mirror /tree" ;;
        sftp) srv_tree=$ssh_root/tree; ours_url=$ssh_url$ssh_root/tree/
              ours_env="BENCH_KEY=$key BENCH_KNOWN_HOSTS=$work/known_hosts"
              lftp_open="set sftp:connect-program '$ssh_program'; open -u '$ssh_user,' '$ssh_url';"
              lftp_open+=" mirror $ssh_root/tree" ;;
    esac
    : >"$work/ours"; : >"$work/lftp"
    for _ in $(seq "$runs"); do
        rm -rf "$work/ours.d" "$work/lftp.d"; mkdir -p "$work/ours.d"
        bench_once "$work/out" "$work/time" env $ours_env "$tool" mirror "$ours_url" "$work/ours.d" >>"$work/ours"
        diff -rq "$srv_tree" "$work/ours.d/tree" >/dev/null ||
            { echo "$kind: bench-remote fetched another tree" >&2; exit 1; }
        bench_once "$work/out" "$work/time" lftp -c "set net:max-retries 1; $lftp_open '$work/lftp.d'" >>"$work/lftp"
        diff -rq "$srv_tree" "$work/lftp.d" >/dev/null || { echo "$kind: lftp fetched another tree" >&2; exit 1; }
    done
    o=$(best "$work/ours"); p=$(best "$work/lftp")
    printf '%-14s %12s %12s %8s\n' "$kind tree" "$o" "$p" "$(python3 -c "print(f'{$p/max($o,1e-3):.2f}x')")"
done
echo "$files files in folders of $per_folder; $runs runs each, best wall times in seconds"
