#!/usr/bin/python3
# A loopback HTTP or HTTPS server for the web-page tests: the files of ROOT, and a few answers that go wrong.
#
#   web_server.py ROOT PORT [CERT KEY]
#
#   /redirect/N     a chain of N redirects that ends at /page.html
#   /loop           redirects to itself for ever
#   /to-ftp         redirects to an ftp:// address
#   /endless        a body that never ends, sent without a length
#   /stall          headers, a few bytes, then nothing
#   /huge/N         a body of N MiB with its length announced
#   /status/N       an answer with status N and a body
import http.server
import os
import ssl
import sys
import time

ROOT, PORT = sys.argv[1], int(sys.argv[2])
CHUNK = b"x" * 65536


class Handler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, *args, **kw):
        super().__init__(*args, directory=ROOT, **kw)

    def log_message(self, *args):
        pass

    def answer(self, status, body=b"", headers=()):
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        parts = self.path.split("/")
        try:
            if self.path.startswith("/redirect/"):
                left = int(parts[2])
                target = "/page.html" if left <= 1 else "/redirect/%d" % (left - 1)
                return self.answer(302, b"moved", [("Location", target)])
            if self.path == "/loop":
                return self.answer(302, b"again", [("Location", "/loop")])
            if self.path == "/to-ftp":
                return self.answer(302, b"elsewhere", [("Location", "ftp://127.0.0.1:1/x.txt")])
            if self.path == "/endless":
                self.send_response(200)
                self.send_header("Content-Type", "text/plain")
                self.end_headers()
                deadline = time.time() + 120
                while time.time() < deadline:
                    self.wfile.write(CHUNK)
                return
            if self.path == "/stall":
                self.send_response(200)
                self.send_header("Content-Length", "1000")
                self.end_headers()
                self.wfile.write(b"begun")
                self.wfile.flush()
                time.sleep(120)
                return
            if self.path.startswith("/huge/"):
                size = int(parts[2]) * 1024 * 1024
                self.send_response(200)
                self.send_header("Content-Length", str(size))
                self.end_headers()
                for _ in range(size // len(CHUNK)):
                    self.wfile.write(CHUNK)
                return
            if self.path.startswith("/status/"):
                return self.answer(int(parts[2]), b"the server's own page for this status\n")
        except (BrokenPipeError, ConnectionResetError):
            return
        return super().do_GET()


server = http.server.ThreadingHTTPServer(("127.0.0.1", PORT), Handler)
server.daemon_threads = True
if len(sys.argv) > 4:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(sys.argv[3], sys.argv[4])
    server.socket = context.wrap_socket(server.socket, server_side=True)
server.serve_forever()
