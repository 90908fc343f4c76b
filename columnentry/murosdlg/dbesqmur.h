// dbesqmur.h - the sketches of the earth-pressure dialogs: a basement wall
// in section with the levels of one loading situation of the ground on
// either face.
//
// Drawing units are metres: the stem is 0.5 thick; with a footing (depth
// not 0) a toe and a heel of 0.5 each stand out at the bottom.  x runs from
// 0 at the toe's end; the stem's faces are at x = t and t + 0.5 (t = 0.5
// with a footing, 0 without).  The level lines of a situation reach beyond
// the wall by max(0.2 |top - bottom|, 0.8).  A level that is not set is
// passed as DBL_MAX.
//
// Everything is drawn on the channel given, on the layer the caller names;
// colours set here go back to the layer's afterwards.  Nothing is kept.
// A footing together with a bottom restrained from outside is an assertion.
//
// The dialogs draw on the layer dbesqmur_capa gives: layer 255 "MURO", pen
// 1, colour 7; on a dialog whose ground is 7 (black) the layer takes colour
// 0, the light grey; so does the ground under a restrained bottom, drawn in
// colour 7 elsewhere.  Mended on purpose: the sketches were drawn in black
// on the dialogs' black ground, so that of the wall only its levels showed.
#pragma once

#include "empujter.h"
#include "plat_base.h"
#include "vplan.h"

#define DBESQMUR_ESPESOR 0.5
#define DBESQMUR_NO_COTA 1.7976931348623157e308   // DBL_MAX: no level

typedef struct {
    double cotaAbajo, cotaArriba;   // the wall's bottom and top
    double cantoZapata;             // depth of the footing, 0 without one
    BOOL conVinculacionExterior;    // the bottom restrained from outside
    BYTE fondo;                     // the ground colour drawn on (0 when not a dialog's)
} dbesqmur_muro_t;

// The layer the dialogs' sketches are drawn on, for a dialog of ground
// colour fondo, and the ink of that layer.
BYTE dbesqmur_capa(vplan_salida_t *salida, BYTE fondo);
BYTE dbesqmur_tinta(BYTE fondo);

// The outline (pen 2) and, when restrained, the ground under the stem.
void dbesqmur_dibuja_muro(vplan_salida_t *salida, BYTE capa, const dbesqmur_muro_t *muro);
// The wall, then on one face the levels of the situation: rock (colour 8),
// fill (6), water table (1) and the level marks, cotaMarcada (found within
// 0.0001) in colour 4.
void dbesqmur_dibuja_situacion(vplan_salida_t *salida, BYTE capa, const dbesqmur_muro_t *muro,
                               const situacion_t *situacion, BOOL izquierda, double cotaMarcada);

// ---- geometry, for the callers' hit tests and the tests
double dbesqmur_alcance(const dbesqmur_muro_t *muro);          // r
double dbesqmur_cara(const dbesqmur_muro_t *muro, BOOL izquierda);   // x of the stem's face
// x of the far end of a face's level lines.
double dbesqmur_extremo(const dbesqmur_muro_t *muro, BOOL izquierda);
