# The help screen on the real window (1024 x 768, bar at (112, 534)): the
# help button shows the help text in the viewer at (316, 181), 392 x 240. The
# text is 1-bit, only its colour on the background, and the small print of
# the title and the game paragraph shows in glyphs as tall as the paragraph in
# the default font.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

TEXT=66CEF7 BACK=023357
VX=316 VY=181 VW=392 VH=240

# The viewer is drawn, and two screenshots in a row agree on it.
help_shown() {
  local shot
  shot=$(e2e_shot poll) || exit 1
  [ "$(e2e_pixel "$shot" count $VX $VY $VW $VH $BACK)" -gt $((VW * VH / 2)) ] || return 1
  [ "$(e2e_pixel "$shot" count $VX $VY $VW $VH $TEXT)" -gt 0 ] || return 1
  if [ -e "$WORK/last.xwd" ] && [ "$(e2e_pixel "$shot" diff $VX $VY $VW $VH "$WORK/last.xwd")" = 0 ]; then
    return 0
  fi
  mv "$shot" "$WORK/last.xwd"
  return 1
}

e2e_start_ready 1024 768
e2e_click $((112 + 638 + 12)) $((534 + 32 + 12))
e2e_poll 10 help_shown || e2e_fail "the help text did not show"
e2e_keep "$WORK/poll.xwd" help
shot=$WORK/help.xwd
rm -f "$WORK/last.xwd"

text=$(e2e_pixel "$shot" count $VX $VY $VW $VH $TEXT)
back=$(e2e_pixel "$shot" count $VX $VY $VW $VH $BACK)
[ $((text + back)) = $((VW * VH)) ] ||
  e2e_fail "$((VW * VH - text - back)) pixels of the help text are neither #$TEXT nor #$BACK: smoothed text"

# The rows that hold text, as bands of glyph rows; a gap of 8 empty rows or
# more parts two paragraphs. One line a paragraph: its bands' heights.
bands=$(e2e_pixel "$shot" rows $VX $VY $VW $VH $TEXT | awk '
  $1 > 0 { if (!h) { if (gap >= 8 && line != "") { print line; line = "" } } h++; gap = 0; next }
  { if (h) { line = line " " h; h = 0 } gap++ }
  END { if (h) line = line " " h; if (line != "") print line }')
e2e_log "glyph rows of each paragraph's lines:"
echo "$bands" | sed 's/^/  |/' >&2
[ "$(echo "$bands" | wc -l)" = 3 ] || e2e_fail "not three paragraphs of text"
tallest() { echo "$bands" | sed -n "${1}p" | tr ' ' '\n' | sort -n | tail -n 1; }
title=$(tallest 1) game=$(tallest 2) play=$(tallest 3)
# 8-point capitals are 8 pixels tall, a line with ascenders and descenders 11.
[ "$title" -ge 8 ] || e2e_fail "the title's glyphs are $title pixels tall: too small to read"
[ "$game" = "$play" ] || e2e_fail "the game paragraph's glyphs are $game pixels tall, the default font's $play"
[ "$play" -ge 10 ] || e2e_fail "the default font's glyphs are only $play pixels tall"

e2e_click 512 506
e2e_poll 5 eval '[ "$(e2e_pixel "$(e2e_shot poll)" count $VX $VY $VW $VH $BACK)" = 0 ]' ||
  e2e_fail "the close button left the help text on the screen"
e2e_pass "the help text is 1-bit, its small print $game pixels tall as the default font's $play"
