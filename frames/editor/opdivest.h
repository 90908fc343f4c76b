// opdivest.h - the frame editor's divide-stirrups option (option 11): the
// zone whose extent holds the cursor abscissa is split in two at a distance
// typed on a dimension line from its nearer end.
//
// Record: the stirrup options' common record (opcomest.h); the selection is
// by abscissa (not by label) and the highlight shows the scissors cursor.
// A zone shorter than two of its spacings is divided with half its length,
// rounded to centimetres, as the spacing of both halves.
//
// Departures, each for a fault or an open case:
// - a zone of exactly two spacings left the dimension edit an empty range
//   (its least and greatest distance equal): it is divided there without
//   asking;
// - a zone shorter than twice its least spacing could round the least
//   distance above the greatest (18 and 17 cm for 0.35 m): it is refused
//   with text OPDIVE_TXT_UNO, as a zone of one stirrup is;
// - after an Ignore on a broken precondition the division went on: it
//   returns before changing the frame and drops the selection.
#pragma once

#include <cstdint>

#include "opcomest.h"
#include "plat_base.h"

struct rcpOpc;
struct dlg_portico_t;

#define OPDIVE_TXT_UNO 31   // the zone cannot be divided

struct rcpOpc *opdive_Crear(int16_t identificador, struct dlg_portico_t *dlgp);

// The limits of the divided distance (cm) of a zone from xo to xe at
// spacing sep with the least spacing sep_min (metres); *sep_nueva the
// spacing the zone takes (its own, or half the zone when it is shorter than
// two spacings).  FALSO when the zone cannot be divided (dl_min > dl_max).
BOOL opdive_Limites(double xo, double xe, double sep, double sep_min, int32_t *dl_min, int32_t *dl_max,
                    double *sep_nueva);
// Divides datos->barraest near abscissa x (drawing units); CIERTO when divided.
BOOL opdive_DivideIntervalo(struct dlg_portico_t *dlgp, opcome_datos_t *datos, double x, vplan_salida_t *salida);
// The cursor (tests and the receiver): selection by abscissa.
struct punto_t *opdive_Captura(opcome_datos_t *datos, const struct punto_t *punto);
