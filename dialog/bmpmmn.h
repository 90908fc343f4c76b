// bmpmmn.h - image files of several levels (.MMN) and the image record.
//
// An image file holds several versions of one picture (for screen sizes,
// colour depths or states), each a whole Windows BMP file:
//
//     offset 0              uint16   numNiveles (at least 1)
//     offset 2              uint32   size of level 0, level 1, ... (numNiveles of them)
//     offset 2 + 4 * n      the levels one after another, each a BMP file of its size
//
// Level k starts at 2 + 4 * numNiveles + the sizes of levels 0 .. k-1.  The
// count and every size are checked against the file's length before
// anything is allocated, and a level is decoded from memory: a damaged file
// or a level that is no BMP is an error that names the file and the level
// (and gives no bitmap).  The image record (mmn_t) owns its path copy and
// its bitmap; bmc_LiberaMMN frees both.  Paths are paths of the suite's
// drive.  Preconditions are assertions with source "bmc (DIALOGOS)".
//
// Where this module departs on purpose from the suite's description:
//   - the largest level that fits: described as failing "tamxMaximo > dimx"
//     for a later fitting level as wide as the one kept; here a level of
//     exactly the kept one's size passes and the first is kept, since the
//     installed button files (BTO.MMN, COSMETI.MMN) hold states of one size;
//     a level as wide but of another height still fails.
#pragma once

#include "dialogos.h"
#include "plat_dibujo.h"

typedef struct {
    uint16_t numNiveles;
    uint16_t nivel;             // level loaded
    dlg_func_item_t func;       // click function of an image button
    char *fichero;              // owned copy of the path
    plat_imagen_t *hbmp;        // the loaded level
    int16_t dimx, dimy;
} mmn_t;

uint16_t bmc_NumNiveles(const char *szFichMMN);   // 0 for a missing or damaged file
// The level as a new 32-bit image (plat_imagen_libera), NULL with a report
// for a damaged file or level.
plat_imagen_t *bmc_LeeNivel(const char *szFichMMN, uint16_t nivel);
BOOL bmc_CreaMMN(const char *fichero, mmn_t **lpmmn);   // FALSO (and NULL) when level 0 cannot be read
void bmc_CambiaNivel(mmn_t *lpmmn, uint16_t n);
void bmc_LiberaMMN(mmn_t *lpmmn);
// The largest level whose size fits the rectangle (levels grow with their number).
uint16_t bmc_NivelMaximo(const char *szFichMMN, const rect16_t *rect);
// Copies the loaded level to the active drawing target at (x, y).
void bmc_Dibuja(const mmn_t *lpmmn, int16_t x, int16_t y);
// The same in exclusive-or: black leaves the target as it is, and drawing
// the level again at the same place takes it away.
void bmc_DibujaXor(const mmn_t *lpmmn, int16_t x, int16_t y);
