#!/usr/bin/env bash
# Headless start-up to the game scene against a headless first frame, run in pairs so that a drifting
# machine moves both alike: wall seconds from the process's start to its exit (after the first frame of
# the loading scene, and once the game scene stands) and peak memory. No backend: the start-up network
# is off and the loading scene ends on its own. Prints the medians and the median of the pair ratios.
#   bash bench/headless_start.sh [PAIRS] [BUILD_DIR]
set -euo pipefail
pairs=${1:-20}
build=${2:-build/release}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "waitfor Game 60" >"$data/game.txt"
python3 - "$pairs" "$build/ovaro" "$data" <<'PY'
import os, statistics, subprocess, sys, time
pairs, ovaro, data = int(sys.argv[1]), sys.argv[2], sys.argv[3]
common = [ovaro, "--headless", "--data-dir", data, "--set", "debug.preLoad=false", "--set", "loading.reviewPopup=false",
          "--set", "debug.startupNetwork=false"]
game = common + ["--script", os.path.join(data, "game.txt")]
first = common + ["--run-for", "0"]
def run(cmd):  # wall seconds, peak MiB of the process
    start = time.perf_counter()
    p = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(p.pid, 0)
    return time.perf_counter() - start, usage.ru_maxrss / 1024
run(game)  # first start: the data folder is made, not timed
rows = [run(game) + run(first) for _ in range(pairs)]
med = statistics.median
print(f"pairs: {len(rows)}")
print(f"to the game scene  wall median {med(r[0] for r in rows):.3f} s   peak median {med(r[1] for r in rows):.1f} MiB")
print(f"first frame        wall median {med(r[2] for r in rows):.3f} s   peak median {med(r[3] for r in rows):.1f} MiB")
print(f"ratio wall median {med(r[0] / r[2] for r in rows):.2f}   peak median {med(r[1] / r[3] for r in rows):.2f}")
PY
