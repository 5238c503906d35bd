# No display the player can see: a DISPLAY that does not exist, or a video
# driver that draws only into memory. The game says so in one line on
# standard error, writes no file and ends at once with status 1.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# A display number with no server: far above the ones the tests start.
dead=
for n in $(seq 900 999); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { dead=":$n"; break; }
done
[ -n "$dead" ] || e2e_fail "no free display number"
# Nor a Wayland display to fall back on.
unset WAYLAND_DISPLAY
export DBUS_SESSION_BUS_ADDRESS=disabled: SDL_AUDIODRIVER=dummy

cp "$GAME_SRC" "$WORK/tavra-puzzle"
game_files() { ls "$WORK" | grep -v -e '\.log$'; }
before=$(game_files)

# DISPLAY, SDL_VIDEODRIVER (empty: SDL's own choice), what the line must say.
while read -r display driver says; do
  [ "$driver" = - ] && driver=
  : >"$WORK/game.log"
  export DISPLAY=$display SDL_VIDEODRIVER=$driver
  [ -n "$driver" ] || unset SDL_VIDEODRIVER
  e2e_start_game
  e2e_wait_exit 10
  case_name="DISPLAY=$display SDL_VIDEODRIVER=${driver:-unset}"
  [ "$GAME_STATUS" = 1 ] || e2e_fail "exit status $GAME_STATUS with $case_name"
  lines=$(grep -cE "^Tavra puzzle: ($says)" "$WORK/game.log")
  [ "$lines" = 1 ] || e2e_fail "$lines lines naming the problem with $case_name"
  after=$(game_files)
  [ "$after" = "$before" ] || e2e_fail "files written with $case_name: $(comm -13 <(echo "$before") <(echo "$after") | tr '\n' ' ')"
  e2e_log "refused with $case_name: $(grep '^Tavra puzzle:' "$WORK/game.log")"
done <<EOF
$dead - no display to show the game on|cannot start the video system
$dead offscreen no display to show the game on \(video driver "offscreen"
$dead dummy no display to show the game on \(video driver "dummy"
EOF
e2e_pass "no display, no game"
