#!/usr/bin/env bash
# Builds the sanitizer test build and the Release build, runs every test (unit, integration,
# screenshot under Xvfb; the shipped levels' checks on the Release build), then a short fuzz run. Ends
# with CTest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
# OVARO_JOBS caps the build and test jobs when several engineers share one machine.
jobs=${OVARO_JOBS:-$(nproc)}
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOVARO_SANITIZE=ON >/dev/null
ninja -C build/test -j "$jobs"
# The Release build of everything (tests and benchmarks included) must compile too: optimisation
# brings warnings of its own, and players run this build.
# Tests and benchmarks named on: scripts/run.sh configures the same folder with them off.
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVARO_TESTS=ON -DOVARO_BENCH=ON >/dev/null
ninja -C build/release -j "$jobs"
if [ -f scripts/fuzz.sh ]; then
  bash scripts/fuzz.sh
fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1
# The shipped levels are played by the Release build, as players run them, inside the sanitized run:
# every level at every pace a person plays at costs four times as much under the sanitizers, whose
# build still plays the level code in the level player's and the level rules' own tests. The parts hold
# slots of the run as they use cores (tests/cmake/TestCosts.cmake), so one scheduler shares the jobs.
export OVARO_SHIPPED_LEVELS_TOOL="$PWD/build/release/tools/levels/ovaro-levels"
# Screenshot tests need a display: give them a virtual one.
xvfb-run -a -s "-screen 0 1024x1024x24" \
  ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 900
