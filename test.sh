#!/usr/bin/env bash
# Installs what is missing, builds the sanitizer test build and runs every test headless.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/scripts/deps.sh"
corvanta_install_deps
build="$here/build/test"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCORVANTA_SANITIZE=ON -DCORVANTA_TESTS=ON -DCORVANTA_BENCH=ON >/dev/null
cmake --build "$build" -j "$(corvanta_jobs)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
# Leaks inside system libraries (SDL, mesa, fontconfig...) are listed there, each with its reason.
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp"
cd "$build"
ctest --output-on-failure -j "$(corvanta_jobs)" --timeout 900
# Then every test in one process in shuffled order: no test may lean on another.
# The scripted-play tests (*ScriptTest) run the game in a child process and
# share nothing with this one; ctest has just run them, so they are left out.
# Repeat a failing order with CORVANTA_TEST_SEED=<seed> ./test.sh
seed="${CORVANTA_TEST_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}"
echo "One shuffled process, seed $seed (repeat with CORVANTA_TEST_SEED=$seed)"
"$build/tests/corvanta_tests" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 --gtest_filter='-*ScriptTest.*'

# ---- fuzz targets ------------------------------------------------------------
# ctest above already replayed every fuzz target's committed corpus (fuzz_replay_*).
# The libFuzzer smoke run needs a second, clang build of the whole game: only on request.
#   CORVANTA_FUZZ_SMOKE=1 ./test.sh
if [ "${CORVANTA_FUZZ_SMOKE:-0}" = "1" ]; then
  "$here/scripts/fuzz.sh" 3
fi
