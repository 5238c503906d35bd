# A game that waits for the player uses no processor time: the message loop
# sleeps until input or a timer is due.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_start_ready 1024 768
sleep 1
before=$(e2e_cpu_ticks)
sleep 3
after=$(e2e_cpu_ticks)
used=$((after - before))
# A loop that spins would use about 3 s (300 ticks); allow a little noise.
[ "$used" -le 20 ] || e2e_fail "the idle game used $used ticks of processor time in 3 s"
e2e_close "$WIN"
e2e_wait_exit 10
[ "$GAME_STATUS" = 0 ] || e2e_fail "exit status $GAME_STATUS"
e2e_pass "idle game used $used ticks in 3 s"
