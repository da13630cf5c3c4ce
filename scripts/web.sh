#!/usr/bin/env bash
# Builds tavi as a web page into build/web/ with Debian's emscripten: the
# page (index.html, page.js, page.css), the program (tavi.js, tavi.wasm) and
# the terminal emulator from the npm registry at the version web/package-lock.json
# pins. Any static file server can serve the folder; nothing is loaded from
# elsewhere. Installs emscripten and npm when they are missing.
#   scripts/web.sh                 builds build/web/
#   scripts/web.sh --serve [PORT]  builds it and serves it on 127.0.0.1 (port 8028)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

serve=false
port=8028
if [ "${1:-}" = "--serve" ]; then
  serve=true
  port=${2:-$port}
elif [ $# -gt 0 ]; then
  echo "Aufruf: scripts/web.sh [--serve [PORT]]" >&2
  exit 2
fi

install_missing() {
  local missing=()
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$package")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  if ! ls /var/lib/apt/lists/*_Packages >/dev/null 2>&1; then
    "${sudo[@]}" apt-get update
  fi
  echo "Installing: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends \
    "${missing[@]}"
}

install_missing emscripten hershey-fonts-data python3
command -v npm >/dev/null || install_missing npm

# Emscripten's tools run under node and find their modules (acorn) in
# Debian's folder, also when the node on PATH is another one.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The npm packages, installed from the lock file outside the sources.
npm_dir=build/web-npm
if ! cmp -s web/package-lock.json "$npm_dir/package-lock.json" ||
   [ ! -d "$npm_dir/node_modules" ]; then
  mkdir -p "$npm_dir"
  cp web/package.json web/package-lock.json "$npm_dir/"
  (cd "$npm_dir" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

build_dir=build/web-build
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  emcmake cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
    -DTAVI_TESTS=OFF -DTAVI_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build_dir" --parallel "$(nproc)"

out=build/web
mkdir -p "$out"
cp web/index.html web/page.js web/page.css "$out/"
cp "$build_dir/tavi.js" "$build_dir/tavi.wasm" "$out/"
xterm="$npm_dir/node_modules/@xterm/xterm"
# Without the pointer to its source map, which the page does not ship.
grep -v '^//# sourceMappingURL=' "$xterm/lib/xterm.js" >"$out/xterm.js"
cp "$xterm/css/xterm.css" "$out/xterm.css"
cp "$xterm/LICENSE" "$out/xterm-LICENSE.txt"
echo "Die Seite liegt in $out/"

if $serve; then
  echo "TAVI im Browser: http://127.0.0.1:$port/"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out"
fi
