// sislocal.h - the locality tables of the seismic codes that take their
// site data from a list of provinces (or regions) and their localities.
//
// One text file a code in the installation's configuration folder:
//   NCSE-94  \usr\VELK\CONFIG\NCSE94.LCS   each locality: ab, K, name
//   CIRSOC   \usr\VELK\CONFIG\CIRSOC.LCS   each locality: zone 0..4, name
//   NCh433   \usr\VELK\CONFIG\NCH433.LCS   each locality: zone 1..3, name
// File: version (0), rest of line skipped; number of provinces (at least
// 1), rest of line skipped; per province a line with its number of
// localities (at least 1) and its name as the rest of the line, then one
// line a locality with its values and its name as the rest of the line.
// Names are trimmed of blanks at both ends; ';' starts a comment after a
// value.  A table (sislocal_pais_t) owns its provinces, their names and
// localities; sislocal_libera_pais frees it all.  The indices the seismic
// record stores are 0-based positions in file order.
//
// The two look-ups keep the last pair they served, so that asking again
// for the same locality does not read the file again.  A pair beyond the
// installed table is reported once (SISMO 240); sislocal_ab_K then leaves
// *ab and *K as the caller had them and the CIRSOC zone is 0.  A damaged
// file (version not 0, a count of 0 or beyond the lines left, a CIRSOC zone
// above 4, an NCh433 zone outside 1..3, an ab or K not above 0) is refused
// naming the file and the line.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

typedef struct {
    char *nombre;
    double ab, K;            // NCSE-94
    uint16_t zona_sismica;   // CIRSOC and NCh433
} sislocal_termino_t;

typedef struct {
    char *nombre;
    array_t *terminos;       // pointers to sislocal_termino_t, owned
} sislocal_provincia_t;

typedef struct {
    int32_t norma;           // SIS_NCSE94, SIS_CIRSOC or SIS_NCH433
    uint16_t numProvincias;
    sislocal_provincia_t *provincia;
} sislocal_pais_t;

sislocal_pais_t *sislocal_lee_pais(int32_t norma);
void sislocal_libera_pais(sislocal_pais_t *pais);
// ab and K of an NCSE-94 locality (either output may be NULL).
void sislocal_ab_K(uint16_t provincia, uint16_t termino, double *ab, double *K);
uint16_t sislocal_zona_cirsoc(uint16_t provincia, uint16_t termino);
// The locality of a read table; NULL, reported (SISMO 240), when the pair
// is beyond it.
const sislocal_termino_t *sislocal_busca(const sislocal_pais_t *pais, uint16_t provincia, uint16_t termino);
// Whether the installed table of the code has that province and locality.
BOOL sislocal_existe(int32_t norma, uint16_t provincia, uint16_t termino);
