# Start-up and exit on a 1024 x 768 screen: a full-screen black window with
# the title card in its middle, then the play area centred at (112, 144); a
# close request brings the title card back alone, writes the 9-byte settings
# file beside the program and ends it with status 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

W=1024 H=768
AREA="112 144 800 480"     # the play area
CARD="362 289 300 190"     # the title card

e2e_start_xvfb $W $H 24
e2e_start_game
win=$(e2e_wait_window) || exit 1
geometry=$(e2e_geometry "$win")
[ "$geometry" = "0 0 $W $H" ] || e2e_fail "window at $geometry, not the whole screen"

tile_in_gap() { e2e_pixel "$1" rect $((362 + 74)) $((289 + 69)) 4 4 1D558C >/dev/null; }
black_in() { e2e_pixel "$1" count $2 000000; }
card_shown() { [ "$(black_in "$1" "$CARD")" -lt $((300 * 190 / 2)) ]; }
area_shown() { e2e_area_shown "$1" 112 144; }
# Black everywhere outside the given rectangle's rows and columns.
black_around() {
  local shot=$1 x y w h
  read -r x y w h <<<"$2"
  e2e_pixel "$shot" rect 0 0 $W "$y" 000000 >/dev/null &&
    e2e_pixel "$shot" rect 0 $((y + h)) $W $((H - y - h)) 000000 >/dev/null &&
    e2e_pixel "$shot" rect 0 "$y" "$x" "$h" 000000 >/dev/null &&
    e2e_pixel "$shot" rect $((x + w)) "$y" $((W - x - w)) "$h" 000000 >/dev/null
}

# The title phase: the card alone on black, until the play area comes.
title_shot= area_shot= end=$((SECONDS + 60))
while [ $SECONDS -lt $end ]; do
  shot=$(e2e_shot poll) || exit 1
  if area_shown "$shot"; then
    e2e_keep "$shot" build
    area_shot=$shot
    break
  fi
  if card_shown "$shot" && black_around "$shot" "$CARD"; then
    e2e_keep "$shot" title
    title_shot=$shot
  fi
  sleep 0.1
done
[ -n "$title_shot" ] || e2e_fail "never saw the title card alone on a black screen"
[ -n "$area_shot" ] || e2e_fail "the play area did not appear"
e2e_wait_still ready
shot=$WORK/ready.xwd
area_shown "$shot" || e2e_fail "the play area is not shown after start-up"
black_around "$shot" "$AREA" || e2e_fail "something is drawn outside the play area"
[ -e "$WORK/Tavra.ini" ] && e2e_fail "the settings file was written before the exit"

# The exit: the play area goes, the title card stays for a while, then the end.
# The game goes through it in steps between the looks.
e2e_stop_game
e2e_close "$win"
exit_shot= end=$((SECONDS + 30))
while [ $SECONDS -lt $end ]; do
  e2e_game_running || break
  shot=$(e2e_step_shot poll) || exit 1
  # The card comes to the front a moment before its tile does.
  if card_shown "$shot" && black_around "$shot" "$CARD" && tile_in_gap "$shot"; then
    e2e_keep "$shot" exit
    exit_shot=$WORK/exit.xwd
    break
  fi
done
e2e_resume_game
[ -n "$exit_shot" ] || e2e_fail "the title card with its tile in the gap was not shown alone during the exit"
# The card as start-up showed it, but for the column where its tile slid
# (a start-up shot may have caught the slide).
differ=$(($(e2e_pixel "$exit_shot" diff 362 289 70 190 "$WORK/title.xwd") +
  $(e2e_pixel "$exit_shot" diff 474 289 188 190 "$WORK/title.xwd")))
[ "$differ" = 0 ] || e2e_fail "the title card at exit differs from start-up's in $differ pixels"

e2e_wait_exit 30
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
[ -f "$WORK/Tavra.ini" ] || e2e_fail "no Tavra.ini beside the program"
size=$(stat -c %s "$WORK/Tavra.ini")
[ "$size" = 9 ] || e2e_fail "Tavra.ini has $size bytes, not 9"
e2e_pass "start-up and exit"
