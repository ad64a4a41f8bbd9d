#!/usr/bin/env bash
# bench/offscreen_memory.sh [SNIPER_HUNT] [FLAG]: peak memory and frame rate of the game drawing
# offscreen at 1, 300 and 3000 frames (Mesa's software rasteriser with two threads), one line each.
# Memory must stay flat as the frame count grows. SNIPER_HUNT defaults to build/release's game,
# FLAG (the level played) to Staglevel1.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
GAME="${1:-$ROOT/build/release/app/sniper-hunt}"
FLAG="${2:-Staglevel1}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
for frames in 1 300 3000; do
  start=$(date +%s.%N)
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 /usr/bin/time -f "%M" -o "$WORK/rss" \
    "$GAME" --store "$WORK/save.db" --flag "$FLAG" --screenshot "$WORK/shot.png" --frames "$frames" \
    >/dev/null
  end=$(date +%s.%N)
  awk -v f="$frames" -v kb="$(cat "$WORK/rss")" -v s="$start" -v e="$end" \
    'BEGIN { printf "%5d frames: peak RSS %7.1f MB, %6.1f frames/s\n", f, kb / 1024, f / (e - s) }'
done
