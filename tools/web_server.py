#!/usr/bin/env python3
"""Serves the browser build (build-web/) on this machine for playing and tests.

A small static server: only files under the root, only GET and HEAD, the right
types for the module (application/wasm), gzip when the browser accepts it (the
compressed bytes kept in memory per file and change time), and no caching, so a
rebuilt page is what a reload shows. It listens on 127.0.0.1 only.
"""
import argparse
import gzip
import http.server
import os
import sys
import threading

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
COMPRESSED = {".html", ".js", ".css", ".wasm", ".data", ".json", ".svg"}


class Site:
    def __init__(self, root):
        self.root = os.path.realpath(root)
        self.lock = threading.Lock()
        self.gzipped = {}

    def file_for(self, url_path):
        """The file a request names, or None when it is outside the root or no file."""
        relative = url_path.split("?", 1)[0].split("#", 1)[0].lstrip("/") or "index.html"
        path = os.path.realpath(os.path.join(self.root, relative))
        if os.path.commonpath([path, self.root]) != self.root or not os.path.isfile(path):
            return None
        return path

    def body(self, path, gzip_ok):
        with open(path, "rb") as f:
            data = f.read()
        if not gzip_ok or os.path.splitext(path)[1] not in COMPRESSED:
            return data, False
        key = (path, os.stat(path).st_mtime_ns)
        with self.lock:
            if key not in self.gzipped:
                self.gzipped[key] = gzip.compress(data, 6)
            return self.gzipped[key], True


def handler_for(site):
    class Handler(http.server.BaseHTTPRequestHandler):
        server_version = "AtelierPage/1.0"

        def answer(self, send_body):
            path = site.file_for(self.path)
            if path is None:
                self.send_error(404, "Not here")
                return
            gzip_ok = "gzip" in self.headers.get("Accept-Encoding", "")
            data, zipped = site.body(path, gzip_ok)
            self.send_response(200)
            self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
            self.send_header("Content-Length", str(len(data)))
            self.send_header("Cache-Control", "no-store")
            self.send_header("X-Content-Type-Options", "nosniff")
            if zipped:
                self.send_header("Content-Encoding", "gzip")
            self.end_headers()
            if send_body:
                self.wfile.write(data)

        def do_GET(self):
            self.answer(True)

        def do_HEAD(self):
            self.answer(False)

        def log_message(self, format, *args):
            if self.server.verbose:
                super().log_message(format, *args)

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default="build-web", help="the folder to serve (default build-web)")
    parser.add_argument("--port", type=int, default=8000, help="the port; 0 takes a free one (default 8000)")
    parser.add_argument("--port-file", help="write the port taken here once listening")
    parser.add_argument("--verbose", action="store_true", help="log every request")
    options = parser.parse_args()
    if not os.path.isfile(os.path.join(options.root, "index.html")):
        sys.exit(f"web_server: no index.html in {options.root}; build the page first (make web)")
    server = http.server.ThreadingHTTPServer(("127.0.0.1", options.port), handler_for(Site(options.root)))
    server.verbose = options.verbose
    port = server.server_address[1]
    if options.port_file:
        with open(options.port_file + ".part", "w") as f:
            f.write(f"{port}\n")
        os.replace(options.port_file + ".part", options.port_file)
    print(f"Pouch Atelier is served on http://127.0.0.1:{port}/ (Ctrl-C stops it)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
