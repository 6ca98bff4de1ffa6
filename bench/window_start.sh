#!/usr/bin/env bash
# Windowed start-up of the game against a bare SDL2 program (bench/helpers/bare_window.cpp), run in
# pairs on the same display so that a drifting machine moves both alike: wall seconds from the
# process's start to its exit after the first presented frame, CPU seconds (user + system, from the
# kernel's accounting of the finished process) and peak memory. Prints the medians with their ratios,
# the ratios taken pair by pair, and the spread of the wall ratio. Needs a display (run it under
# xvfb-run) and the release build.
#   bash bench/window_start.sh [PAIRS] [BUILD_DIR]
set -euo pipefail
pairs=${1:-20}
build=${2:-build/release}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$build/ovaro" --data-dir "$data" --run-for 0 >/dev/null 2>&1 || true  # first start: the data folder is made, not timed
python3 - "$pairs" "$build" "$data" <<'PY'
import os, statistics, subprocess, sys, time
pairs, build, data = int(sys.argv[1]), sys.argv[2], sys.argv[3]
game = [f"{build}/ovaro", "--data-dir", data, "--run-for", "0"]
bare = [f"{build}/bench/bench_bare_window"]

def run(cmd):  # (wall s, cpu s, peak MiB) of one whole process
    # /usr/bin/time reports the program's own peak (a child of this script would count the script's
    # memory too); the CPU seconds it hands back with its own exit include the program's, to the
    # microsecond.
    start = time.monotonic()
    p = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", f"{data}/peak", *cmd],
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(p.pid, 0)
    wall = time.monotonic() - start
    peak = int(open(f"{data}/peak").read().split()[-1]) / 1024
    return wall, usage.ru_utime + usage.ru_stime, peak

rows = [(run(game), run(bare)) for _ in range(pairs)]
med = statistics.median
g = lambda i: [r[0][i] for r in rows]
b = lambda i: [r[1][i] for r in rows]
ratio = lambda i: sorted(r[0][i] / r[1][i] for r in rows if r[1][i] > 0)
print(f"pairs: {pairs}")
print(f"game  wall median {med(g(0)):.3f} s   cpu median {med(g(1)):.3f} s   peak median {med(g(2)):.1f} MiB")
print(f"bare  wall median {med(b(0)):.3f} s   cpu median {med(b(1)):.3f} s   peak median {med(b(2)):.1f} MiB")
print(f"ratio wall median {med(ratio(0)):.2f}   cpu median {med(ratio(1)):.2f}   peak median {med(ratio(2)):.2f}")
# The spread of the pair ratios: on a shared machine a median alone hides how far the pairs strayed.
wall = ratio(0)
q = lambda f: wall[min(len(wall) - 1, int(f * len(wall)))]
print(f"wall ratio of the pairs: min {wall[0]:.2f}   quartiles {q(0.25):.2f} {q(0.75):.2f}   max {wall[-1]:.2f}")
PY
