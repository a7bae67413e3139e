#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, test and run, and does
# nothing when they are all there. As root it runs apt-get itself, otherwise
# through sudo; without either it prints the exact command and fails.
#   tools/setup.sh            the desktop build, its tests and benchmarks
#   tools/setup.sh web        and the browser build (emscripten)
#   tools/setup.sh web-tests  and the browser tests (Chromium, node and npm)
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config make
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core
  libcurl4-openssl-dev libcpp-httplib-dev libpng-dev libjpeg62-turbo-dev libsqlite3-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
case "${1:-}" in
  "") ;;
  web) packages+=(emscripten python3) ;;
  web-tests)
    packages+=(emscripten python3 chromium)
    # A node and npm that came another way (a newer node's own package) serve as well.
    command -v node >/dev/null 2>&1 || packages+=(nodejs)
    command -v npm >/dev/null 2>&1 || packages+=(npm)
    ;;
  *) echo "setup.sh: unknown part '$1' (web or web-tests)" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

install_line="apt-get install -y --no-install-recommends ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root with: apt-get update && $install_line" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
