#!/usr/bin/env bash
# Starts the real game on a virtual display, wins the first level with the mouse and looks for the win in the save.
# Usage: window_test.sh GAME
set -euo pipefail

if [[ -z ${ON_VIRTUAL_DISPLAY-} ]]; then
  # Where the system allows it, without a network, so that the game asks no time server.
  offline=(unshare --net)
  "${offline[@]}" true 2>/dev/null || offline=()
  ON_VIRTUAL_DISPLAY=1 exec "${offline[@]}" xvfb-run -a -s "-screen 0 540x960x24" "$0" "$@"
fi

folder=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$1" --size 540x960 --seed 1 --save-dir "$folder" >"$folder/log" 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true; wait; cat "$folder/log"; rm -rf "$folder"' EXIT

is_won() { grep -qs '"WinNum":1' "$folder/Archives/__local__/AllLevelData.data"; }
drag() { xdotool mousemove "$1" "$2" mousedown 1 sleep 0.04 mousemove "$3" "$4" sleep 0.04 mouseup 1 sleep 0.08; }

# It plays blind: a swap that makes no match costs no move. The swaps are random because a fixed order would keep
# pressing sweets that are still on their way back from the swap before.
cell=54 dx=(1 -1 0 0) dy=(0 0 1 -1)

# A window that changes its size while it draws only what changed is drawn whole again, and lives on.
sleep 8
window=$(xdotool search --sync --name Tumblesweet | head -1)
for size in "800 1000" "300 500" "700 900" "540 960"; do
  xdotool windowsize "$window" $size
  sleep 0.5
done
kill -0 $game || { echo "The game ended when its window changed size."; exit 1; }
while ((SECONDS < 500)) && kill -0 $game; do
  drag 270 467 270 521 # The tutorial's move.
  for _ in {1..30}; do
    is_won && break 2
    x=$((108 + RANDOM % 7 * cell)) y=$((413 + RANDOM % 5 * cell)) way=$((RANDOM % 4))
    drag $x $y $((x + dx[way] * cell)) $((y + dy[way] * cell))
  done
  # Should the moves have run out, this gives up and then retries.
  drag 485 238 485 238
  drag 270 708 270 708
done

is_won || { echo "The first level was not won."; exit 1; }
! grep -q 'error: fault' "$folder/log"
