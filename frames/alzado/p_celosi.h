// p_celosi.h - the lattice labels of a frame elevation: the count (and, for
// a reinforcing piece, the length) of every lattice piece of the frame, in
// one label row above the spans, and the editor's change and removal of a
// piece.  The `cel_` names of this module are the elevation's; the lattice
// detailing's `cel_celosias_de_tramo` and kin are another module's.
//
// Records: celosias_t, made by cel_Crear and freed by cel_Destruir; it owns
// its label row (p_refere.h).  Each label's owner is its lattice piece of
// the frame record, which stays the frame's; a piece is named by its index
// in the frame's lattice list.  A label is centred on the middle of the
// piece's extent and coloured by the piece's state flags.
#pragma once

#include <cstdint>

#include "p_bandas.h"
#include "p_refere.h"
#include "plat_base.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

typedef struct celosias_t {
    const dib_bandas_t *portico;   // the elevation (not owned)
    double y;                      // base height of the row
    referencias_t *referencias;
} celosias_t;

celosias_t *cel_Crear(const dib_bandas_t *portico, double y);
void cel_Destruir(celosias_t *celosias);
const struct limites_t *cel_GetLimites(celosias_t *celosias);
Zona2D *cel_GetZona(const celosias_t *celosias);
double cel_GetY(const celosias_t *celosias);
uint32_t cel_GetNumPiezas(const celosias_t *celosias);
void cel_Dibujar(celosias_t *celosias, const struct limites_t *clip, vplan_salida_t *salida);
void cel_Desplaza(celosias_t *celosias, double dy);
void cel_Coloca(celosias_t *celosias);
// Limits of the piece's label (its first word); NULL for a piece without one.
const struct limites_t *cel_GetLimitesPieza(celosias_t *celosias, uint32_t pieza);
void cel_DibujarPieza(celosias_t *celosias, uint32_t pieza, BOOL borrar, const struct limites_t *clip,
                      vplan_salida_t *salida);
// The label text of a piece: count and text 113, or for a reinforcing piece
// count, text 114 and its length in cm (a new string, cad_libera).
char *cel_Texto(uint16_t numero, BOOL refuerzo, double dl_min, double dl_max);
// Deletes a reinforcing piece and its label; a base piece is refused.
void cel_BorraPieza(celosias_t *celosias, uint32_t pieza);
// New count and extent of a piece, and its label; CIERTO when the label
// grew (the caller then places the row again with cel_Coloca).
BOOL cel_CambiaPieza(celosias_t *celosias, uint32_t pieza, uint16_t numero, double dl_min, double dl_max,
                     vplan_salida_t *salida);
