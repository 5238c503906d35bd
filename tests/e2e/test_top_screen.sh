# The top-list button shows the table in its fills in place of the board;
# the close button brings the board back. On 1024 x 768 the grid is at
# (316, 205) in cells of 98 x 19.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Fills of the heading, the first score row's label and score, and the first name row.
grid_shown() {
  local shot
  shot=$(e2e_shot poll)
  [ "$(e2e_pixel "$shot" at 318 206 318 226 500 226 500 245 | tr '\n' ' ')" = "105486 094E80 043760 023357 " ]
}

e2e_start_ready 1024 768
e2e_click $((112 + 688 + 12)) $((534 + 32 + 12))
e2e_poll 30 grid_shown || e2e_fail "the top list did not show with its fills"
e2e_keep "$WORK/poll.xwd" top
e2e_click 512 506
e2e_poll 30 eval '! grid_shown' || e2e_fail "the close button left the top list on the screen"
e2e_pass "the top list shows in its fills and closes to the board"
