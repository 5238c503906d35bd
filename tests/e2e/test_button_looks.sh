# The looks of a bar button on the real window (1024 x 768, bar at (112, 534)):
# its tool-tip after the pointer rests on it, blended over what lies beneath,
# and the held-down frame, brighter and one pixel down and right, kept while
# the pointer is dragged off until the release.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Size 5, level 01, modern, lights on, sound off, hints on.
printf '\x05\x00\x00\x00\x00\x00\x01\x00\x01' >"$WORK/Tavra.ini"
e2e_start_ready 1024 768

FACE=4F9DD2 BRIGHT=56ACE7 OVER_BLACK=011834
count() { e2e_pixel "$1" count "$2" "$3" "$4" "$5" "$6"; }

# The sound button at (200, 584); its tool-tip opens 20 pixels under the
# pointer and reaches past the bar's bottom edge (y 624) over the black window.
[ "$(count "$WORK/ready.xwd" 150 624 200 12 000000)" = 2400 ] || e2e_fail "the window under the bar is not black"
hinted() { [ "$(count "$1" 150 624 200 12 $OVER_BLACK)" -ge 40 ]; }
xdotool mousemove --sync 212 596
e2e_wait_shot hint 30 hinted ||
  e2e_fail "no tool-tip blended over black (#$OVER_BLACK) under the sound button"

# The end button at (544, 566), held down.
held_look() { [ "$(count "$1" 544 566 26 26 $FACE)" = 0 ] && [ "$(count "$1" 544 566 26 26 $BRIGHT)" -ge 100 ]; }
xdotool mousemove --sync 556 578 mousedown 1
e2e_wait_shot held 30 held_look
e2e_wait_still held
held=$WORK/held.xwd
[ "$(count "$held" 544 566 26 26 $FACE)" = 0 ] || e2e_fail "the held button still shows its normal face"
[ "$(count "$held" 544 566 26 26 $BRIGHT)" -ge 100 ] || e2e_fail "the held button does not show the brighter frame"
# One pixel down and right: the symbol's first face row moved from y 572 to 573.
[ "$(count "$held" 550 572 13 1 $BRIGHT)" = 0 ] || e2e_fail "the held frame is not drawn one pixel lower"
[ "$(count "$held" 551 573 13 1 $BRIGHT)" -ge 10 ] || e2e_fail "the held frame is not drawn one pixel lower"

xdotool mousemove --sync 700 200
e2e_wait_still dragged
dragged=$WORK/dragged.xwd
[ "$(e2e_pixel "$dragged" diff 544 566 26 26 "$held")" = 0 ] || e2e_fail "the button dragged off does not stay held"

normal_look() { [ "$(count "$1" 544 566 26 26 $BRIGHT)" = 0 ] && [ "$(count "$1" 544 566 26 26 $FACE)" -ge 100 ]; }
xdotool mouseup 1
e2e_wait_shot up 30 normal_look
up=$WORK/up.xwd
[ "$(count "$up" 544 566 26 26 $BRIGHT)" = 0 ] || e2e_fail "the released button still looks held or hovered"
[ "$(count "$up" 544 566 26 26 $FACE)" -ge 100 ] || e2e_fail "the released button does not show its normal face"

e2e_close "$WIN"
e2e_wait_exit 30
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
e2e_pass "tool-tip blend and held frame"
