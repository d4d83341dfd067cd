#!/usr/bin/env bash
# The window host's figures on a virtual X server (Xvfb): process start to the first frame
# on screen, the CPU of an idle title over 10 s, pointer to screen, and in Levels 1 and 2 the
# CPU standing in a room with the clock running and going through its close-ups, and the
# memory after each level and after leaving it; then all of Levels 1 and 2 played through by
# their walkthroughs' lines at real-time pace (about 6.5 minutes): the CPU while playing
# Level 1, the memory after both levels and after leaving them. Builds the game and the probe
# in BUILD_DIR first (default: build). Exit code 1 when a figure misses its target.
#
#   bench/window_startup.sh [BUILD_DIR] [RUNS]
#   build/window_probe --walk build/escape     (only the levels played through)
#   build/window_probe --rooms build/escape    (only the levels' rooms and close-ups, about a minute)
#   build/window_probe --print-walk > walk.txt (their script, for escape --real-time --script walk.txt)
#   build/window_probe --print-walk 7 > walk7.txt; build/window_probe --frames 1920x1080 walk7.txt --server URL
#                                              (Level 7 at real time in a 1920x1080 window: the frames' times;
#                                              the level is downloaded, so build/escape-server --port 0 first)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${2:-5}
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCAPE_BENCH=ON
if ! log=$(cmake --build "$build" --target escape window_probe 2>&1); then
  echo "$log" >&2
  exit 2
fi
exec "$build/window_probe" "$build/escape" "$runs"
