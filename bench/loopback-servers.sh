# Sourced by the remote benches: loopback test servers started through the tests' launcher, and readers of the
# JSON line each prints. Needs $root and $work set.

# One launcher per server, its input held open by a writer this shell keeps: the server stops when the script ends.
start_server() { # KIND -> sets info_KIND (dashes in KIND become underscores)
    local kind=$1 dir="$work/srv-$1"
    mkdir -p "$dir"
    mkfifo "$dir/hold"
    /usr/bin/python3 "$root/tests/support/loopback_server.py" "$kind" "$dir" 3600 <"$dir/hold" >"$dir/info" &
    exec {hold}>"$dir/hold"
    for _ in $(seq 600); do
        [ -s "$dir/info" ] && break
        sleep 0.1
    done
    printf -v "info_${kind//-/_}" '%s' "$(head -n 1 "$dir/info")"
}
field() { python3 -c 'import json,sys; print(json.loads(sys.argv[1])[sys.argv[2]])' "$1" "$2"; }
quote() { python3 -c 'import sys,urllib.parse; print(urllib.parse.quote(sys.argv[1], safe=""))' "$1"; }
# The FTP server and OpenSSH's daemon, as the tree benches use them: sets ftp_root, ftp_url (with the login),
# ssh_root, ssh_port, ssh_user, ssh_url (no path), key (the daemon's plain key) and ssh_program (lftp's way in).
start_tree_servers() {
    start_server ftp
    start_server sshd
    ftp_root=$(field "$info_ftp" root); ssh_root=$(field "$info_sshd" root); ssh_port=$(field "$info_sshd" port)
    key=$(field "$info_sshd" key_plain)
    ftp_url="ftp://$(field "$info_ftp" user):$(quote "$(field "$info_ftp" password)")@127.0.0.1:$(field "$info_ftp" port)"
    ssh_user=$(field "$info_sshd" user)
    ssh_url="sftp://$ssh_user@127.0.0.1:$ssh_port"
    ssh_program="ssh -a -x -i $key -o StrictHostKeyChecking=no -o UserKnownHostsFile=/dev/null"
}
