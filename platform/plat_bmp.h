// plat_bmp.h - Windows BMP files decoded from memory.
//
// A BMP held in memory (a whole file: the 14-byte file header, the 40-byte
// (or larger) information header, the palette, the pixel rows) becomes a
// 32-bit image (plat_imagen_t, freed with plat_imagen_libera).  Depths 1, 4,
// 8 (palette) and 24 bits, rows bottom-up (positive height) or top-down
// (negative height), uncompressed.  Every size and offset is checked against
// the block before anything is read: a block that is not such a BMP gives
// NULL.
//
//     offset 0  "BM"   10 uint32 pixel-data offset   14 uint32 header size
//            18 int32 width   22 int32 height   26 uint16 planes
//            28 uint16 bits   30 uint32 compression (0)   46 uint32 colours used
//            14 + header size: palette, 4 bytes a colour (blue, green, red, 0)
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_dibujo.h"

plat_imagen_t *plat_bmp_decodifica(const uint8_t *datos, size_t n);
