// dxfbloques.h - the blocks of a DXF drawing: each block's name, base point,
// flags and layer, and its lines up to its ENDBLK kept in a file of its own
// for the insertions, BL<i>.TMP (i its position, 0 first) in a folder the
// import makes for itself below the temporary folder.
//
// Departures on purpose:
// - The block files were fixed names in the shared temporary folder, opened
//   with an assertion: a second import (of any program of the suite) or a
//   failed open overwrote or lost another's blocks.  The import makes its
//   own folder and removes it, with its files, in dxffpl_libera_bloques; a
//   folder or file that cannot be made stops the import with a message
//   (error 7).
// - A block without its base point (an assertion) takes (0, 0); a block
//   whose first group is not its layer or handle is read from its layer on.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

typedef struct dxffpl_bloque_t {
    char nombre[40];
    double x, y;      // base point
    int16_t flags;    // group 70
    int32_t capa;     // its layer's position
    int32_t linea;    // the DXF line before its first line kept (messages name DXF lines)
} dxffpl_bloque_t;

// The BLOCKS section up to its ENDSEC; FALSO on an error (dxffpl_error).
BOOL dxffpl_lee_bloques(FILE *fichero);
// The position of the block of exactly that name (cut to 39), -1 when none.
int32_t dxffpl_indice_bloque(const char *nombre);
const dxffpl_bloque_t *dxffpl_bloques(uint32_t *numero);
// The path of block i's file (VELK_MAX_PATH bytes); FALSO when there is none.
BOOL dxffpl_ruta_bloque(uint32_t i, char *ruta);
// The import's folder (empty before the first block).
const char *dxffpl_carpeta_bloques(void);
// Every block file and the folder removed, the table emptied.
void dxffpl_libera_bloques(void);
