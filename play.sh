#!/usr/bin/env bash
# Installs what is missing, builds the release game and starts it.
# Every argument is passed to the game: ./play.sh --headless --frames 100
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/scripts/deps.sh"
corvanta_install_deps >&2
build="$here/build/release"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCORVANTA_TESTS=OFF -DCORVANTA_BENCH=OFF >/dev/null
fi
# A failed build stops here with the compiler's messages: never start a stale program.
log="$build/build.log"
if ! cmake --build "$build" --target corvanta -j "$(corvanta_jobs)" >"$log" 2>&1; then
  grep -Ev '^\[ *[0-9]+%\]|^g?make|Built target|Consolidate' "$log" >&2
  echo "play.sh: the build failed; the game was not started" >&2
  exit 1
fi
grep -E 'warning:' "$log" >&2 || true
exec "$build/corvanta" --root "$build/game" "$@"
