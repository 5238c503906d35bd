# The modern style on a 4 x 4 board (1024 x 768 screen, board at (410, 232)):
# a press on tile 0 and a release 50 pixels to its right rotate row 0 one
# cell right: every column light goes out, the lights of rows 1 to 3 stay.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Size 4, level 01, modern, lights on, sound off, hints on.
printf '\x04\x00\x00\x00\x00\x00\x01\x00\x01' >"$WORK/Tavra.ini"
e2e_start_ready 1024 768

LIT=4D9AD0
at() { e2e_pixel "$1" at "$2" "$3"; }
# The lit pixel of the light above column x, and of the one left of row y.
above() { echo $((410 + 23 + 51 * $1 + 2)) $((232 - 5 + 1)); }
left_of() { echo $((410 - 5 + 1)) $((232 + 23 + 51 * $1 + 2)); }

e2e_wait_still before
before=$WORK/before.xwd
for x in 0 1 2 3; do
  [ "$(at "$before" $(above $x))" = $LIT ] || e2e_fail "column $x's light is not lit on the solved board"
done

xdotool mousemove --sync 435 257 mousedown 1 mousemove --sync 460 258 mousemove --sync 485 259 mouseup 1
# The move's last picture: the lights of every column and of row 0 out, in
# the repaint that follows the move.
lights_out() {
  local x
  for x in 0 1 2 3; do [ "$(at "$1" $(above $x))" != $LIT ] || return 1; done
  [ "$(at "$1" $(left_of 0))" != $LIT ]
}
e2e_wait_shot after 30 lights_out
after=$WORK/after.xwd
for x in 0 1 2 3; do
  [ "$(at "$after" $(above $x))" != $LIT ] || e2e_fail "column $x's light stayed lit after the rotation"
done
[ "$(at "$after" $(left_of 0))" != $LIT ] || e2e_fail "row 0's light stayed lit"
for y in 1 2 3; do
  [ "$(at "$after" $(left_of $y))" = $LIT ] || e2e_fail "row $y's light went out"
done
# The wrapped tile 3 now stands in the first cell: the picture of cell (0, 0)
# is the one cell (3, 0) showed before.
differ=$(e2e_pixel "$after" diff 410 232 51 51 "$before")
[ "$differ" -gt 0 ] || e2e_fail "cell (0, 0) did not change"
e2e_pass "a drag rotates the row"
