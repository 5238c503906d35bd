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
before=$(e2e_shot before) || exit 1
e2e_keep "$before" before
[ "$(at "$before" $(cell 2 3))" = $FACE ] || e2e_fail "no tile face at cell (2, 3): $(at "$before" $(cell 2 3))"
[ "$(at "$before" $(cell 3 3))" != $FACE ] || e2e_fail "the empty cell shows a tile"
[ "$(at "$before" 537 228)" = $LIT ] || e2e_fail "the light above column 2 is not lit on the solved board"

e2e_click $((410 + 102 + 25)) $((232 + 153 + 25))
moved=
for i in $(seq 20); do
  sleep 0.1
  after=$(e2e_shot after) || exit 1
  [ "$(at "$after" $(cell 3 3))" = $FACE ] && { moved=1; break; }
done
e2e_keep "$after" after
[ -n "$moved" ] || e2e_fail "tile 14 did not slide into the empty cell"
[ "$(at "$after" $(cell 2 3))" != $FACE ] || e2e_fail "cell (2, 3) still shows a tile"
sleep 0.3  # the lights follow the move at once; leave time for the repaint
lights=$(e2e_shot lights) || exit 1
[ "$(at "$lights" 537 228)" != $LIT ] || e2e_fail "the light above column 2 stayed lit"
[ "$(at "$lights" 435 228)" = $LIT ] || e2e_fail "the light above column 0 went out"
e2e_pass "a click slides the tile beside the empty cell"
