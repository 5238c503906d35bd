# A window that covers part of the game and goes away again leaves the game's
# picture as it was: the window repaints what was uncovered.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
command -v xlogo >/dev/null || e2e_fail "xlogo (x11-apps) is not installed"

e2e_start_ready 1024 768
e2e_wait_still before
before=$WORK/before.xwd

# A window over the left panel and part of the board, then gone.
xlogo -geometry 400x300+100+150 -bg white -fg red >/dev/null 2>&1 &
logo=$!
e2e_poll 30 eval '[ "$(e2e_visible_windows | grep -vxc "$WIN")" -ge 1 ]' ||
  { kill "$logo"; e2e_fail "the covering window did not appear"; }
covers() { [ "$(e2e_pixel "$1" diff 100 150 400 300 "$before")" -gt 0 ]; }
e2e_wait_shot covered 30 covers
covered=$WORK/covered.xwd
kill "$logo"
wait "$logo" 2>/dev/null
[ "$(e2e_pixel "$covered" diff 100 150 400 300 "$before")" -gt 0 ] ||
  e2e_fail "the covering window was not seen over the game"
# Gone once nothing but the game is on the screen; then the repaint.
e2e_poll 30 eval '[ "$(e2e_visible_windows | grep -vxc "$WIN")" = 0 ]' ||
  e2e_fail "the covering window did not go"
restored() { [ "$(e2e_pixel "$1" diff 0 0 1024 768 "$before")" = 0 ]; }
e2e_wait_shot after 30 restored
after=$WORK/after.xwd
differ=$(e2e_pixel "$after" diff 0 0 1024 768 "$before")
[ "$differ" = 0 ] || e2e_fail "$differ pixels differ after the covering window went"

e2e_close "$WIN"
e2e_wait_exit 30
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
e2e_pass "uncovered area repainted"
