// cotacond.h - the horizontal duct record of a segment of the job's
// dimension points, and the segment data hooks that create, copy, free,
// read and write it.
//
// A horizontal duct is a segment of an associated point set: the segment's
// data is a cond_seccion_horz_t (obracond.h) owning the payloads of its two
// typed values (valor[0] at the segment's origin, valor[1] at its end).  A
// segment made without one gets the default section.
//
// Stored form, inside the job file, little-endian:
//   u16 section kind (1 circular, 2 rectangular), f64 ancho, f64 alto (kind
//   2 only), f64 despl_horiz, f64 despl_vert, u16 tipo_ajuste (files of
//   version above 22; older ones: 0, 0 and 7 with no bytes stored), then per
//   end element u16 kind and, when not 0, the typed value of the job file,
//   which repeats the kind (a diffuser's five u16 from version 23).
//
// The segment hooks read with the version of the job file, which the point
// set's reader hands them; the job gets them through its table of the
// mode's services (entpil.h, cotacond_prepara_puntos).
//
// Fault mended: a stored section kind other than 1 or 2, or an element
// kind other than 0 to 4, left the reader out of step with the file; here
// the job file is refused with the read error (as for vertical ducts).
#pragma once

#include <cstdint>
#include <cstdio>

#include "cotas.h"
#include "obracond.h"

extern const cota_ganchos_t cotacond_ganchos;

// A new record read from the file (the read error on a damaged one).
cond_seccion_horz_t *cotacond_lee(FILE *fichero, uint16_t version);
void cotacond_graba(const cond_seccion_horz_t *seccion, FILE *fichero);
cond_seccion_horz_t *cotacond_copia(const cond_seccion_horz_t *seccion);
void cotacond_libera(cond_seccion_horz_t *seccion);
// Gives every segment set of the job's points the hooks (a point set made
// before them).
void cotacond_pon_ganchos(geo_t *puntos);
// Gives the job's point set the hooks before it is read (the version of
// the file is handed to the hooks by the reader).
void cotacond_prepara_puntos(struct geo_t *puntos, uint16_t version);
