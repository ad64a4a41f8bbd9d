#!/bin/bash
# Plays every level of assets/data/level_buttons.yaml with the screen-only hunter, seeds 1..N
# (default 10), HUNT_JOBS runs at a time (default: one per processor), and prints the wins per level out of N
# with the level's countdown, the mean time of the wins and the shots fired. Builds screen-hunter
# first, unless HUNTER names the program to run; HUNT_ASSETS plays another copy of the assets and
# HUNT_OPTIONS passes more options (a slower player: "--reaction 0.5 --aim-error 0.005").
#   tools/screen_hunter/hunt_table.sh [SEEDS] [FLAG...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
seeds=${1:-10}
shift || true
build=${HUNT_BUILD:-$root/build/release}
hunter=${HUNTER:-}
if [ -z "$hunter" ]; then
  cmake --build "$build" --target screen-hunter -j "${HUNT_JOBS:-$(nproc)}" > /dev/null
  hunter=$build/tools/screen_hunter/screen-hunter
fi
if [ $# -gt 0 ]; then
  flags=("$@")
else
  mapfile -t flags < <(sed -n 's/^- {flag: \([A-Za-z0-9]*\),.*/\1/p' "$root/assets/data/level_buttons.yaml")
fi
results=$(mktemp)
trap 'rm -f "$results"' EXIT
start=$(date +%s)
for flag in "${flags[@]}"; do
  for seed in $(seq 1 "$seeds"); do echo "$flag $seed"; done
done | SDL_AUDIODRIVER=dummy xargs -P "${HUNT_JOBS:-$(nproc)}" -n 2 sh -c \
  '"$0" --flag "$1" --seed "$2" ${HUNT_ASSETS:+--assets "$HUNT_ASSETS"} $HUNT_OPTIONS || [ $? -eq 1 ]' \
  "$hunter" >> "$results"
# Lines: "Staglevel3 seed 1: won 2/2 in 11.1 s, 3 shots"
printf '%-14s %6s %9s %10s %10s %6s\n' level wins countdown "mean win" "slowest" shots
for flag in "${flags[@]}"; do
  limit=$(sed -n "s/^- {flag: $flag,.*timeLimit: \([0-9]*\),.*/\1/p" \
    "${HUNT_ASSETS:-$root/assets}/data/level_buttons.yaml")
  grep "^$flag seed " "$results" | awk -v flag="$flag" -v n="$seeds" -v limit="$limit" '
    { shots += $(NF-1) }
    $4 == "won" { wins++; t += $7; if ($7 > slowest) slowest = $7 }
    END { printf "%-14s %3d/%-2d %7s s %8s s %8s s %6.1f\n", flag, wins, n, limit,
          wins ? sprintf("%.1f", t / wins) : "-", wins ? sprintf("%.1f", slowest) : "-",
          shots / n }'
done
echo "$(wc -l < "$results") runs in $(( $(date +%s) - start )) s"
