#!/usr/bin/env bash
# The remote windows on a loopback FTP server: bench-remote-windows (the browser and the transfer queue, drawn
# under Xvfb) beside curl, RUNS runs taken in turns. A folder of ENTRIES files listed in the connected browser,
# from entering it in the folder box until its rows are painted, beside `curl` listing the same folder (goal: at
# most 1.2x curl's time + 0.2 s); then TRANSFERS downloads of SIZE_KB files, each a row of the transfer queue, with the share of their
# wall time the window thread was idle (goal: at least 90 %). Prints the best run of each. The server (ProFTPD) is
# started here on 127.0.0.1 by the tests' launcher and stops with the script. With DISPLAY set the windows go
# there; else xvfb-run finds a free display. (The login lives in ftp_user: bench_once reads its figures into
# "user".)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
entries=${ENTRIES:-10000}
transfers=${TRANSFERS:-100}
size_kb=${SIZE_KB:-256}
runs=${RUNS:-3}
. "$root/bench/timing.sh"
tool=$(bench_tool bench-remote-windows)
if [ $# -gt 0 ]; then bench_work remote-windows "$1"; else bench_work remote-windows; fi

. "$root/bench/loopback-servers.sh"
start_server ftp
ftp_root=$(field "$info_ftp" root); ftp_port=$(field "$info_ftp" port)
ftp_user=$(field "$info_ftp" user); ftp_password=$(field "$info_ftp" password)
ftp_url="ftp://$ftp_user:$(quote "$ftp_password")@127.0.0.1:$ftp_port"

mkdir -p "$ftp_root/many" "$ftp_root/xfer"
python3 - "$ftp_root/many" "$entries" "$ftp_root/xfer" "$transfers" "$size_kb" <<'PY'
import os, sys
many, xfer = sys.argv[1], sys.argv[3]
entries, transfers, size_kb = int(sys.argv[2]), int(sys.argv[4]), int(sys.argv[5])
for i in range(entries):
    with open(os.path.join(many, f"entry-{i:05d}.txt"), "w") as f:
        f.write("x" * (i % 100))
block = os.urandom(size_kb * 1024)
for i in range(transfers):
    with open(os.path.join(xfer, f"f{i:03d}.bin"), "wb") as f:
        f.write(block)
PY

run_windows() {
    if [ -n "${DISPLAY:-}" ]; then
        env NO_AT_BRIDGE=1 GTK_A11Y=none BENCH_USER="$ftp_user" BENCH_PASSWORD="$ftp_password" "$@"
    else
        env NO_AT_BRIDGE=1 GTK_A11Y=none BENCH_USER="$ftp_user" BENCH_PASSWORD="$ftp_password" \
            xvfb-run -a -s "-screen 0 1400x900x24" "$@"
    fi
}

: >"$work/windows"; : >"$work/curl"
for _ in $(seq "$runs"); do
    run_windows "$tool" "$ftp_port" /many "$entries" /xfer "$transfers" >>"$work/windows" 2>"$work/windows.err" ||
        { echo "bench-remote-windows failed: $(tail -n 3 "$work/windows.err")" >&2; exit 1; }
    bench_once "$work/curl.out" "$work/time" curl -s "$ftp_url/many/" >>"$work/curl"
    [ "$(wc -l <"$work/curl.out")" -eq "$entries" ] || { echo "curl listed another folder" >&2; exit 1; }
done

python3 - "$work/windows" "$work/curl" "$entries" "$transfers" "$size_kb" "$runs" <<'PY'
import sys
windows, curl, entries, transfers, size_kb, runs = sys.argv[1], sys.argv[2], *sys.argv[3:]
lists = [float(l.split()[1]) for l in open(windows) if l.startswith("browser_list ")]
moves = [l.split()[1:] for l in open(windows) if l.startswith("transfers ")]
peer = min(float(l.split()[0]) for l in open(curl))
ours = min(lists)
print(f"{'what':<16} {'ours':>9} {'curl':>9} {'goal':>9} {'ratio':>7}")
print(f"{'browser list':<16} {ours:9.3f} {peer:9.3f} {1.2 * peer + 0.2:9.3f} {ours / (1.2 * peer + 0.2):6.2f}x")
wall, cpu, idle = max(moves, key=lambda m: float(m[2]))
print(f"{'transfers':<16} {float(wall):9.3f} s wall, window thread {float(cpu):.3f} s CPU, {float(idle):.1f} % idle"
      f" (goal >= 90 %)")
print(f"{entries} entries listed; {transfers} transfers of {size_kb} KiB; {runs} runs, best of each"
      f" (ratio: ours / goal)")
PY
