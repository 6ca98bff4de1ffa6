#!/usr/bin/env bash
# Builds the release build and plays the game in a window (headless when there is no display), with
# the local stand-in backend running beside it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVARO_TESTS=OFF -DOVARO_BENCH=OFF >/dev/null
ninja -C build/release
data="${OVARO_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/ovaro}"
mkdir -p "$data"
backend=build/release/tools/devbackend/ovaro-devbackend
pid=""
if [ -x "$backend" ]; then
  log="$data/devbackend.log"
  "$backend" --data-dir "$data" >"$log" 2>&1 &
  pid=$!
  trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' EXIT
  for _ in $(seq 1 100); do
    grep -q ready "$log" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || { echo "run: the stand-in backend did not start:"; cat "$log"; exit 1; }
    sleep 0.1
  done
fi
mode=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; running headless"
  mode=(--headless)
fi
build/release/ovaro --data-dir "$data" "${mode[@]}" "$@"
