#!/usr/bin/python3
# A loopback FTP server whose downloads fail on purpose: "drop.bin" sends half its bytes and then closes the
# data connection with a failure reply; "stall.bin" sends a little and then nothing at all until stopped.
#
#   fault_ftpd.py ROOT PORT USER PASSWORD
import os
import sys
import time

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer

FILE_BYTES = 4 * 1024 * 1024
STALL_LIMIT_SECONDS = 120


class FaultHandler(FTPHandler):
    def ftp_RETR(self, file):
        name = os.path.basename(file)
        if name == "drop.bin":
            self.respond("150 Opening data connection.")
            conn = self.data_channel
            if conn is None:
                return
            conn.socket.sendall(b"d" * (FILE_BYTES // 2))
            conn.close()
            self.respond("426 Connection closed; transfer aborted.")
            return
        if name == "stall.bin":
            self.respond("150 Opening data connection.")
            conn = self.data_channel
            if conn is None:
                return
            conn.socket.sendall(b"s" * 1024)
            # Holds the whole server, which is what a stalled peer looks like from the client's side. A file
            # beside it says so while it lasts; the test lets it go on with another, taken away when seen.
            release = file + ".release"
            stalling = file + ".stalling"
            # A release left by a test whose stall had already run out would let this one go at once.
            if os.path.exists(release):
                os.remove(release)
            open(stalling, "w").close()
            deadline = time.time() + STALL_LIMIT_SECONDS
            while time.time() < deadline and not os.path.exists(release):
                time.sleep(0.05)
            if os.path.exists(release):
                os.remove(release)
            os.remove(stalling)
            conn.close()
            return
        return super().ftp_RETR(file)


def main():
    root, port, user, password = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    for name, byte in (("drop.bin", b"d"), ("stall.bin", b"s")):
        with open(os.path.join(root, name), "wb") as f:
            f.write(byte * FILE_BYTES)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, root, perm="elradfmwMT")
    FaultHandler.authorizer = authorizer
    FaultHandler.passive_ports = range(port + 1, port + 40)
    FaultHandler.use_sendfile = False
    server = FTPServer(("127.0.0.1", port), FaultHandler)
    server.serve_forever(timeout=0.5)


if __name__ == "__main__":
    main()
