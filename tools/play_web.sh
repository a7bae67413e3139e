#!/usr/bin/env bash
# Serves the browser build on http://127.0.0.1:8000 and opens it in a browser
# when one is there; Ctrl-C stops the server.
set -euo pipefail
site=${1:-build-web}
port=${PORT:-8000}
url="http://127.0.0.1:${port}/"
open_browser() {
  sleep 1
  if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    for opener in xdg-open chromium firefox; do
      if command -v "$opener" >/dev/null 2>&1; then
        "$opener" "$url" >/dev/null 2>&1 &
        return
      fi
    done
  fi
  echo "Open $url in a browser to play."
}
open_browser &
exec python3 "$(dirname "$0")/web_server.py" --root "$site" --port "$port"
