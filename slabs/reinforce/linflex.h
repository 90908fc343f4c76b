// linflex.h - the flexure lines a user draws on a mesh, and the positions
// of the maxima of a law that the bar layout lays a package over.
//
// A flexure line asks for reinforcement laid across it as over a maximum.
// Before the bars of an alignment are laid, every piece's list of maxima
// (lc_maximos_t of losaley: positions in centimetres along the piece,
// strictly increasing, a list exactly when its count is not 0) is rebuilt:
// each line's cut with the piece goes in first (lc_corte_alin_segmento),
// then every computed maximum except those less than 100 cm from a line's
// cut.  Line positions are never dropped for nearness; an exact duplicate
// is never inserted.
//
// The lines belong to the mesh (lc_libera_lineas_flexion frees them);
// lista is NULL exactly when numLineas is 0, and a line of no length is
// never kept (the mesh list's reader drops it).
//
// Departure: a computed list that is not increasing was reported and
// inserted into all the same, giving an unordered list; here it refuses
// the law (FALSO, with the reason) and leaves its maxima as they were.
#pragma once

#include <cstdint>

#include "losaley.h"

typedef struct lc_linea_flexion_t {
    double x1, y1, x2, y2;
} lc_linea_flexion_t;

typedef struct lc_lineas_flexion_t {
    uint16_t numLineas;
    lc_linea_flexion_t *lista;   // NULL when numLineas is 0
} lc_lineas_flexion_t;

// Why the last call refused ("" after a success).
const char *lc_motivo_lineas_flexion(void);

void lc_libera_lineas_flexion(lc_lineas_flexion_t *lineas);
// Rebuilds the maxima of every piece of the law with the lines' cuts;
// FALSO when a piece's computed list is not strictly increasing or does
// not match its count (nothing is changed then).
BOOL lc_maximos_con_lineas_flexion(char HoV, const lc_ley_t *ley, lc_maximos_t *maximos,
                                   const lc_lineas_flexion_t *lineas, const lc_datos_malla_t *datos_malla);
// Inserts position v (cm) with flag es_linea (1 for a line's cut) into the
// ordered list, unless it is there already or, for a computed maximum,
// lies less than 100 cm from a line's cut beside it.  CIERTO when v went in.
BOOL lc_inserta_maximo(uint16_t *num, double **posiciones, int16_t **es_linea, int32_t v, int16_t f);
