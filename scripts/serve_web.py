"""Serves the web page's folder (build-web/site/) over HTTP, as scripts/serve-web.sh runs it.

Each file goes out as its brotli or gzip copy beside it (orb.wasm.br, orb.wasm.gz) when the
browser takes that encoding, with the type the browser needs (application/wasm for
WebAssembly's streaming start, application/manifest+json for the manifest). Files asked for at
a version (orb.wasm?v=<hash>, as index.html names them) may be kept by the browser for a year;
everything else, index.html and the service worker first of all, is asked again each time.
"""

import argparse
import email.utils
import functools
import http.server
import os
import socket
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".json": "application/json",
    ".png": "image/png",
    ".svg": "image/svg+xml",
    ".txt": "text/plain; charset=utf-8",
}
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))  # the first the browser takes is sent
LONG = "public, max-age=31536000, immutable"
AGAIN = "no-cache"


def accepted_encodings(header):
    """The encodings an Accept-Encoding header allows (q=0 refuses one)."""
    taken = set()
    for part in (header or "").split(","):
        name, _, params = part.strip().partition(";")
        quality = 1.0
        for param in params.split(";"):
            key, _, value = param.strip().partition("=")
            if key == "q":
                try:
                    quality = float(value)
                except ValueError:
                    quality = 0.0
        if name and quality > 0:
            taken.add(name.strip().lower())
    return taken


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    server_version = "ORB-serve-web"
    protocol_version = "HTTP/1.1"  # one connection for all the page's files

    def send_head(self):
        url = urllib.parse.urlsplit(self.path)
        path = self.translate_path(url.path)
        if os.path.isdir(path):
            if not url.path.endswith("/"):
                return super().send_head()  # to the folder's address with its slash
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404, "Not found")
            return None
        taken = accepted_encodings(self.headers.get("Accept-Encoding"))
        encoding, sent = None, path
        for name, suffix in ENCODINGS:
            if os.path.isfile(path + suffix):
                if name in taken or "*" in taken:
                    encoding, sent = name, path + suffix
                    break
        try:
            body = open(sent, "rb")
        except OSError:
            self.send_error(404, "Not found")
            return None
        stat = os.fstat(body.fileno())
        versioned = "v" in urllib.parse.parse_qs(url.query)
        modified = os.stat(path).st_mtime
        since = self.headers.get("If-Modified-Since")
        if since and not versioned:
            try:
                if email.utils.parsedate_to_datetime(since).timestamp() >= int(modified):
                    body.close()
                    self.send_response(304)
                    self.send_header("Cache-Control", AGAIN)
                    self.end_headers()
                    return None
            except (TypeError, ValueError, OverflowError):
                pass
        self.send_response(200)
        extension = os.path.splitext(path)[1].lower()
        self.send_header("Content-Type", TYPES.get(extension, "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        if any(os.path.isfile(path + suffix) for _, suffix in ENCODINGS):
            self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(stat.st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Cache-Control", LONG if versioned else AGAIN)
        self.send_header("X-Content-Type-Options", "nosniff")
        self.end_headers()
        return body

    def list_directory(self, path):
        self.send_error(404, "Not found")
        return None


class SiteServer(http.server.ThreadingHTTPServer):
    request_queue_size = 64  # a class opening the page at once


def network_address():
    """This computer's address on its network, as the students' machines would reach it."""
    try:
        with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
            probe.connect(("192.0.2.1", 9))  # no packet is sent for a datagram socket's connect
            return probe.getsockname()[0]
    except OSError:
        return None


def main():
    parser = argparse.ArgumentParser(
        prog="serve-web.sh", description="Serves the ORB web page (build-web/site/).")
    parser.add_argument("port", nargs="?", default="8000", help="the port (8000 if not given)")
    parser.add_argument("folder", help="the site's folder")
    parser.add_argument("--bind", default="", metavar="ADDRESS",
                        help="serve on this address only (127.0.0.1: this computer only)")
    args = parser.parse_args()
    if not args.port.isdigit() or int(args.port) > 65535:
        sys.exit(f"serve-web.sh: not a port number: {args.port}")
    folder = os.path.abspath(args.folder)
    if not os.path.isfile(os.path.join(folder, "index.html")):
        sys.exit(f"serve-web.sh: {folder} holds no index.html; build the page first:\n"
                 "  cmake --preset web && cmake --build --preset web")
    handler = functools.partial(SiteHandler, directory=folder)
    try:
        server = SiteServer((args.bind, int(args.port)), handler)
    except OSError as error:
        sys.exit(f"serve-web.sh: cannot serve on port {args.port}: {error.strerror}; "
                 "give another, e.g. scripts/serve-web.sh 8080")
    port = server.server_address[1]
    local = "127.0.0.1" if args.bind in ("", "0.0.0.0") else args.bind
    print(f"ORB is served on http://{'localhost' if local == '127.0.0.1' else local}:{port}/",
          flush=True)
    address = network_address() if args.bind in ("", "0.0.0.0") else None
    if address and not address.startswith("127."):
        print(f"and to the network on http://{address}:{port}/ (there the page works online; "
              "working offline and installing need https or this computer's own address)",
              flush=True)
    print("Ctrl+C stops it.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
