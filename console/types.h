// Integer types by width, as the game's records use them.
#pragma once
#include <cstdint>

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using LONGWORD = std::uint32_t;
using LONGINT = std::int32_t;
using QWORD = std::uint64_t;
using INT64 = std::int64_t;
using BOOLEAN = std::uint8_t;  // one byte, 0 or 1; never bool, so stored bytes survive a load
using CHAR = char;              // one code-page-852 byte
