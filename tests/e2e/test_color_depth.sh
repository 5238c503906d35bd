# Colour depth on an 800 x 600 screen: at 15 bits the title card comes up
# with the error box over it, no start-up sound plays, and after Return the
# program ends with status 0 without writing its settings; at 8 bits, where
# SDL cannot read the depth, the same box and the same end; at 16 bits the
# game starts (play area at (0, 60)) with its sound, and exits normally.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
e2e_record_audio

CARD="250 205 300 190"

# wait_box DEPTH: waits for a window other than the game's (WIN): the
# error box; sets BOX.
wait_box() {
  local end=$((SECONDS + 30))
  until BOX=$(e2e_visible_windows | grep -vx "$WIN" | head -n 1); [ -n "$BOX" ]; do
    [ $SECONDS -lt $end ] && ! e2e_game_ended || break
    sleep 0.1
  done
  [ -n "$BOX" ] || e2e_fail "no error box at $1 bits"
}

# dismiss_box DEPTH: Return closes the box; the game ends with status 0,
# silent and without writing its settings.
dismiss_box() {
  timeout 10 xdotool key --window "$BOX" Return 2>/dev/null
  e2e_wait_exit 30
  [ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS at $1 bits"
  [ -e "$WORK/Tavra.ini" ] && e2e_fail "the settings were written at $1 bits"
  e2e_audio_silent || e2e_fail "a sound played at $1 bits"
  e2e_stop_xvfb
  rm -f "$WORK/audio.raw" "$WORK"/Tavra.*
}

# At 15 bits.
e2e_start_xvfb 800 600 15
e2e_start_game
WIN=$(e2e_wait_window) || exit 1
wait_box 15
# The card is drawn before the box opens; the game then waits in the box.
card_shown() { [ "$(e2e_pixel "$1" count $CARD 000000)" -lt $((300 * 190 / 2)) ]; }
e2e_wait_shot depth15 30 card_shown && e2e_wait_still depth15
shot=$WORK/depth15.xwd
black=$(e2e_pixel "$shot" count $CARD 000000)
[ "$black" -lt $((300 * 190 / 2)) ] || e2e_fail "no title card under the box at 15 bits"
read -r _ box_y _ _ <<<"$(e2e_geometry "$BOX")"
top=$((box_y < 205 ? box_y : 205))
e2e_pixel "$shot" rect 0 0 800 "$top" 000000 >/dev/null || e2e_fail "more than the title card and the box at 15 bits"
dismiss_box 15

# At 8 bits SDL knows no pixel format: the window cannot be drawn, and
# e2e_pixel reads no colour-mapped picture, so the box and the end are all
# there is to check.
e2e_start_xvfb 800 600 8
e2e_start_game
WIN=$(e2e_wait_window) || exit 1
wait_box 8
dismiss_box 8

# At 16 bits.
e2e_start_xvfb 800 600 16
e2e_start_game
WIN=$(e2e_wait_window) || exit 1
shot=$(e2e_wait_play_area 0 60) || exit 1
e2e_pixel "$shot" rect 0 0 800 60 000000 >/dev/null && e2e_pixel "$shot" rect 0 540 800 60 000000 >/dev/null ||
  e2e_fail "something is drawn outside the play area at 16 bits"
e2e_audio_silent && e2e_fail "no start-up sound at 16 bits"
e2e_close "$WIN"
e2e_wait_exit 30
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS at 16 bits"
[ "$(stat -c %s "$WORK/Tavra.ini" 2>/dev/null)" = 9 ] || e2e_fail "no 9-byte Tavra.ini at 16 bits"
e2e_pass "15 and 8 bits refused, 16 bits played"
