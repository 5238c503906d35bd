// The key codes of key-down events: the classic virtual-key codes. Letters
// and digits are their capital ASCII characters ('A'..'Z', '0'..'9').
#pragma once

#include <cstdint>

namespace host::keys {

constexpr uint16_t Backspace = 8;
constexpr uint16_t Tab = 9;
constexpr uint16_t Enter = 13;
constexpr uint16_t Escape = 27;
constexpr uint16_t Space = 32;
constexpr uint16_t End = 35;
constexpr uint16_t Home = 36;
constexpr uint16_t Left = 37;
constexpr uint16_t Up = 38;
constexpr uint16_t Right = 39;
constexpr uint16_t Down = 40;
constexpr uint16_t Delete = 46;

}  // namespace host::keys
