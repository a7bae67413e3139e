#!/usr/bin/env bash
# Runs the browser tests (tests/web/*.test.mjs) against a built page:
#   tools/test_web.sh SITE_DIR        (make test-web: SITE_DIR is build-web)
# It installs the pinned test packages (puppeteer-core, which drives the
# system's Chromium and downloads no browser) when they are missing or out of
# date, serves SITE_DIR on a free port of 127.0.0.1 for the tests' run, and
# exits with the tests' exit code. The tests compare the page with the desktop
# game, ATELIER_NATIVE (by default build/app/atelier). Works as root, without a
# display; CHROMIUM names another browser than /usr/bin/chromium.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: tools/test_web.sh SITE_DIR" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")/.." && pwd)
site=$(cd "$1" 2>/dev/null && pwd) || { echo "test_web.sh: no folder $1" >&2; exit 2; }
tests=$here/tests/web
native=${ATELIER_NATIVE:-$here/build/app/atelier}

if [[ ! -f $site/index.html ]]; then
  echo "test_web.sh: no index.html in $site; build the page first (make web)" >&2
  exit 2
fi
if [[ ! -x $native ]]; then
  echo "test_web.sh: no desktop game at $native to compare the page with; build it first (make build)" >&2
  exit 2
fi

# The packages are those of package-lock.json; a stamp of it says which are installed.
stamp=$tests/node_modules/.installed-from-lock
wanted=$(sha256sum "$tests/package-lock.json" | cut -d' ' -f1)
if [[ ! -f $stamp || $(cat "$stamp") != "$wanted" ]]; then
  echo "test_web.sh: installing the tests' packages (npm ci in tests/web)"
  (cd "$tests" && npm ci --no-audit --no-fund --loglevel=error)
  echo "$wanted" > "$stamp"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/atelier-test-web.XXXXXX")
server_pid=""
stop_server() {
  if [[ -n $server_pid ]]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop_server EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

python3 "$here/tools/web_server.py" --root "$site" --port 0 --port-file "$scratch/port" >/dev/null &
server_pid=$!
for _ in $(seq 200); do
  [[ -s $scratch/port ]] && break
  if ! kill -0 "$server_pid" 2>/dev/null; then
    echo "test_web.sh: the page's server stopped before it listened" >&2
    exit 1
  fi
  sleep 0.05
done
if [[ ! -s $scratch/port ]]; then
  echo "test_web.sh: the page's server did not say its port within 10 s" >&2
  exit 1
fi

# Each test file has a browser of its own; a few at a time leave each its frames.
status=0
(cd "$here" && ATELIER_PAGE_URL="http://127.0.0.1:$(cat "$scratch/port")/" ATELIER_NATIVE=$native \
  node --test --test-concurrency="${ATELIER_WEB_TEST_JOBS:-3}" tests/web/) || status=$?
exit $status
