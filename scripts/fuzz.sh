#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each briefly.
#   FUZZ_RUNS (20000) and FUZZ_SECONDS (20) bound each run; whichever comes first ends it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/fuzz"
mkdir -p "$build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DOVARO_FUZZ=ON -DOVARO_TESTS=OFF -DOVARO_BENCH=OFF -DOVARO_SANITIZE=OFF > "$build.configure.log" 2>&1 ||
  { cat "$build.configure.log"; exit 1; }
ninja -C "$build" fuzz_crypto fuzz_records fuzz_push
for target in crypto records push; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  seeds=()
  [ "$target" = records ] && seeds=("$root/tools/devbackend/documents")
  [ "$target" = push ] && seeds=("$root/fuzz/seeds/push")
  echo "fuzz: $target"
  if ! "$build/fuzz/fuzz_$target" -runs="${FUZZ_RUNS:-20000}" -max_total_time="${FUZZ_SECONDS:-20}" \
    -artifact_prefix="$build/" "$corpus" "${seeds[@]}" > "$build/fuzz_$target.log" 2>&1; then
    tail -n 40 "$build/fuzz_$target.log"
    echo "fuzz: $target found a fault (crash input in $build)"
    exit 1
  fi
  tail -n 2 "$build/fuzz_$target.log"
done
