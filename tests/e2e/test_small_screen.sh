# Screens below 800 x 600 are refused: an error box in the screen's middle,
# no game window, no file written; the program ends with status 0 once the
# box is dismissed with Return.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

cp "$GAME_SRC" "$WORK/tavra-puzzle"
game_files() { ls "$WORK" | grep -v -e '\.xwd$' -e '\.png$' -e '\.log$'; }
before=$(game_files)

for screen in "799 600" "800 599"; do
  read -r W H <<<"$screen"
  e2e_start_xvfb "$W" "$H" 24
  e2e_start_game
  box=$(e2e_wait_any_window 30) || exit 1
  # The program waits in the box: the picture kept for people shows it drawn.
  e2e_wait_still "box-${W}x${H}"
  windows=$(e2e_visible_windows | wc -l)
  [ "$windows" = 1 ] || e2e_fail "$windows windows on ${W}x${H}, not the box alone"
  read -r x y w h <<<"$(e2e_geometry "$box")"
  [ "$w" -lt "$W" ] && [ "$h" -lt "$H" ] || e2e_fail "a ${w}x${h} window on ${W}x${H}: not a box"
  # Centred across; SDL puts its box a third of the way down.
  cx=$((x + w / 2))
  [ $((cx - W / 2)) -ge -2 ] && [ $((cx - W / 2)) -le 2 ] && [ "$y" -ge 0 ] &&
    [ $((y + h)) -le "$H" ] || e2e_fail "the box at $x,$y ${w}x${h} is not centred on ${W}x${H}"
  e2e_game_running || e2e_fail "the program ended before the box was dismissed"
  timeout 10 xdotool key --window "$box" Return 2>/dev/null
  e2e_wait_exit 30
  [ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS on ${W}x${H}"
  e2e_stop_xvfb
  after=$(game_files)
  [ "$after" = "$before" ] || e2e_fail "files written on ${W}x${H}: $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' ')"
  e2e_log "${W}x${H} refused"
done
e2e_pass "small screens refused"
