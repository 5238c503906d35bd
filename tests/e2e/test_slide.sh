# The classic style on a 4 x 4 board (1024 x 768 screen, board at (410, 232)):
# a click on tile 14, left of the empty bottom-right cell, slides it there;
# the lights of its two columns and its row go out.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Size 4, level 01, classic, lights on, sound off, hints on.
printf '\x04\x00\x00\x00\x00\x01\x01\x00\x01' >"$WORK/Tavra.ini"
e2e_start_ready 1024 768

FACE=1D5287 LIT=4D9AD0
cell() { echo $((410 + 51 * $1 + 5)) $((232 + 51 * $2 + 5)); }  # a face pixel of a cell
at() { e2e_pixel "$1" at "$2" "$3"; }
e2e_wait_still before
before=$WORK/before.xwd
[ "$(at "$before" $(cell 2 3))" = $FACE ] || e2e_fail "no tile face at cell (2, 3): $(at "$before" $(cell 2 3))"
[ "$(at "$before" $(cell 3 3))" != $FACE ] || e2e_fail "the empty cell shows a tile"
[ "$(at "$before" 537 228)" = $LIT ] || e2e_fail "the light above column 2 is not lit on the solved board"

moved() { [ "$(at "$1" $(cell 3 3))" = $FACE ]; }
e2e_click $((410 + 102 + 25)) $((232 + 153 + 25))
e2e_wait_shot after 30 moved || e2e_fail "tile 14 did not slide into the empty cell"
after=$WORK/after.xwd
[ "$(at "$after" $(cell 2 3))" != $FACE ] || e2e_fail "cell (2, 3) still shows a tile"
# The lights follow the move at once, in a repaint of their own.
light_out() { [ "$(at "$1" 537 228)" != $LIT ]; }
e2e_wait_shot lights 30 light_out
lights=$WORK/lights.xwd
[ "$(at "$lights" 537 228)" != $LIT ] || e2e_fail "the light above column 2 stayed lit"
[ "$(at "$lights" 435 228)" = $LIT ] || e2e_fail "the light above column 0 went out"
e2e_pass "a click slides the tile beside the empty cell"
