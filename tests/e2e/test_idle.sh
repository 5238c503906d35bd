# A game that waits for the player sleeps: the message loop waits until input
# or a timer is due, and no thread of the process wakes meanwhile (the sound
# device rests while nothing plays).
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Context switches of every thread of the game so far.
switches() {
  cat "/proc/$GAME_PID"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ {n += $2} END {print n + 0}'
}

# No wake-up in half a second: the start-up sound has ended.
settled() {
  local first
  first=$(switches)
  sleep 0.5
  [ "$(switches)" = "$first" ]
}

e2e_start_ready 1024 768
e2e_poll 10 settled || e2e_fail "the idle game kept waking for 10 s after start-up"
ticks_before=$(e2e_cpu_ticks)
before=$(switches)
sleep 3
after=$(switches)
ticks_after=$(e2e_cpu_ticks)
used=$((ticks_after - ticks_before))
woke=$((after - before))
# A loop that spins would use about 3 s (300 ticks); allow a little noise.
[ "$used" -le 20 ] || e2e_fail "the idle game used $used ticks of processor time in 3 s"
# A device left running wakes its thread at every buffer (about 65 times in
# 3 s); a sleeping game wakes only for what the system sends it.
[ "$woke" -le 10 ] || e2e_fail "the idle game woke $woke times in 3 s"
e2e_close "$WIN"
e2e_wait_exit 10
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
e2e_pass "idle game used $used ticks and woke $woke times in 3 s"
