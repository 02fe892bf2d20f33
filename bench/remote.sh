#!/usr/bin/env bash
# Remote transfers over loopback servers: bench-remote (the remote-file protocols as a remote open or save runs
# them) side by side with curl on the same URL, RUNS runs taken in turns: a SIZE_MB file fetched and sent over
# FTP, FTPS (TLS on control and data, and implicit) and SFTP, and a folder of ENTRIES files listed, plainly and
# with each entry's size and time asked. Prints the
# best wall time of each tool and the ratio curl/bench-remote (goal: at least 0.9x for transfers; a listing at
# most 1.2x curl's time, so a ratio of at least 0.83x); OpenSSH's sftp fetch is given beside the SFTP figure.
# The servers (ProFTPD, OpenSSH's daemon) are started here on 127.0.0.1 by the tests' launcher and stop with
# the script. Each run holds three copies of the file at most (SIZE_MB 1024 needs some 3 GB free).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size_mb=${SIZE_MB:-1024}
entries=${ENTRIES:-10000}
runs=${RUNS:-3}
. "$root/bench/timing.sh"
tool=$(bench_tool bench-remote)
if [ $# -gt 0 ]; then bench_work remote "$1"; else bench_work remote; fi

. "$root/bench/loopback-servers.sh"

start_server ftp
start_server ftps-implicit
start_server sshd
ftp_port=$(field "$info_ftp" port); ftp_root=$(field "$info_ftp" root); ca=$(field "$info_ftp" ca)
imp_port=$(field "$info_ftps_implicit" port); imp_root=$(field "$info_ftps_implicit" root)
imp_ca=$(field "$info_ftps_implicit" ca)
ssh_port=$(field "$info_sshd" port); ssh_root=$(field "$info_sshd" root); ssh_user=$(field "$info_sshd" user)
key=$(field "$info_sshd" key_plain)
login="$(field "$info_ftp" user):$(quote "$(field "$info_ftp" password)")"

# The file to fetch in each server's folder, and a folder of many small files to list.
head -c "$((size_mb * 1024 * 1024))" /dev/urandom >"$work/payload.bin"
# Linked, not copied: the servers' folders share the work folder's file system, and a disk is soon full.
for r in "$ftp_root" "$imp_root" "$ssh_root"; do ln "$work/payload.bin" "$r/payload.bin"; done
mkdir -p "$ftp_root/many"
python3 - "$ftp_root/many" "$entries" <<'PY'
import os, sys
for i in range(int(sys.argv[2])):
    open(os.path.join(sys.argv[1], f"entry-{i:05d}.txt"), "w").close()
PY
bytes=$(stat -c %s "$work/payload.bin")

declare -A url curlopts
url[ftp]="ftp://$login@127.0.0.1:$ftp_port"
url[ftpes]="ftpes://$login@127.0.0.1:$ftp_port"
url[ftps]="ftps://$login@127.0.0.1:$imp_port"
url[sftp]="sftp://$ssh_user@127.0.0.1:$ssh_port$ssh_root"
curl_url() { # the same place as curl names it
    case $1 in
        ftpes) echo "ftp://$login@127.0.0.1:$ftp_port$2" ;;
        *) echo "${url[$1]}$2" ;;
    esac
}
curl_opts() {
    case $1 in
        ftpes) echo "--ssl-reqd --cacert $ca" ;;
        ftps) echo "--cacert $imp_ca" ;;
        sftp) echo "--key $key --pubkey $key.pub --insecure" ;;
        *) echo "" ;;
    esac
}
env_for() {
    case $1 in
        ftpes) echo "BENCH_CA=$ca" ;;
        ftps) echo "BENCH_CA=$imp_ca" ;;
        sftp) echo "BENCH_KEY=$key BENCH_KNOWN_HOSTS=$work/known_hosts" ;;
        *) echo "" ;;
    esac
}

best() { awk '{ print $1 }' "$1" | sort -n | head -n 1; }
sent_file() { case $1 in ftp|ftpes) echo "$ftp_root/sent.bin" ;; ftps) echo "$imp_root/sent.bin" ;; sftp) echo "$ssh_root/sent.bin" ;; esac; }
check_sent() { # KIND TOOL: the upload arrived whole, and goes again to keep the disk free
    [ "$(stat -c %s "$(sent_file "$1")" 2>/dev/null)" = "$bytes" ] || { echo "$1: $2 did not send the whole file" >&2; exit 1; }
    rm -f "$(sent_file "$1")"
}
ratio() { python3 -c "print(f'{$1/max($2,1e-3):.2f}x')"; }
printf '%-7s %-5s %12s %12s %8s\n' kind what bench-remote curl ratio
for kind in ftp ftpes ftps sftp; do
    : >"$work/get.ours"; : >"$work/get.peer"; : >"$work/put.ours"; : >"$work/put.peer"
    for _ in $(seq "$runs"); do
        rm -f "$work/got.bin"
        bench_once "$work/out" "$work/time" env $(env_for $kind) "$tool" get "${url[$kind]}/payload.bin" \
            "$work/got.bin" >>"$work/get.ours"
        cmp -s "$work/got.bin" "$work/payload.bin" || { echo "$kind: bench-remote fetched other bytes" >&2; exit 1; }
        rm -f "$work/got.bin"
        bench_once "$work/out" "$work/time" curl -s $(curl_opts $kind) -o "$work/got.bin" \
            "$(curl_url $kind /payload.bin)" >>"$work/get.peer"
        cmp -s "$work/got.bin" "$work/payload.bin" || { echo "$kind: curl fetched other bytes" >&2; exit 1; }
        rm -f "$work/got.bin"
        bench_once "$work/out" "$work/time" env $(env_for $kind) "$tool" put "$work/payload.bin" \
            "${url[$kind]}/sent.bin" >>"$work/put.ours"
        check_sent $kind bench-remote
        bench_once "$work/out" "$work/time" curl -s $(curl_opts $kind) -T "$work/payload.bin" \
            "$(curl_url $kind /sent.bin)" >>"$work/put.peer"
        check_sent $kind curl
    done
    for what in get put; do
        o=$(best "$work/$what.ours"); p=$(best "$work/$what.peer")
        printf '%-7s %-5s %12s %12s %8s\n' "$kind" "$what" "$o" "$p" "$(ratio "$p" "$o")"
    done
done

: >"$work/sftp.tool"
for _ in $(seq "$runs"); do
    echo "get $ssh_root/payload.bin $work/got.bin" >"$work/sftp.batch"
    bench_once "$work/out" "$work/time" sftp -q -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null \
        -i "$key" -P "$ssh_port" -b "$work/sftp.batch" "$ssh_user@127.0.0.1" >>"$work/sftp.tool"
    rm -f "$work/got.bin"
done
echo "OpenSSH sftp get: $(best "$work/sftp.tool") s"

: >"$work/list.ours"; : >"$work/list.peer"
for _ in $(seq "$runs"); do
    bench_once "$work/list.out" "$work/time" "$tool" list "${url[ftp]}/many/" >>"$work/list.ours"
    bench_once "$work/out" "$work/time" curl -s "$(curl_url ftp /many/)" >>"$work/list.peer"
done
read -r listed _ <"$work/list.out"
o=$(best "$work/list.ours"); p=$(best "$work/list.peer")
printf '%-7s %-5s %12s %12s %8s\n' ftp list "$o" "$p" "$(ratio "$p" "$o")"
# The listing as accounts with "Use MDTM and SIZE" ask it: one SIZE and one MDTM per entry on the listing's
# connection (the server refuses SIZE in ASCII mode; a refusal must not cost a new login).
: >"$work/refine.ours"
for _ in $(seq "$runs"); do
    bench_once "$work/out" "$work/time" env BENCH_REFINE=1 "$tool" list "${url[ftp]}/many/" >>"$work/refine.ours"
done
printf '%-7s %-5s %12s %12s\n' ftp refine "$(best "$work/refine.ours")" "(no peer)"
echo "file: $bytes bytes; listing: $listed of $entries entries; $runs runs each, best wall times in seconds"
