#!/usr/bin/python3
"""Update service stand-in for tests, bound to 127.0.0.1 on a free port (printed on start).

  /ok/<n>            n bytes, announced
  /announce/<a>/<n>  n bytes while announcing a
  /redirect/<code>   the status with Location: /ok/10
  /truncate/<n>      announces n bytes, sends half, closes
  /stall/<ms>[/<b>]  b bytes (100 unless given), a pause of ms, b more
  /trickle/<n>/<ms>[/<b>]  n pieces of b bytes (10 unless given), one every ms (announced n * b)
  /oversend/<a>/<x>  announces a bytes of "o", then sends x bytes of "X" after them
  /unannounced/<n>   n bytes of "o" without a length, ended by closing the connection
  /status/<code>     an empty answer with that status
With --root DIR, a path naming a file inside DIR is answered with that file; --pause-ms N
pauses N ms after each 64 KiB of such a file. Such a file is served from where a
"Range: bytes=N-" header asks (206) unless --ignore-range is given (then always whole, 200);
with --cut-once N the first whole answer of each file closes the connection after N bytes.
With --cert FILE and --key FILE it speaks TLS.
It ends by itself when its standard input closes (the test that started it is gone) or after
--lifetime seconds (an hour unless given).
Every request line is printed as "REQUEST <path> <Accept-Encoding> <Connection>", followed by
the Range header when there is one.
"""
import argparse
import http.server
import os
import shutil
import ssl
import sys
import threading
import time


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, *args):
        pass

    def body(self, size, announced=None):
        self.send_response(200)
        self.send_header("Content-Length", str(size if announced is None else announced))
        self.end_headers()
        chunk = b"a" * 65536
        left = size
        while left > 0:
            part = min(left, len(chunk))
            self.wfile.write(chunk[:part])
            left -= part

    def release_file(self):
        root = self.server.root
        if not root:
            return None
        candidate = os.path.realpath(os.path.join(root, self.path.split("?")[0].lstrip("/")))
        return candidate if candidate.startswith(root + os.sep) and os.path.isfile(candidate) else None

    def send_release(self, release):
        size = os.path.getsize(release)
        start = 0
        asked = self.headers.get("Range", "")
        if asked.startswith("bytes=") and asked.endswith("-") and not self.server.ignore_range:
            start = int(asked[6:-1])
            if start >= size:
                self.send_response(416)
                self.send_header("Content-Range", "bytes */%d" % size)
                self.send_header("Content-Length", "0")
                self.end_headers()
                return
        cut = None
        if start == 0 and self.server.cut_once is not None and release not in self.server.cut_done:
            self.server.cut_done.add(release)
            cut = self.server.cut_once
        self.send_response(206 if start else 200)
        if start:
            self.send_header("Content-Range", "bytes %d-%d/%d" % (start, size - 1, size))
        self.send_header("Content-Length", str(size - start))
        self.end_headers()
        with open(release, "rb") as source:
            source.seek(start)
            if cut is not None:
                self.wfile.write(source.read(cut))
                self.wfile.flush()
                self.close_connection = True
            elif self.server.pause:
                for chunk in iter(lambda: source.read(65536), b""):
                    self.wfile.write(chunk)
                    self.wfile.flush()
                    time.sleep(self.server.pause)
            else:
                shutil.copyfileobj(source, self.wfile, 1 << 20)

    def do_GET(self):
        asked = self.headers.get("Range")
        print("REQUEST", self.path, self.headers.get("Accept-Encoding"), self.headers.get("Connection"),
              *([asked] if asked else []), flush=True)
        parts = self.path.strip("/").split("/")
        try:
            release = self.release_file()
            if release:
                self.send_release(release)
            elif parts[0] == "ok":
                self.body(int(parts[1]))
            elif parts[0] == "announce":
                self.body(int(parts[2]), int(parts[1]))
            elif parts[0] == "redirect":
                self.send_response(int(parts[1]))
                self.send_header("Location", "/ok/10")
                self.send_header("Content-Length", "0")
                self.end_headers()
            elif parts[0] == "truncate":
                size = int(parts[1])
                self.send_response(200)
                self.send_header("Content-Length", str(size))
                self.end_headers()
                self.wfile.write(b"t" * (size // 2))
                self.wfile.flush()
                self.close_connection = True
            elif parts[0] == "stall":
                half = int(parts[2]) if len(parts) > 2 else 100
                self.send_response(200)
                self.send_header("Content-Length", str(2 * half))
                self.end_headers()
                self.wfile.write(b"s" * half)
                self.wfile.flush()
                time.sleep(int(parts[1]) / 1000.0)
                self.wfile.write(b"s" * half)
            elif parts[0] == "trickle":
                count, pause = int(parts[1]), int(parts[2]) / 1000.0
                piece = int(parts[3]) if len(parts) > 3 else 10
                self.send_response(200)
                self.send_header("Content-Length", str(count * piece))
                self.end_headers()
                for _ in range(count):
                    self.wfile.write(b"r" * piece)
                    self.wfile.flush()
                    time.sleep(pause)
            elif parts[0] == "oversend":
                self.send_response(200)
                self.send_header("Content-Length", parts[1])
                self.end_headers()
                self.wfile.write(b"o" * int(parts[1]) + b"X" * int(parts[2]))
                self.wfile.flush()
                self.close_connection = True
            elif parts[0] == "unannounced":
                self.send_response(200)
                self.send_header("Connection", "close")
                self.end_headers()
                self.wfile.write(b"o" * int(parts[1]))
                self.wfile.flush()
                self.close_connection = True
            else:
                self.send_response(int(parts[1]) if parts[0] == "status" else 404)
                self.send_header("Content-Length", "0")
                self.end_headers()
        except (BrokenPipeError, ConnectionResetError):
            pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root")
    parser.add_argument("--pause-ms", type=int, default=0)
    parser.add_argument("--ignore-range", action="store_true")
    parser.add_argument("--cut-once", type=int)
    parser.add_argument("--lifetime", type=int, default=3600)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    args = parser.parse_args()
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    server.root = os.path.realpath(args.root) if args.root else None
    server.pause = args.pause_ms / 1000.0
    server.ignore_range = args.ignore_range
    server.cut_once = args.cut_once
    server.cut_done = set()
    server.daemon_threads = True
    print("PORT", server.server_address[1], flush=True)

    def watch_input():
        while sys.stdin.buffer.read(4096):
            pass
        os._exit(0)

    threading.Thread(target=watch_input, daemon=True).start()
    threading.Timer(args.lifetime, os._exit, (0,)).start()
    server.serve_forever()


if __name__ == "__main__":
    sys.exit(main())
