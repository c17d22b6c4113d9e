#!/usr/bin/env python3
"""A local tile server for the tests of the tile reader, on 127.0.0.1 only.

    tileserver.py --script FILE --log FILE [--cert FILE --key FILE] [--time-limit SECONDS]

Listens on a free port and prints "PORT <n>" on its first output line. It stops by itself
when its standard input closes (the test ended or died) or after the time limit.

The script (JSON, read again at every request) maps a path to what each request gets:
    {"/xyz/std/1/0/0.png": {"HEAD": [404], "GET": [503, 503, {"status": 200, "file": "t.png"}]}}
Each request of a method on a path takes the next answer of its list, the last one again
once the list is used up. A missing method answers 200 with no body; a path not in the
script answers 404. An answer is a status, or an object with
    status  the HTTP status (200)
    file    the body, read from this file (none: an empty body)
    mode    "normal"; "stall": accept and never answer; "short": a Content-Length of the
            whole body, then half of it and the connection closed; "flood": 64 MiB announced
            by Content-Length and sent; "flood-unsized": 64 MiB without Content-Length
            "colour": a 256 x 256 PNG of one colour made from the path /.../z/x/y.png:
            red (x*67 + z*13) % 200 + 20, green (y*89 + z*7) % 200 + 20,
            blue (x*31 + y*17 + z*3) % 200 + 20
The key "*" answers every path that has no entry of its own.
Every request is logged as one JSON line {"method", "path", "agent"} when it arrives.
"""
import argparse
import http.server
import json
import os
import ssl
import sys
import struct
import threading
import zlib

FLOOD_BYTES = 64 * 1024 * 1024
CHUNK = b"\0" * 65536


def colour_png(path):
    try:
        z, x, y = (int(part) for part in path.rsplit(".", 1)[0].split("/")[-3:])
    except ValueError:
        return b""
    pixel = bytes(((x * 67 + z * 13) % 200 + 20, (y * 89 + z * 7) % 200 + 20,
                   (x * 31 + y * 17 + z * 3) % 200 + 20))
    raw = (b"\0" + pixel * 256) * 256

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 256, 256, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--script", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--time-limit", type=float, default=120.0)
    args = parser.parse_args()

    stopping = threading.Event()
    counters = {}
    lock = threading.Lock()

    def next_answer(method, path):
        try:
            with open(args.script, encoding="utf-8") as f:
                script = json.load(f)
        except (OSError, ValueError):
            script = {}
        entry = script.get(path, script.get("*"))
        if entry is None:
            return {"status": 404}
        answers = entry.get(method)
        if not answers:
            return {"status": 200}
        with lock:
            count = counters.get((method, path), 0)
            counters[(method, path)] = count + 1
        answer = answers[min(count, len(answers) - 1)]
        return {"status": answer} if isinstance(answer, int) else answer

    class Handler(http.server.BaseHTTPRequestHandler):
        def log_message(self, *unused):
            pass

        def log_request_line(self):
            line = json.dumps({"method": self.command, "path": self.path,
                               "agent": self.headers.get("User-Agent", "")})
            with lock, open(args.log, "a", encoding="utf-8") as log:
                log.write(line + "\n")

        def answer(self):
            self.log_request_line()
            answer = next_answer(self.command, self.path)
            status = answer.get("status", 200)
            mode = answer.get("mode", "normal")
            body = b""
            if answer.get("file"):
                with open(answer["file"], "rb") as f:
                    body = f.read()
            if mode == "colour":
                body = colour_png(self.path)
            try:
                if mode == "stall":
                    stopping.wait()
                    return
                self.send_response(status)
                self.send_header("Content-Type", "image/png")
                if mode == "flood-unsized":
                    self.end_headers()
                    self.send_flood()
                    return
                length = FLOOD_BYTES if mode == "flood" else len(body)
                self.send_header("Content-Length", str(length))
                self.end_headers()
                if self.command == "HEAD":
                    return
                if mode == "flood":
                    self.send_flood()
                elif mode == "short":
                    self.wfile.write(body[: len(body) // 2])
                    self.wfile.flush()
                else:
                    self.wfile.write(body)
            except (BrokenPipeError, ConnectionResetError):
                pass
            self.close_connection = True

        def send_flood(self):
            if self.command == "HEAD":
                return
            sent = 0
            while sent < FLOOD_BYTES and not stopping.is_set():
                self.wfile.write(CHUNK)
                sent += len(CHUNK)

        do_GET = answer
        do_HEAD = answer

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(f"PORT {server.server_address[1]}", flush=True)

    def watch_stdin():
        try:
            while sys.stdin.buffer.read(4096):
                pass
        except OSError:
            pass
        stopping.set()

    threading.Thread(target=watch_stdin, daemon=True).start()
    threading.Thread(target=server.serve_forever, daemon=True).start()
    stopping.wait(args.time_limit)
    stopping.set()
    server.shutdown()
    os._exit(0)


if __name__ == "__main__":
    main()
