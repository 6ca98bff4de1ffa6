#!/usr/bin/env bash
# Windowed start-up of the game against a bare SDL2 program (bench/helpers/bare_window.cpp), run in
# pairs on the same display so that a drifting machine moves both alike: wall seconds from the
# process's start to its exit after the first presented frame, and peak memory. Prints each pair and
# the medians with their ratios. Needs a display (run it under xvfb-run) and the release build.
#   bash bench/window_start.sh [PAIRS] [BUILD_DIR]
set -euo pipefail
pairs=${1:-20}
build=${2:-build/release}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
game=("$build/ovaro" --data-dir "$data" --run-for 0)
bare=("$build/bench/bench_bare_window")
"${game[@]}" >/dev/null 2>&1 || true  # first start: the data folder is made, not timed
run() {  # prints "wall_seconds peak_kib"
  /usr/bin/time -f "%e %M" -o "$data/t" "$@" >/dev/null 2>&1 || true
  cat "$data/t"
}
: >"$data/pairs"
for ((i = 0; i < pairs; ++i)); do
  read -r gw gm <<<"$(run "${game[@]}")"
  read -r bw bm <<<"$(run "${bare[@]}")"
  echo "$gw $gm $bw $bm" >>"$data/pairs"
done
python3 - "$data/pairs" <<'PY'
import statistics, sys
rows = [list(map(float, l.split())) for l in open(sys.argv[1]) if l.strip()]
col = lambda i: [r[i] for r in rows]
med = statistics.median
print(f"pairs: {len(rows)}")
print(f"game  wall median {med(col(0)):.3f} s   peak median {med(col(1)) / 1024:.1f} MiB")
print(f"bare  wall median {med(col(2)):.3f} s   peak median {med(col(3)) / 1024:.1f} MiB")
print(f"ratio wall median {med([r[0] / r[2] for r in rows if r[2] > 0]):.2f}   peak median {med([r[1] / r[3] for r in rows]):.2f}")
PY
