#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one over its committed
# corpus. Usage:
#   scripts/fuzz.sh            # smoke run: a few seconds a target
#   scripts/fuzz.sh 600        # long run: 600 seconds a target, new finds kept in build/fuzz/found/
# Exits non-zero on the first crash, hang or sanitizer report.
set -eu
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-3}"
. "$here/scripts/deps.sh"
# Only this script needs clang: the game and its tests build with g++.
corvanta_install_deps $CORVANTA_PACKAGES $CORVANTA_FUZZ_PACKAGES
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found after installing $CORVANTA_FUZZ_PACKAGES" >&2
  exit 1
fi
build="$here/build/fuzz"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DCORVANTA_FUZZ=ON \
  -DCORVANTA_TESTS=OFF -DCORVANTA_BENCH=OFF -DCORVANTA_ASSETS=OFF >/dev/null
cmake --build "$build" -j "$(corvanta_jobs)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Inputs up to 2 MB (the corpus holds a 1 MB line), 10 s an input at most, 2 GB of memory.
limits="-max_len=2200000 -timeout=10 -rss_limit_mb=2048"
for target in $(ls "$here/fuzz/corpus"); do
  found="$build/found/$target"
  mkdir -p "$found"
  echo "fuzz: $target for ${seconds}s"
  # New inputs go to build/fuzz/found; the committed corpus is only read.
  log="$build/$target.log"
  status=0
  "$build/fuzz/$target" $limits -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$found/" "$found" "$here/fuzz/corpus/$target" >"$log" 2>&1 || status=$?
  grep -E "stat::number_of_executed_units|ERROR|SUMMARY" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log"
    echo "fuzz: $target failed (status $status); the input is in $found/"
    exit 1
  fi
done
