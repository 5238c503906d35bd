// The main form's colours, by what they are for. Platform colour values:
// 0x00BBGGRR (so #66CEF7 is written 0xF7CE66).
#pragma once

#include "vcl/types.h"

namespace palette {

// Behind everything outside the play area.
constexpr TColor Window = clBlack;
// The icon's colour that is masked out.
constexpr TColor IconMask = 0xFF00FF;

// Texts on the dark blues of the panels and screens: #66CEF7.
constexpr TColor Text = 0xF7CE66;
// The dark blue of the screens (top list, name field, help strip) and of
// the texts on the bar's light strips: #023357.
constexpr TColor Dark = 0x573302;
// The status text's other colour while the solved board blinks.
constexpr TColor BlinkText = 0xF8F0A0;

// The top list: the rows of scores, the empty cells before them, and the
// fixed heading row and column.
constexpr TColor ScoreRow = 0x603704;
constexpr TColor ScoreRowHead = 0x804E09;
constexpr TColor GridFixed = 0x865410;

// The help screen's links; under the pointer they take the text colour.
constexpr TColor Link = 0xC58D27;
constexpr TColor LinkHover = Text;

// Tool-tips: their text, and the tint blended into the screen behind them.
constexpr TColor HintText = 0xEEB872;
constexpr TColor HintTint = 0x572802;

}  // namespace palette
