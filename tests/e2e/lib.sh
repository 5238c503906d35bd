# Shared steps of the end-to-end tests: a private Xvfb screen, the game copied
# into the work folder (its files are written beside it), screenshots, input,
# close requests, and a clean-up that always runs.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_init "$@"                 # GAME WORKDIR, as ctest passes them
#   e2e_start_xvfb 1024 768 24
#   e2e_start_game
#   win=$(e2e_wait_window) || exit 1    # a failure in $(...) ends only it
#   ...
#   e2e_wait_exit 10; [ "$GAME_STATUS" = 0 ] || e2e_fail ...
#
# Every step waits for the picture or state it needs; its time limit only
# bounds a hang, and a watchdog ends the test after E2E_LIMIT seconds (150).

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_LIMIT=${E2E_LIMIT:-150}
XVFB_PID=
GAME_PID=
WATCHDOG_PID=

e2e_log() { echo "[$(date +%H:%M:%S.%N | cut -c1-12)] $*" >&2; }

e2e_fail() {
  e2e_log "FAIL: $*"
  e2e_game_ended && e2e_log "the game has ended"
  if [ -n "$XVFB_PID" ] && ! kill -0 "$XVFB_PID" 2>/dev/null; then
    e2e_log "Xvfb has ended:"
    sed 's/^/  | /' "$WORK/xvfb.log" >&2
  fi
  if [ -n "${WORK:-}" ] && [ -s "$WORK/game.log" ]; then
    e2e_log "game output:"
    sed 's/^/  | /' "$WORK/game.log" >&2
  fi
  exit 1
}

e2e_init() {
  [ $# -eq 2 ] || { echo "usage: $0 PATH_OF_tavra-puzzle WORKDIR" >&2; exit 2; }
  GAME_SRC=$1
  WORK=$2
  [ -x "$GAME_SRC" ] || e2e_fail "no game binary at $GAME_SRC"
  E2E_BIN=${TAVRA_E2E_BIN:-$(dirname "$GAME_SRC")/tests/e2e}
  for helper in e2e_close e2e_pixel; do
    [ -x "$E2E_BIN/$helper" ] || e2e_fail "helper $helper not built in $E2E_BIN"
  done
  for tool in Xvfb xdotool xwd; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
  done
  mkdir -p "$WORK" || e2e_fail "cannot make $WORK"
  # Start from an empty folder: no settings or top list of an earlier run.
  find "$WORK" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
  : >"$WORK/game.log"
  trap e2e_cleanup EXIT
  trap 'e2e_log "interrupted"; exit 1' INT TERM
  local self=$$
  (
    # The sleep goes with the watchdog, so that nothing holds the test's output open.
    trap 'kill "$nap" 2>/dev/null; exit 0' TERM
    sleep "$E2E_LIMIT" >/dev/null 2>&1 &
    nap=$!
    wait "$nap" || exit 0
    echo "[watchdog] the test took over ${E2E_LIMIT}s" >&2
    kill -TERM "$self"
  ) &
  WATCHDOG_PID=$!
}

e2e_cleanup() {
  local pid
  [ -n "$GAME_PID" ] && e2e_resume_game
  for pid in "$GAME_PID" "$XVFB_PID"; do
    [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null
  done
  for pid in "$GAME_PID" "$XVFB_PID"; do
    [ -n "$pid" ] || continue
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  [ -n "$WATCHDOG_PID" ] && kill "$WATCHDOG_PID" 2>/dev/null
  [ -n "${WORK:-}" ] && e2e_pngs
  return 0
}

# e2e_start_xvfb W H DEPTH: a screen on a display the server picks itself
# (-displayfd: it takes a free number and names it once it accepts clients),
# so that tests starting at the same moment never share one. No reset when
# the last client leaves: a client connecting during a reset may be dropped.
e2e_start_xvfb() {
  local w=$1 h=$2 depth=$3 n= end=$((SECONDS + 30))
  : >"$WORK/display.log"
  Xvfb -displayfd 3 -screen 0 "${w}x${h}x${depth}" -nolisten tcp -noreset \
    3>"$WORK/display.log" >"$WORK/xvfb.log" 2>&1 &
  XVFB_PID=$!
  # The number counts once its line is complete.
  until read -r n <"$WORK/display.log" && [[ $n =~ ^[0-9]+$ ]]; do
    kill -0 "$XVFB_PID" 2>/dev/null || { XVFB_PID=; e2e_fail "Xvfb ended: $(tail -n 5 "$WORK/xvfb.log")"; }
    [ $SECONDS -lt $end ] || e2e_fail "Xvfb named no display within 30s"
    sleep 0.1
  done
  export DISPLAY=":$n"
  # No session bus daemon left behind; no real sound device needed.
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
  e2e_log "Xvfb $DISPLAY ${w}x${h}x${depth}"
}

e2e_stop_xvfb() {
  [ -n "$XVFB_PID" ] || return 0
  kill -TERM "$XVFB_PID" 2>/dev/null
  wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=
}

# Sounds go to WORK/audio.raw (16-bit samples) instead of a device; call
# before e2e_start_xvfb.
e2e_record_audio() {
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$WORK/audio.raw
}

# True when nothing but silence has been recorded so far.
e2e_audio_silent() {
  local f=$WORK/audio.raw
  [ ! -s "$f" ] || cmp -s -n "$(stat -c %s "$f")" "$f" /dev/zero
}

# CPU time (user + system) the game has used, in clock ticks.
e2e_cpu_ticks() {
  awk '{print $14 + $15}' "/proc/$GAME_PID/stat"
}

# Copies the game into WORK and starts it there; its output goes to game.log.
e2e_start_game() {
  cp "$GAME_SRC" "$WORK/tavra-puzzle" || e2e_fail "cannot copy the game"
  ( cd "$WORK" && exec ./tavra-puzzle ) >>"$WORK/game.log" 2>&1 &
  GAME_PID=$!
  e2e_log "game started, pid $GAME_PID"
}

# Prints the id of a visible window of the given title (a regex) once it is
# there; fails when the game ends first, or after TIMEOUT seconds (30).
e2e_wait_window() {
  local name=${1:-^Tavra puzzle\$} timeout=${2:-30} id end
  end=$((SECONDS + timeout))
  while :; do
    id=$(timeout 10 xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    e2e_game_ended && e2e_fail "the game ended before a visible window named '$name' was seen"
    [ $SECONDS -lt $end ] || e2e_fail "no visible window named '$name' within ${timeout}s"
    sleep 0.1
  done
}

# The visible top-level windows, one id a line. (By class: SDL's message box
# has a UTF-8 name only, which xdotool's --name does not see.)
e2e_visible_windows() {
  local root
  root=$(xdotool search --maxdepth 0 --class '' 2>/dev/null | head -n 1)
  xdotool search --onlyvisible --maxdepth 1 --class '' 2>/dev/null | grep -vx "$root"
}

# Prints the id of the first visible top-level window other than those
# given, whatever its name, once there is one; fails when the game ends
# first, or after TIMEOUT seconds.
e2e_wait_any_window() {
  local timeout=${1:-30} id end
  shift
  end=$((SECONDS + timeout))
  while :; do
    for id in $(e2e_visible_windows); do
      [[ " $* " == *" $id "* ]] || { echo "$id"; return 0; }
    done
    e2e_game_ended && e2e_fail "the game ended before a window was seen"
    [ $SECONDS -lt $end ] || e2e_fail "no visible window within ${timeout}s"
    sleep 0.1
  done
}

# e2e_geometry WID: prints "X Y W H".
e2e_geometry() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$1" 2>/dev/null | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9-]+$')"
  echo "${X:-?} ${Y:-?} ${WIDTH:-?} ${HEIGHT:-?}"
}

# e2e_shot NAME: a screenshot of the whole screen as WORK/NAME.xwd; prints
# its path.
e2e_shot() {
  local file="$WORK/$1.xwd"
  timeout 10 xwd -root -silent -out "$file" || e2e_fail "xwd failed"
  echo "$file"
}

# For a picture that the game shows only for a moment (the title card of the
# exit): e2e_stop_game holds the game, and each e2e_step_shot NAME lets it run
# for a moment, holds it again and then takes the screenshot. However slow a
# look is on a loaded machine, the game cannot move past a picture unseen.
# e2e_resume_game lets it go on.
e2e_stop_game() { kill -STOP "$GAME_PID" 2>/dev/null; }
e2e_resume_game() { kill -CONT "$GAME_PID" 2>/dev/null; }
e2e_step_shot() {
  e2e_resume_game
  sleep 0.05
  e2e_stop_game
  e2e_shot "$1"
}

# e2e_keep SHOT NAME: keeps a screenshot as WORK/NAME.xwd; at the end of the
# test each kept one gets a PNG beside it, for people to look at.
e2e_keep() {
  [ "$1" = "$WORK/$2.xwd" ] || cp "$1" "$WORK/$2.xwd"
}

e2e_pngs() {
  rm -f "$WORK/poll.xwd"
  [ -x /usr/bin/convert ] || return 0
  local f
  for f in "$WORK"/*.xwd; do
    [ -e "$f" ] && timeout 10 /usr/bin/convert "xwd:$f" "${f%.xwd}.png" 2>/dev/null
  done
}

# Pixel queries on a screenshot (see e2e_pixel.cpp).
e2e_pixel() { "$E2E_BIN/e2e_pixel" "$@"; }

# e2e_click X Y [BUTTON]: press and release without xdotool's pause.
e2e_click() {
  xdotool mousemove --sync "$1" "$2" mousedown "${3:-1}" mouseup "${3:-1}"
}

# e2e_close WID: the close request of a window manager's close button.
e2e_close() { "$E2E_BIN/e2e_close" "$1" || e2e_fail "could not send the close request"; }

e2e_game_running() {
  [ -n "$GAME_PID" ] || return 1
  kill -0 "$GAME_PID" 2>/dev/null || return 1
  [ "$(awk '{print $3}' "/proc/$GAME_PID/stat" 2>/dev/null)" != Z ]
}

# True when a game was started and has ended.
e2e_game_ended() { [ -n "$GAME_PID" ] && ! e2e_game_running; }

# e2e_wait_exit TIMEOUT: waits for the game to end and sets GAME_STATUS to
# its exit status. Call it directly, not in $(...): only this shell can wait.
e2e_wait_exit() {
  local timeout=${1:-30} end=$((SECONDS + ${1:-30}))
  while e2e_game_running && [ $SECONDS -lt $end ]; do sleep 0.1; done
  e2e_game_running && e2e_fail "the game did not end within ${timeout}s"
  wait "$GAME_PID"
  GAME_STATUS=$?
  GAME_PID=
}

# e2e_poll TIMEOUT COMMAND...: runs COMMAND every 0.2 s until it succeeds.
e2e_poll() {
  local timeout=$1 i
  shift
  for i in $(seq $((timeout * 5))); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

# e2e_wait_shot NAME TIMEOUT CHECK [ARG...]: takes screenshots as WORK/NAME.xwd
# until CHECK SHOT ARG... succeeds; false when TIMEOUT seconds pass first,
# with the last one kept, so that the test's own checks tell what is wrong.
e2e_wait_shot() {
  local name=$1 end=$((SECONDS + $2)) check=$3 shot
  shift 3
  while :; do
    shot=$(e2e_shot "$name") || exit 1
    "$check" "$shot" "$@" && return 0
    [ $SECONDS -lt $end ] || return 1
    sleep 0.1
  done
}

# The game's main thread: its CPU time in clock ticks, and whether it is
# asleep, waiting for input or a timer.
e2e_main_ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/task/$GAME_PID/stat" 2>/dev/null; }
e2e_game_asleep() { [ "$(awk '{print $3}' "/proc/$GAME_PID/task/$GAME_PID/stat" 2>/dev/null)" = S ]; }

# e2e_wait_still NAME [TIMEOUT]: waits until the game has handled what was
# sent to it and the screen holds still: two screenshots in a row alike,
# the game asleep and without work in between. Keeps the later one as
# WORK/NAME.xwd; false when the game ends or TIMEOUT seconds (30) pass first.
e2e_wait_still() {
  local name=$1 end=$((SECONDS + ${2:-30})) prev="$WORK/$1.prev.xwd" ticks= t
  rm -f "$prev"
  while :; do
    e2e_shot "$name" >/dev/null || exit 1
    t=$(e2e_main_ticks)
    if [ -e "$prev" ] && [ "$t" = "$ticks" ] && e2e_game_asleep && cmp -s "$prev" "$WORK/$name.xwd"; then
      rm -f "$prev"
      return 0
    fi
    [ $SECONDS -lt $end ] && ! e2e_game_ended || { rm -f "$prev"; return 1; }
    mv "$WORK/$name.xwd" "$prev"
    ticks=$t
    sleep 0.1
  done
}

# e2e_area_shown SHOT LEFT TOP: the 800 x 480 play area at (LEFT, TOP) is
# drawn (under 5 % of it black).
e2e_area_shown() {
  [ "$(e2e_pixel "$1" count "$2" "$3" 800 480 000000)" -lt $((800 * 480 / 20)) ]
}

# e2e_wait_play_area LEFT TOP [TIMEOUT]: waits until start-up has drawn the
# play area (about 3 s of the game's own waits); keeps that screenshot as
# WORK/ready.xwd and prints its path.
e2e_wait_play_area() {
  local timeout=${3:-30}
  e2e_wait_shot ready "$timeout" e2e_area_shown "$1" "$2" ||
    e2e_fail "the play area did not appear at ($1, $2) within ${timeout}s"
  echo "$WORK/ready.xwd"
}

# e2e_start_ready W H: a W x H x 24 screen with the game started on it and
# through its start-up; sets WIN to the game's window.
e2e_start_ready() {
  e2e_start_xvfb "$1" "$2" 24
  e2e_start_game
  WIN=$(e2e_wait_window) || exit 1
  e2e_wait_play_area $((($1 - 800) / 2)) $((($2 - 480) / 2)) >/dev/null || exit 1
}

e2e_pass() { e2e_log "PASS: $*"; }
