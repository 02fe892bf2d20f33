#!/usr/bin/env bash
# A remote folder tree fetched whole over loopback FTP: bench-remote mirror (the batch download a remote folder
# compare runs) beside `lftp -c mirror` on the same tree of FILES small files in folders of PER_FOLDER, RUNS
# runs taken in turns, both over plain FTP. Prints the best wall time of each and the ratio lftp/bench-remote
# (goal: at most 1.2x lftp's time, so a ratio of at least 0.83x). Both copies are checked against the server's
# tree. The server (ProFTPD) is started here on 127.0.0.1 by the tests' launcher and stops with the script.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
files=${FILES:-10000}
per_folder=${PER_FOLDER:-100}
runs=${RUNS:-3}
. "$root/bench/timing.sh"
command -v lftp >/dev/null || { echo "remote-tree: lftp is not installed (scripts/setup installs it)" >&2; exit 1; }
tool=$(bench_tool bench-remote)
if [ $# -gt 0 ]; then bench_work remote-tree "$1"; else bench_work remote-tree; fi

dir="$work/srv"
mkdir -p "$dir"
mkfifo "$dir/hold"
/usr/bin/python3 "$root/tests/support/loopback_server.py" ftp "$dir" 3600 <"$dir/hold" >"$dir/info" &
exec {hold}>"$dir/hold"
for _ in $(seq 600); do
    [ -s "$dir/info" ] && break
    sleep 0.1
done
field() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$(head -n 1 "$dir/info")" "$1"; }
quote() { python3 -c 'import sys,urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$1"; }
port=$(field port); srv_root=$(field root); user=$(field user); password=$(field password)

python3 - "$srv_root/tree" "$files" "$per_folder" <<'PY'
import os, sys
top, files, per = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
for i in range(files):
    folder = os.path.join(top, f"d{i // per:04d}")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, f"f{i:05d}.txt"), "w") as f:
        f.write(f"file {i}\n" * (1 + i % 7))
PY

url="ftp://$user:$(quote "$password")@127.0.0.1:$port"
: >"$work/ours"; : >"$work/lftp"
for _ in $(seq "$runs"); do
    rm -rf "$work/ours.d" "$work/lftp.d"; mkdir -p "$work/ours.d"
    bench_once "$work/out" "$work/time" "$tool" mirror "$url/tree/" "$work/ours.d" >>"$work/ours"
    diff -rq "$srv_root/tree" "$work/ours.d/tree" >/dev/null || { echo "bench-remote fetched another tree" >&2; exit 1; }
    bench_once "$work/out" "$work/time" lftp -c "set net:max-retries 1; set ftp:ssl-allow no; open '$url'; mirror /tree '$work/lftp.d'" \
        >>"$work/lftp"
    diff -rq "$srv_root/tree" "$work/lftp.d" >/dev/null || { echo "lftp fetched another tree" >&2; exit 1; }
done
best() { awk '{ print $1 }' "$1" | sort -n | head -n 1; }
o=$(best "$work/ours"); p=$(best "$work/lftp")
printf '%-14s %12s %12s %8s\n' what bench-remote lftp ratio
printf '%-14s %12s %12s %8s\n' "ftp tree" "$o" "$p" "$(python3 -c "print(f'{$p/max($o,1e-3):.2f}x')")"
echo "$files files in folders of $per_folder; $runs runs each, best wall times in seconds"
