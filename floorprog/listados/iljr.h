// iljr.h - the beam reinforcement listing, reduced form.
//
// The results of the full form (ilja.h) in fewer lines a span: a header
// with the supports and the deflection ratio, one line a governing
// envelope at seven points, the required reinforcement of top and bottom
// in one line each, the top bars in at most two lines, the bottom bars and
// stirrups in one.  The lines come from "UNI"+language+".LIR" (67 entries,
// their kinds in iljr_tipos_seccion), printed on 120 columns.  Sources,
// factors, area mode and failures are those of the full form.
//
// Departures from the design this module follows:
//   - placing the extremes on the seven points, the left negative moment
//     was moved one point left of point 0 when it and the span moment were
//     both nearest to point 0; it stays at point 0;
//   - without the stirrup entry while stirrups exist the bottom bar line
//     was left without its line end; it is ended.
#pragma once

#include <cstdint>
#include "plat_base.h"
#include "vimpr.h"

struct tramo_laj_t;

#define ILJR_SECCIONES 67

const char *iljr_tipos_seccion(int16_t n);

// As ilja_abre with "LIR" and 120 columns.
int ilja_abre_reducido(vimpr_salida_t *salida, BOOL sin_negrita);
// As ilja_cabecera_grupo, kept with one line less than a page after it.
BOOL ilja_cabecera_grupo_reducido(int16_t nGrupo, const char *nombre_planta, int16_t num_plantas);
BOOL iljr_imprime_portico(int16_t nPortico, int16_t nG, int32_t posicion_laj, BOOL opc_armado, BOOL opc_puntos,
                          BOOL opc_cuantias, BOOL opc_maximos, BOOL opc_tres_puntos, BOOL sin_negrita,
                          int16_t nPEnDisco);

/* ---------------------------------------------------------------- the lines, for their tests */

// The seven point values of the moment line (x -0.00001 x factor) with
// their positions, the extremes placed on them as the line without the
// extremes option does.
void iljr_puntos_momento(const struct tramo_laj_t *t, BOOL coloca_extremos, double valor[7], double posicion[7]);
