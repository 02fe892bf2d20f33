#!/usr/bin/python3
# Starts one throwaway FTP, FTPS or SFTP server on 127.0.0.1 for a test, prints its details as one JSON line
# and stops it when the test closes our standard input or the time limit passes, whichever comes first.
#
#   loopback_server.py KIND FOLDER [LIMIT_SECONDS]
#
# KIND: ftp (plain and explicit TLS on one port), ftps-implicit, sftp-proftpd (password and key logins),
# sshd (key logins), faults (a scripted server that drops or stalls downloads), web and web-tls (HTTP and
# HTTPS with answers that go wrong, web_server.py). FOLDER holds the server's
# files; its "root" sub-folder is what the user sees. On the proftpd servers (ftp, ftps-implicit, sftp-proftpd) a
# folder "write-only" made there takes uploads but refuses its listing and downloads; "write-only-untimed" also
# refuses FTP's modification time query.
import json
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import time

USER = "tester"
PASSWORD = "pa$$ word\"x"
PASSPHRASE = "phrase of the key"
START_SECONDS = 20
# Starts on another free port when one was taken by another process before the server could bind it.
START_ATTEMPTS = 5


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def run(*words, **kw):
    subprocess.run(words, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kw)


def make_tls(folder):
    """A test CA and a server certificate for 127.0.0.1 it signs; a second, untrusted, self-signed one."""
    ca_key, ca = os.path.join(folder, "ca.key"), os.path.join(folder, "ca.pem")
    key, csr, cert = (os.path.join(folder, n) for n in ("server.key", "server.csr", "server.pem"))
    ext = os.path.join(folder, "ext.cnf")
    with open(ext, "w") as f:
        f.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n")
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", ca_key, "-out", ca, "-days", "2",
        "-subj", "/CN=Loopback Test CA")
    run("openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", key, "-out", csr, "-subj", "/CN=127.0.0.1")
    run("openssl", "x509", "-req", "-in", csr, "-CA", ca, "-CAkey", ca_key, "-CAcreateserial", "-out", cert,
        "-days", "2", "-extfile", ext)
    other_key, other = os.path.join(folder, "other.key"), os.path.join(folder, "other.pem")
    run("openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", other_key, "-out", other,
        "-days", "2", "-subj", "/CN=Other CA")
    return {"ca": ca, "other_ca": other, "key": key, "cert": cert}


def make_keys(folder):
    """Client keys, one without and one with a pass phrase, and host keys."""
    keys = {}
    for name, phrase in (("id_plain", ""), ("id_phrase", PASSPHRASE)):
        path = os.path.join(folder, name)
        run("ssh-keygen", "-q", "-t", "ed25519", "-N", phrase, "-f", path, "-C", name)
        keys[name] = path
    for name, kind in (("host_rsa", "rsa"), ("host_ed25519", "ed25519")):
        path = os.path.join(folder, name)
        run("ssh-keygen", "-q", "-t", kind, "-N", "", "-m", "PEM", "-f", path)
        keys[name] = path
    with open(os.path.join(folder, "authorized_keys"), "w") as out:
        for name in ("id_plain", "id_phrase"):
            out.write(open(keys[name] + ".pub").read())
    return keys


def proftpd_conf(folder, port, kind, tls, keys):
    passwd = os.path.join(folder, "ftpd.passwd")
    uid, gid = os.getuid(), os.getgid()
    root = os.path.join(folder, "root")
    run("ftpasswd", "--passwd", "--file", passwd, "--name", USER, "--uid", str(uid), "--gid", str(gid),
        "--home", root, "--shell", "/bin/false", "--stdin", input=PASSWORD.encode())
    lines = [
        'ServerName "loopback"', "ServerType standalone", "DefaultServer on", "Port %d" % port,
        "DefaultAddress 127.0.0.1", "SocketBindTight on", "UseIPv6 off", "UseReverseDNS off",
        "User %s" % subprocess.check_output(["id", "-un"]).decode().strip(),
        "Group %s" % subprocess.check_output(["id", "-gn"]).decode().strip(),
        "PidFile %s/proftpd.pid" % folder, "ScoreboardFile %s/proftpd.scoreboard" % folder,
        "DelayTable none", "WtmpLog off", "TransferLog none", "SystemLog %s/proftpd.log" % folder,
        "AuthOrder mod_auth_file.c", "AuthUserFile %s" % passwd, "RequireValidShell off", "RootLogin on",
        "DefaultRoot ~", "Umask 022", "AllowOverwrite on", "MaxInstances 30", "UseSendfile off",
        "PassivePorts %d %d" % (port + 1, port + 40), "TimeoutIdle 120", "AllowStoreRestart on",
        "<IfModule mod_facts.c>", "FactsAdvertise on", "</IfModule>",
        "<Limit SITE_CHMOD>", "AllowAll", "</Limit>",
        # A drop folder: files go in, but its listing and reads are refused (a listing then names nothing).
        "<Directory %s/write-only>" % root, "<Limit READ LIST NLST MLSD MLST STAT>", "DenyAll", "</Limit>",
        "</Directory>",
        # Another that also refuses the modification time, with a 550 that says so rather than "no such file".
        "<Directory %s/write-only-untimed>" % root, "<Limit READ LIST NLST MLSD MLST STAT MDTM>", "DenyAll",
        "</Limit>", "</Directory>",
    ]
    if tls:
        lines += ["<IfModule mod_digest.c>", "DigestEngine on", "</IfModule>"]
    if kind.startswith("sftp"):
        lines += ["<IfModule mod_sftp.c>", "SFTPEngine on", "SFTPLog %s/sftp.log" % folder,
                  "SFTPHostKey %s" % keys["host_ed25519"], "SFTPAuthorizedUserKeys file:%s/authorized_keys" % folder,
                  "SFTPAuthMethods publickey password", "SFTPCompression off", "</IfModule>"]
    if tls:
        lines += ["<IfModule mod_tls.c>", "TLSEngine on", "TLSLog %s/tls.log" % folder,
                  "TLSProtocol TLSv1.2 TLSv1.3", "TLSRSACertificateFile %s" % tls["cert"],
                  "TLSRSACertificateKeyFile %s" % tls["key"], "TLSVerifyClient off",
                  "TLSOptions NoSessionReuseRequired", "TLSRenegotiate none"]
        lines += ["TLSOptions UseImplicitSSL NoSessionReuseRequired"] if kind == "ftps-implicit" else []
        lines += ["TLSRequired on"] if kind == "ftps-implicit" else ["TLSRequired off"]
        lines += ["</IfModule>"]
    # mod_digest answers the checksum commands (XCRC, XMD5, XSHA1, XSHA256).
    modules = ["mod_tls.c", "mod_digest.c"] if tls else []
    if kind.startswith("sftp"):
        modules = ["mod_sftp.c"]
    load = ["<IfModule mod_dso.c>"] + ["LoadModule %s" % m for m in modules] + ["</IfModule>"]
    conf = os.path.join(folder, "proftpd.conf")
    with open(conf, "w") as f:
        f.write("\n".join(["ModulePath /usr/lib/proftpd"] + load + lines) + "\n")
    return conf


def sshd_conf(folder, port, keys):
    conf = os.path.join(folder, "sshd_config")
    with open(conf, "w") as f:
        f.write("\n".join([
            # ed25519 alone: with an RSA entry in the known-hosts file, the distribution's libssh2 1.10 copies
            # overlapping memory while it sets its key preferences, which the address checker stops.
            "ListenAddress 127.0.0.1", "Port %d" % port, "HostKey %s" % keys["host_ed25519"],
            "AuthorizedKeysFile %s/authorized_keys" % folder, "PasswordAuthentication no",
            "KbdInteractiveAuthentication no", "PubkeyAuthentication yes", "PermitRootLogin yes", "StrictModes no",
            "UsePAM no", "PidFile %s/sshd.pid" % folder, "Subsystem sftp internal-sftp", "LogLevel ERROR",
            "MaxStartups 30", "MaxSessions 30"]) + "\n")
    return conf


def faults_server(folder, port):
    """pyftpdlib, with two files whose downloads fail: drop.bin closes mid-way, stall.bin stops sending."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fault_ftpd.py")
    return ["/usr/bin/python3", script, os.path.join(folder, "root"), str(port), USER, PASSWORD]


def listening_sockets(port):
    """The inodes of the sockets listening on the port (TCP, IPv4 and IPv6)."""
    inodes = set()
    for table in ("/proc/net/tcp", "/proc/net/tcp6"):
        try:
            with open(table) as rows:
                next(rows)
                for row in rows:
                    fields = row.split()
                    if fields[3] == "0A" and int(fields[1].rsplit(":", 1)[1], 16) == port:
                        inodes.add(fields[9])
        except OSError:
            pass
    return inodes


def listens_on(pid, port):
    """Whether the process itself holds a socket listening on the port: a connection alone may reach another
    test's server that took the port between free_port() and our server's start, and ours then exits."""
    inodes = listening_sockets(port)
    try:
        fds = os.listdir("/proc/%d/fd" % pid)
    except OSError:
        return False
    for fd in fds:
        try:
            link = os.readlink("/proc/%d/fd/%s" % (pid, fd))
        except OSError:
            continue
        if link.startswith("socket:[") and link[8:-1] in inodes:
            return True
    return False


def wait_for_port(port, proc):
    deadline = time.time() + START_SECONDS
    while time.time() < deadline:
        if proc.poll() is not None:
            return False
        if listens_on(proc.pid, port):
            return True
        time.sleep(0.05)
    return False


def stop_on_signal(signum, frame):
    raise SystemExit(1) # runs the clean-up below, which stops the server


def main():
    signal.signal(signal.SIGTERM, stop_on_signal)
    signal.signal(signal.SIGHUP, stop_on_signal)
    test = os.getppid()
    kind, folder = sys.argv[1], os.path.abspath(sys.argv[2])
    limit = float(sys.argv[3]) if len(sys.argv) > 3 else 600
    os.makedirs(os.path.join(folder, "root"), exist_ok=True)
    os.chmod(folder, 0o755)
    tls, keys = None, None
    if kind in ("ftp", "ftps-implicit", "web-tls"):
        tls = make_tls(folder)
    if kind in ("sftp-proftpd", "sshd"):
        keys = make_keys(folder)
    for attempt in range(START_ATTEMPTS):
        status = serve(kind, folder, limit, test, tls, keys, last=attempt == START_ATTEMPTS - 1)
        if status is not None:
            return status
    return 1


def serve(kind, folder, limit, test, tls, keys, last):
    """Starts the server on a free port and serves until the test is done; None when another process took the
    port first (the caller tries another), else the exit status."""
    port = free_port()
    info = {"port": port, "user": USER, "password": PASSWORD, "root": os.path.join(folder, "root"),
            "passphrase": PASSPHRASE}
    if tls:
        info.update({"ca": tls["ca"], "other_ca": tls["other_ca"]})
    if keys:
        info.update({"key_plain": keys["id_plain"], "key_phrase": keys["id_phrase"]})
    if kind == "sshd":
        # sshd run by root wants its privilege separation folder, which the system's service would make.
        if os.getuid() == 0:
            os.makedirs("/run/sshd", mode=0o755, exist_ok=True)
        command = [shutil.which("sshd") or "/usr/sbin/sshd", "-D", "-e", "-f", sshd_conf(folder, port, keys)]
        info["user"] = subprocess.check_output(["id", "-un"]).decode().strip()
        info["root"] = folder + "/root"
    elif kind == "faults":
        command = faults_server(folder, port)
    elif kind in ("web", "web-tls"):
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "web_server.py")
        command = ["/usr/bin/python3", script, os.path.join(folder, "root"), str(port)]
        if tls:
            command += [tls["cert"], tls["key"]]
    else:
        command = ["/usr/sbin/proftpd", "-n", "-q", "-c", proftpd_conf(folder, port, kind, tls, keys)]
    log = open(os.path.join(folder, "server.out"), "wb")
    proc = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=log, stderr=log, start_new_session=True)
    try:
        if not wait_for_port(port, proc):
            if not last and proc.poll() is not None and listening_sockets(port):
                return None
            print(json.dumps({"error": "server did not start: " + open(log.name, errors="replace").read()[-2000:]}),
                  flush=True)
            return 1
        print(json.dumps(info), flush=True)
        deadline = time.time() + limit
        # Until the test closes our input or is gone, or the time is up.
        while time.time() < deadline and proc.poll() is None and os.getppid() == test:
            ready, _, _ = select.select([sys.stdin], [], [], 0.5)
            if ready and not sys.stdin.buffer.read1(4096):
                break
    finally:
        # The whole session: proftpd and sshd fork a child per connection.
        try:
            os.killpg(proc.pid, signal.SIGTERM)
            proc.wait(timeout=5)
        except (ProcessLookupError, subprocess.TimeoutExpired):
            try:
                os.killpg(proc.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
