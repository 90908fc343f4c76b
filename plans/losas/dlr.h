// dlr.h - the rectangular-slab data file of a mesh, LLR<mesh>.DAT, as the
// slab result listings read it: its name and presence in the job's
// temporary folder, its header and its entries.
//
// The file is written by the slab reinforcement program (losarect.h draws
// its layout); this module is its reader for the listing.  An entry in
// memory:
//   grupo (0 the foundation), losa, HoV 'H' or 'V',
//   A  the slab's depth (m, listed with 2 decimals)
//   B, C  the start and end coordinates of the slab along the direction (m)
//   D, E, F  the quantities at the start, in the span and at the end
//   G  the threshold under which D and F are not listed
// On disk B, C, A, then D, E, F, G (losarect.h's llr_datos_t).
//
// Only the current layout (version 1 and up) is read; a file of version 0
// gives its count with version 0 and no entry is read from it.  Counts are
// checked against the file's length before any entry is read.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

typedef struct dlr_entrada_t {
    uint16_t grupo, losa;
    char HoV;
    double A, B, C, D, E, F, G;
} dlr_entrada_t;

// Suite path of the file of absolute mesh malla (freed with cad_libera).
char *dlr_nombre_fichero(const char *obra, uint16_t malla);
BOOL dlr_existe_fichero(const char *obra, uint16_t malla);
// Opens it "rb" (NULL when absent) and closes it.
FILE *dlr_abre_fichero(const char *obra, uint16_t malla);
void dlr_cierra_fichero(FILE *fichero);
// The header: version 0 and the count for an old file.  FALSO, the reason in
// dlr_motivo, when the file is too short for its header or its entries.
BOOL dlr_lee_cabecera(FILE *fichero, uint16_t *version, uint16_t *numEntradas);
// One entry of a file of version >= 1 (the header read); FALSO on a short read.
BOOL dlr_lee_entrada(FILE *fichero, uint16_t version, dlr_entrada_t *entrada);
const char *dlr_motivo(void);
