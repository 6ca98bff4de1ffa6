#!/usr/bin/env bash
# The game sitting on a level in the window, nothing touched, against the bare SDL2 program
# (bench/helpers/bare_window.cpp --seconds) copying a full-window picture at 60 frames/s with the same
# renderer: CPU seconds per second of each over the same stretch of wall time, taken in pairs so that a
# drifting machine moves both alike, and the game's presented frames per second beside it. Prints each
# pair and the medians with the ratio. Needs a display (run it under xvfb-run) and the release build.
#   bash bench/window_idle.sh [PAIRS] [SECONDS] [BUILD_DIR] [LEVEL]
# The player is a returning one on LEVEL (13 by default: no tutorial hand on it). The stand-in backend
# runs beside the game, as scripts/run.sh runs it, so start-up ends on the level as a player's does.
set -euo pipefail
pairs=${1:-5}
secs=${2:-20}
build=${3:-build/release}
level=${4:-13}
work=$(mktemp -d)
backend_pid=""
cleanup() {
  if [ -n "$backend_pid" ]; then kill "$backend_pid" 2>/dev/null || true; wait "$backend_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
seed="$work/seed"
mkdir -p "$seed/logs"
"$build/tools/devbackend/ovaro-devbackend" --data-dir "$seed" --config-port 0 --backend-port 0 \
  >"$work/backend.log" 2>&1 &
backend_pid=$!
ready=""
for _ in $(seq 1 100); do
  ready=$(grep -m1 'ovaro-devbackend ready' "$work/backend.log" 2>/dev/null || true)
  [ -n "$ready" ] && break
  sleep 0.1
done
[ -n "$ready" ] || { echo "window_idle: the stand-in backend did not start" >&2; cat "$work/backend.log" >&2; exit 1; }
config_port=$(sed -n 's/.*configPort=\([0-9]*\).*/\1/p' <<<"$ready")
backend_port=$(sed -n 's/.*backendPort=\([0-9]*\).*/\1/p' <<<"$ready")
ports=(--set "config.host=https://localhost:$config_port" --set "config.testHost=https://127.0.0.1:$config_port"
       --set "geolocation.host=https://localhost:$config_port" --set "backend.port=$backend_port")

# A first start makes the player (review prompt and the first app-open ad closed); then the player is
# moved on to LEVEL. Every measured run starts from a copy of that folder.
cat >"$work/first.txt" <<'EOF'
waitfor PopUpReview|Pin_1 60
clickif CloseButton
waitfor AdBackdrop|Pin_1 60
waitreal 0.5
ad close
waitfor Pin_1 60
EOF
"$build/ovaro" --data-dir "$seed" "${ports[@]}" --script "$work/first.txt" >/dev/null 2>&1
python3 - "$seed/prefs.sqlite" "$level" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("insert or replace into prefs(key, kind, value) values('GameLevel', 'int', ?)", (int(sys.argv[2]),))
db.commit()
PY

# A returning player: the app-open ad comes up during loading and is closed, the daily reward is left
# for later, then the level waits.
cat >"$work/idle.txt" <<EOF
waitfor AdBackdrop 60
waitreal 0.5
ad close
waitfor Pin_1 60
waitreal 1
clickif closeDailyBtn
waitreal 3
screenshot $work/on-level.png
EOF

ticks=$(getconf CLK_TCK)
cpu_of() {  # CPU seconds the process has used so far
  awk -v t="$ticks" '{ sub(/^.*\) /, ""); print ($12 + $13) / t }' "/proc/$1/stat"
}
# Presented frames are counted where perf can place a probe on SDL_RenderPresent (root); otherwise left out.
# A probe another run left in place is used as it is, and left to it.
probe=""
sdl=$(ldd "$build/ovaro" | awk '/libSDL2-2/ { print $3 }')
if command -v perf >/dev/null && [ -n "$sdl" ]; then
  probe=$(perf probe -l 2>/dev/null | awk '/SDL_RenderPresent/ { print $1; exit }')
  if [ -z "$probe" ] && perf probe -q -x "$sdl" SDL_RenderPresent >/dev/null 2>&1; then
    probe=$(perf probe -l 2>/dev/null | awk '/SDL_RenderPresent/ { print $1; exit }')
    [ -n "$probe" ] && trap 'perf probe -q -d "$probe" >/dev/null 2>&1 || true; cleanup' EXIT
  fi
fi

# Runs a command, waits until it is settled (the file $2 exists, or 2 s), then measures SECONDS.
# Prints "cpu_per_second frames_per_second".
measure() {
  local marker=$1; shift
  "$@" >/dev/null 2>&1 &
  local pid=$!
  for _ in $(seq 1 900); do
    [ -z "$marker" ] && { sleep 2; break; }
    [ -e "$marker" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  local c0 c1 fps=0
  c0=$(cpu_of "$pid")
  if [ -n "$probe" ]; then
    perf stat -x ' ' -e "$probe" -p "$pid" -o "$work/frames.$pid" -- sleep "$secs" >/dev/null 2>&1 || sleep "$secs"
    fps=$(awk -v s="$secs" -v p="$probe" '$0 ~ p { print $1 / s }' "$work/frames.$pid")
  else
    sleep "$secs"
  fi
  c1=$(cpu_of "$pid")
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$(awk -v a="$c0" -v b="$c1" -v s="$secs" 'BEGIN { print (b - a) / s }') ${fps:-0}"
}

: >"$work/pairs"
for ((i = 0; i < pairs; ++i)); do
  rm -rf "$work/run" && cp -r "$seed" "$work/run" && rm -f "$work/on-level.png"
  read -r gc gf <<<"$(measure "$work/on-level.png" "$build/ovaro" --data-dir "$work/run" "${ports[@]}" \
    --script "$work/idle.txt" --run-for 100000)"
  read -r bc bf <<<"$(measure "" "$build/bench/bench_bare_window" --seconds 100000)"
  echo "pair $i: game $gc CPU-s/s at $gf frames/s, bare $bc CPU-s/s at $bf frames/s"
  echo "$gc $gf $bc $bf" >>"$work/pairs"
done
python3 - "$work/pairs" "$secs" <<'PY'
import statistics, sys
rows = [list(map(float, l.split())) for l in open(sys.argv[1]) if l.strip()]
med = statistics.median
col = lambda i: [r[i] for r in rows]
print(f"pairs: {len(rows)}, {sys.argv[2]} s each, idle on the level")
print(f"game  CPU median {med(col(0)):.4f} CPU-s/s   presented median {med(col(1)):.1f} frames/s")
print(f"bare  CPU median {med(col(2)):.4f} CPU-s/s   presented median {med(col(3)):.1f} frames/s")
print(f"ratio CPU median {med([r[0] / r[2] for r in rows if r[2] > 0]):.2f}")
PY
