#!/usr/bin/env bash
# Builds the release build and plays the game in a window (headless when there is no display), with
# the local stand-in backend running beside it on free ports. Every argument goes to the game, e.g.
#   scripts/run.sh --headless --script content/scripts/level1.txt
# Environment: OVARO_DATA_DIR the data folder (default $XDG_DATA_HOME/ovaro); OVARO_BUILD_DIR a build
# to run as it is (no package check, no build).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${OVARO_BUILD_DIR:-}"
if [ -z "$build" ]; then
  build=build/release
  bash scripts/deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVARO_TESTS=OFF -DOVARO_BENCH=OFF >/dev/null
  if ! out=$(ninja -C "$build" ovaro ovaro-devbackend 2>&1); then
    echo "$out" >&2
    exit 1
  fi
fi
data="${OVARO_DATA_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/ovaro}"
mkdir -p "$data/logs"
gamelog="$data/logs/ovaro.log"

backend_pid=""
game_pid=""
stop_all() {
  # Either may have stopped already (Ctrl-C reaches both).
  if [ -n "$game_pid" ]; then kill "$game_pid" 2>/dev/null || true; fi
  if [ -n "$backend_pid" ]; then kill "$backend_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
}
trap stop_all EXIT
# Ctrl-C reaches the game and the backend too; both stop on their own, and so does this script.
interrupted=0
trap 'interrupted=1' INT TERM

# Free ports, so a backend that is already running (another checkout's) does not stand in the way.
backendlog="$data/logs/devbackend.log"
"$build/tools/devbackend/ovaro-devbackend" --data-dir "$data" --config-port 0 --backend-port 0 >"$backendlog" 2>&1 &
backend_pid=$!
ready=""
for _ in $(seq 1 100); do
  ready=$(grep -m1 'ovaro-devbackend ready' "$backendlog" 2>/dev/null || true)
  [ -n "$ready" ] && break
  kill -0 "$backend_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "run: the stand-in backend did not start:" >&2
  cat "$backendlog" >&2
  exit 1
fi
config_port=$(sed -n 's/.*configPort=\([0-9]*\).*/\1/p' <<<"$ready")
backend_port=$(sed -n 's/.*backendPort=\([0-9]*\).*/\1/p' <<<"$ready")
ports=(--set "config.host=https://localhost:$config_port" --set "config.testHost=https://127.0.0.1:$config_port"
       --set "geolocation.host=https://localhost:$config_port" --set "backend.port=$backend_port")

mode=()
how="in a window"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  mode=(--headless)
  how="headless (no display found)"
fi
for a in "$@"; do [ "$a" = "--headless" ] && how="headless"; done

logstart=$(stat -c %s "$gamelog" 2>/dev/null || echo 0)
"$build/ovaro" --data-dir "$data" "${mode[@]}" "${ports[@]}" "$@" &
game_pid=$!
# Say so once the game has loaded its first scene (or has already ended, as a quick script does).
for _ in $(seq 1 100); do
  tail -c +"$((logstart + 1))" "$gamelog" 2>/dev/null | grep -q 'scene: loaded' && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
echo "run: Ovaro runs $how; data folder $data"
echo "run: game log $gamelog, backend log $backendlog"
kill -0 "$game_pid" 2>/dev/null && echo "run: stop it by closing the window or with Ctrl-C"

# A signal ends `wait` early while the game is still finishing its frame: wait again until it is gone.
code=0
while :; do
  if wait "$game_pid"; then code=0; else code=$?; fi
  kill -0 "$game_pid" 2>/dev/null || break
done
game_pid=""
# A game ended by Ctrl-C has done what was asked of it.
if [ "$interrupted" = 1 ] && { [ "$code" = 130 ] || [ "$code" = 143 ]; }; then code=0; fi
exit "$code"
