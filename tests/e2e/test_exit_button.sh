# A click on the exit button of the control bar (at (850, 566) on a
# 1024 x 768 screen) ends the game as a close request does.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_start_ready 1024 768
e2e_click $((850 + 12)) $((566 + 12))
e2e_wait_exit 30
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
[ "$(stat -c %s "$WORK/Tavra.ini" 2>/dev/null)" = 9 ] || e2e_fail "no 9-byte Tavra.ini after the exit"
e2e_pass "the exit button ends the game"
