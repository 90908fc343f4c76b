// plat_base.h - the few types every layer of the suite shares.
//
// Booleans of the suite's interfaces are 16-bit integers, CIERTO 1 and FALSO 0;
// counts and identifiers are mostly 16-bit unsigned, USHRT_MAX meaning "none".
// Stored fields always use the fixed-width types below, never a native long.
#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

typedef int16_t BOOL;    // 16-bit boolean of the suite's interfaces
typedef uint8_t BYTE;

#ifndef CIERTO
#define CIERTO 1
#define FALSO 0
#endif

#define VELK_MAX_PATH 260   // paths are shorter than this, terminator included
