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

# It plays blind, trying each swap in turn. One that makes no match costs no move.
cell=54
while ((SECONDS < 500)) && kill -0 $game; do
  drag 270 467 270 521 # The tutorial's move.
  for y in 576 522 467 413; do
    for x in 107 161 216 270 324 379; do
      is_won && break 3
      drag $x $y $((x + cell)) $y
      drag $x $y $x $((y - cell))
    done
  done
  # Should the moves have run out, this gives up and then retries.
  drag 485 238 485 238
  drag 270 708 270 708
done

is_won || { echo "The first level was not won."; exit 1; }
! grep -q 'error: fault' "$folder/log"
