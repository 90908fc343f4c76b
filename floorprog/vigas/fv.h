// fv.h - the fixity coefficients of the beams' sides and the split of a
// beam at one of its supports: two selection commands of the floor mode.
//
// Fixity: every beam gives the slab on each side a coefficient in [0, 1]
// (1 full fixity, the default), stored x 10000 rounded in a 16-bit field
// (viga_t.coefEmpotramiento): side 0 the left face (through the beam's
// first outline corners, seen from origin to end), side 1 the right face.
// The command opens a choice box with the current value (s_coefEmpotramiento,
// 1.0 at start, kept for the run): assign it to the sides clicked, or read
// the coefficient of the side clicked into it.  While a mode is chosen the
// beams concerned are drawn with the fixity display on.
//
// Split: a click picks the nearest beam, its nearest piece and that
// piece's nearer support; the beam is separated there (rv.h) as one undo
// step.
//
// The row handlers keep the names of the menu tables (fv_op_*); the
// commands themselves the editing module's (mv_).
//
// Departures, each a fault mended:
//   - a typed coefficient is held to [0, 1] before it is stored, so the
//     16-bit field never holds more than 10000;
//   - a stored value above 10000 (a damaged or foreign file) reads as 1.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct viga_t;

enum { NO_OPCION_EMPOTRAMIENTO = 0, ASIGNAR_EMPOTRAMIENTO = 1, CONSULTAR_EMPOTRAMIENTO = 2 };

#define MV_COEF_ESCALA 10000

/* ---------------------------------------------------------------- menu rows */

int mv_coeficientes_empotramiento(char tecla, int opcion, void *planta);
int mv_separar_vigas(char tecla, int opcion, void *planta);

/* ---------------------------------------------------------------- coefficients */

// Which side of vi the point designates: 2 side 0 (left), 1 side 1
// (right), 0 both (on the beam; with sinAmbos the nearer side instead).
int16_t mv_lado_pulsado(const punto_t *punto, const struct viga_t *vi, BOOL sinAmbos);
// The coefficient of side 0 or 1 as it reads (above 10000 stored: 1).
double mv_coeficiente_lado(const struct viga_t *vi, int lado);
// coef held to [0, 1] and stored on side 0 or 1.
void mv_asigna_coeficiente_lado(struct viga_t *vi, int lado, double coef);
// A typed value held to [0, 1].
double mv_acota_coeficiente(double valor);

double mv_coeficiente_actual(void);
void mv_pon_coeficiente_actual(double valor);   // held to [0, 1]
int16_t mv_modo_empotramiento(void);
void mv_pon_modo_empotramiento(int16_t modo);   // tests: a mode as if chosen in the box

/* ---------------------------------------------------------------- picks */

// A click of the fixity command in its current mode; the beam picked
// (NULL: none, or a type-6 beam).
struct viga_t *mv_pulsa_empotramiento(const punto_t *punto, struct planta_uni_t *planta);
// A click of the split command: CIERTO when a beam was split.
BOOL mv_pulsa_separar(const punto_t *punto, struct planta_uni_t *planta);

void fv_reinicia(void);   // tests: value 1, no mode
