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
