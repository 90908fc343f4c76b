// dxccapt.h - object snaps on the DXF templates and the snap driver of
// every point-taking option.
//
// Kinds of snap:
//
//     kind  snaps to                       records      point the caller takes
//     1     nearest point of a segment     L, P         punto
//     2     centre of a circle             C            p1
//     3     centre of an arc               A, E         p1
//     4     end of a segment               L, P         p1 (the nearer end)
//     5     crossing of two segments       L, P         punto
//     6     midpoint of a segment          L, P         punto
//
// Result: one dxc_captura_t owned here and overwritten by every search
// (callers copy what they need).  By kind: 1, 4, 6 p1 and p2 the segment's
// ends; 2 p1 the centre and d1 the radius; 3 p1 the centre, d1 d2 the radii,
// d3 d4 the angles; 5 p1 p2 the first segment and (d1, d2), (d3, d4) the
// ends of the second.  The first candidate at a distance stays: a later one
// must be strictly nearer.
//
// State: the chosen kind (1 at start) and whether one was chosen (no
// template snap until then); the restriction flag (only kind 1 may be
// chosen); whether the running mode has its own snap; snaps on or off (the
// status line's switch); the capture key ('1'); and the hover search: the
// pointer resting 250 ms on one point (p_igual) runs one search whose
// result is kept until the pointer moves.  The crossing candidates are kept
// in memory; the set file is only read.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

#define DXC_ESPERA_CAPTURA 250   // ms the pointer rests before a hover search

typedef struct dxc_captura_t {
    int16_t tipo;
    punto_t p1, p2, punto;
    double d1, d2, d3, d4;
} dxc_captura_t;

// The application's own snap: a result (not owned by the caller) or NULL.
typedef dxc_captura_t *(*dxc_func_captura_t)(const punto_t *punto, double radio, void *datos);

// --- the driver and the search ---
dxc_captura_t *dxc_captura(char tecla, const punto_t *punto, dxc_func_captura_t func_captura, void *datos);
dxc_captura_t *dxc_busca_captura(double radio);
// The point a caller takes from a result (punto or p1 by kind).
punto_t dxc_punto_de_captura(const dxc_captura_t *c);

// --- switches ---
void dxc_boton_capturas(BOOL pulsado);        // the status line's snap button
void dxc_captura_aplicacion(BOOL hay);
BOOL dxc_hay_capturas(void);                  // a drawing in the set, or the mode's own snap
BOOL dxc_capturas_activas(void);
void dxc_pon_capturas_activas(BOOL activas);
void dxc_pon_tipo_captura(int16_t tipo);      // chooses a kind (the snap dialog)
int16_t dxc_tipo_captura(void);               // 0 when none was chosen
void dxc_pon_restriccion(BOOL restringido);
BOOL dxc_restriccion(void);
void dxc_pon_tecla_captura(char tecla);
void dxc_reinicia_capturas(void);             // the start state (tests)
