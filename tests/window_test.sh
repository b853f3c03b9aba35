#!/usr/bin/env bash
# Starts the real game on a virtual display, wins the first level with the mouse and looks for the win in the save.
# In test mode the game writes the move that its hint shows, in the window's points, once the board is at rest; this
# drags exactly that move, so a run with the same seed makes the same moves, and a level that is lost is a failure.
# Usage: window_test.sh GAME
set -euo pipefail

if [[ -z ${ON_VIRTUAL_DISPLAY-} ]]; then
  # Where the system allows it, without a network, so that the game asks no time server.
  offline=(unshare --net)
  "${offline[@]}" true 2>/dev/null || offline=()
  ON_VIRTUAL_DISPLAY=1 exec "${offline[@]}" xvfb-run -a -s "-screen 0 540x960x24" "$0" "$@"
fi

folder=$(mktemp -d)
SDL_AUDIODRIVER=dummy "$1" --size 540x960 --seed 1 --test-mode --speed 3 --save-dir "$folder" >"$folder/log" 2>&1 &
game=$!
trap 'kill $game 2>/dev/null || true; wait; cat "$folder/log"; rm -rf "$folder"' EXIT

save=$folder/Archives/__local__/AllLevelData.data
report=$folder/TestMode/NextMove.txt
fail() {
  echo "$1"
  exit 1
}
is_won() { grep -qs '"WinNum":1' "$save"; }
reported() { cat "$report" 2>/dev/null || true; }
# Polls every tenth of a second, for at most $1 seconds, until the command that follows succeeds.
poll() {
  local tries=$(($1 * 10))
  shift
  until "$@"; do
    kill -0 $game 2>/dev/null || fail "The game ended."
    ((--tries > 0)) || return 1
    sleep 0.1
  done
}

window=
has_window() { window=$(xdotool search --name '^Tumblesweet$' 2>/dev/null | head -1) && [[ -n $window ]]; }
poll 30 has_window || fail "The game's window did not appear."

# A window that changes its size while it draws only what changed is drawn whole again, and lives on. The last size
# leaves bars above and below the screen, so that the window's points are not the screen's.
has_size() { [[ $(xdotool getwindowgeometry "$window" | grep -o '[0-9]*x[0-9]*$') == "$1x$2" ]]; }
for size in "800 1000" "300 500" "700 900" "540 960" "480 900"; do
  xdotool windowsize "$window" $size
  poll 5 has_size $size || fail "The window did not take the size $size."
done
[[ -z $(reported) ]] || fail "The board was ready before the window had its last size."

# Each report is "count fromX fromY toX toY"; a lesson that waits for a tap begins and ends at the same point.
count=0
has_new_move() { is_won || [[ $(reported) && $(reported | cut -d' ' -f1) -gt $count ]]; }
while poll 20 has_new_move || fail "No move was reported after $count moves."; ! is_won; do
  read -r count x1 y1 x2 y2 <<<"$(reported)"
  echo "Move $count: $x1,$y1 to $x2,$y2 at $SECONDS"
  xdotool mousemove --window "$window" "$x1" "$y1" mousedown 1 sleep 0.05 \
    mousemove --window "$window" "$x2" "$y2" sleep 0.05 mouseup 1
done

echo "Won after $count moves at $SECONDS."
! grep -q 'error: fault' "$folder/log"
