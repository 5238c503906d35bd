# A window that covers part of the game and goes away again leaves the game's
# picture as it was: the window repaints what was uncovered.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
command -v xlogo >/dev/null || e2e_fail "xlogo (x11-apps) is not installed"

e2e_start_ready 1024 768
sleep 0.5
before=$(e2e_shot before) || exit 1

# A window over the left panel and part of the board, then gone.
xlogo -geometry 400x300+100+150 -bg white -fg red >/dev/null 2>&1 &
logo=$!
e2e_poll 10 eval '[ "$(e2e_visible_windows | grep -vxc "$WIN")" -ge 1 ]' ||
  { kill "$logo"; e2e_fail "the covering window did not appear"; }
sleep 0.3
covered=$(e2e_shot covered) || exit 1
kill "$logo"
wait "$logo" 2>/dev/null
sleep 0.5
after=$(e2e_shot after) || exit 1
[ "$(e2e_pixel "$covered" diff 100 150 400 300 "$before")" -gt 0 ] ||
  e2e_fail "the covering window was not seen over the game"
differ=$(e2e_pixel "$after" diff 0 0 1024 768 "$before")
[ "$differ" = 0 ] || e2e_fail "$differ pixels differ after the covering window went"

e2e_close "$WIN"
e2e_wait_exit 10
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
e2e_pass "uncovered area repainted"
