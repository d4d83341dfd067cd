#!/usr/bin/env bash
# The memory of one run of the game that plays all sixteen levels one after another, each by
# the lines of its walkthrough test (from the grid to its finish on "cong", then the finish's
# Home back to the grid): the driver's `memory` line on the grid before the first level and
# after each (resident set and its peak, the heap in use, live display objects, movies
# loaded). It plays in the window on a virtual X server of its own (Xvfb), on the game's
# virtual clock, with our content server on loopback and its sounds mixed on SDL's dummy
# audio device; headless with --headless or when there is no Xvfb. Level 8 plays first: its colour puzzle follows the random numbers of seed 8 from
# the start, as in its test.
#
# Targets: on the grid after every level, the resident set within 10 MB of where it was
# before the first level and at most 80 MB. Exit code 1 when one is missed, 2 when the run
# could not be made.
#
#   bench/levels_memory.sh [BUILD_DIR] [--headless]
#
# The walkthroughs' lines come from their tests, run once with ESCAPE_WALK_SCRIPTS set
# (tests/support/walkthrough.h), so they stay the lines the tests play.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
headless=0
for a in "$@"; do
  case $a in
    --headless) headless=1 ;;
    *) build=$(cd "$a" && pwd) ;;
  esac
done
[ -f "$build/CMakeCache.txt" ] || cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
targets=(escape escape-server)
for n in $(seq 1 16); do targets+=("escape${n}_tests"); done
if ! log=$(cmake --build "$build" --target "${targets[@]}" 2>&1); then
  echo "$log" >&2
  exit 2
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Each level's walkthrough, as its test played it.
mkdir -p "$work/walks"
for n in $(seq 1 16); do
  if ! ESCAPE_WALK_SCRIPTS=$work/walks "$build/tests/escape${n}_tests" \
      --gtest_filter='*.PlaysFrom*:Level1.WalkthroughFromTheTitleToTheFinish' >"$work/test$n.log" 2>&1 ||
      [ ! -s "$work/walks/level$n.txt" ]; then
    echo "the walkthrough test of Level $n did not pass; its log:" >&2
    tail -20 "$work/test$n.log" >&2
    exit 2
  fi
done

# One script: the intro to the grid once, then each level from the grid's first page.
python3 - "$work/walks" >"$work/all.txt" <<'EOF'
import sys, pathlib
walks = pathlib.Path(sys.argv[1])
order = [8] + [n for n in range(1, 17) if n != 8]
out, page = [], 1
for i, n in enumerate(order):
    lines = [l for l in (walks / f"level{n}.txt").read_text().splitlines() if not l.startswith("# seed")]
    grid = lines.index("expect frame game1 3")
    cong = lines.index("expect label game1.gameMc cong")
    if i == 0:
        out += lines[: grid + 1] + ["wait 1000", "memory"]
    out += ["click game1.L1"] * (page - 1)
    out += lines[grid + 1 : cong + 1]
    out += ["click game1.gameMc.Homebtn", "wait 1000", "expect frame game1 3", "wait 1000", f"# after level {n}", "memory"]
    page = (n - 1) // 2 + 1
print("\n".join(out))
EOF

"$build/escape-server" --port 0 --movies "$build/server-movies" >"$work/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do grep -q "listening on" "$work/server.log" && break; sleep 0.1; done
server=$(sed -n 's/^listening on //p' "$work/server.log" | head -1)
[ -n "$server" ] || { echo "the content server did not start" >&2; exit 2; }

args=(--script "$work/all.txt" --data-dir "$work/data" --seed 8 --server "$server")
# Sounds go through the mixer as on a machine with audio (SDL's dummy device plays nowhere).
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
mode="headless"
if [ "$headless" = 0 ] && command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 2; }
  export DISPLAY=:$(cat "$work/display")
  mode="in the window (Xvfb $DISPLAY)"
else
  args=(--headless "${args[@]}")
fi
start=$(date +%s)
if ! "$build/escape" "${args[@]}" >"$work/run.log" 2>"$work/run.err"; then
  echo "the run stopped:" >&2
  tail -5 "$work/run.err" >&2
  exit 2
fi
seconds=$(( $(date +%s) - start ))

python3 - "$work/run.log" "$work/all.txt" "$mode" "$seconds" <<'EOF'
import re, sys
log, script, mode, seconds = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
levels = [int(m) for m in re.findall(r"^# after level (\d+)$", open(script).read(), re.M)]
rows = [l for l in open(log).read().splitlines() if l.startswith("memory:")]
def mb(pattern, line):
    m = re.search(pattern, line)
    return float(m.group(1)) if m else float("nan")
rss = [mb(r"resident ([\d.]+) MB", l) for l in rows]
print(f"sixteen levels played one after another {mode}, {seconds} s:")
print(f"  on the grid before the first level: {rows[0][len('memory: '):]}")
for n, row in zip(levels, rows[1:]):
    print(f"  after Level {n:2}: {row[len('memory: '):]}")
before, after = rss[0], rss[1:]
worst = max(after)
within = worst <= before + 10
under = worst <= 80
peak = mb(r"peak ([\d.]+) MB", rows[-1])
print(f"  resident set on the grid: {before:.1f} MB before, {after[-1]:.1f} MB after the last level, "
      f"{worst:.1f} MB at most (target within 10 MB of before: {'met' if within else 'MISSED'}; "
      f"at most 80 MB: {'met' if under else 'MISSED'}); peak of the run {peak:.1f} MB")
sys.exit(0 if within and under else 1)
EOF
