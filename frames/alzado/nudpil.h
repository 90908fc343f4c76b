// nudpil.h - the column nodes of a frame elevation (nudpil_): at a node
// where the beam meets a column, the column as a vertical strip, the piece
// below and the piece above, each as wide as the column seen along the
// frame, reaching prolongacion_pilares past the beams and cut there by a
// zig-zag break line; a column whose section changes at the node shows a
// step at the level of the change.
//
// Units: elevation drawing lengths (metres divided by div_escala), y up.
//
// Records: nudo_pilar_t, made by nudpil_Crea and freed by nudpil_Libera,
// belongs to the set of frame objects (p_objeto.h).  Its polygons live in
// the objects' first zone (objetos->zona), which owns and frees them, so
// that lines drawn later through that zone stop at the column.
//
//   tramos: [ (x1, x2) lower piece | (x1, x2) upper piece ]   bottom first
//
//   with cambia_seccion            without
//     +--+   polig_sup (upper)       +----+  top: break line when a piece
//     |  |                           |    |  exists above, else the node level
//   +-+--+-+ ym: the step          +-+----+-+
//   |      | ind_poligono (lower)  |  beam  |
//
// A node's reference point is the origin point of span `vertice` (the end
// point of the last span for the frame's last vertex); the column's axis is
// dl further along the frame.  Fitting codes 0 to 8 place the column's
// section around that axis (see nudpil.cpp); the column's angle in plan
// (radians) turns its local axes into the frame's.
//
// Departures:
//   - a null node or objects, or a node that is not a column, was reported
//     and the call went on with it; here after the report nudpil_Crea
//     returns NULL, a query its empty value (empty limits, FALSO) and the
//     drawer draws nothing.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"
#include "vplan.h"

struct objetos_portico_t;

typedef struct nudo_pilar_t {
    struct objetos_portico_t *objetos;   // owner: frame, options, zones
    uint16_t ind_nudo;
    uint32_t ind_poligono;               // slot in objetos->zona (the lower piece with two)
    BOOL apeado;                         // stands on a beam at this node
    BOOL cambia_seccion;                 // a piece below and a piece above
    uint32_t ind_poligono_sup;           // slot of the upper piece, only with cambia_seccion
    array_t *tramos;                     // elem_PUNTO2D (x1, x2) of each piece, bottom first
    struct limites_t *limites;
} nudo_pilar_t;

#define NUDPIL_SIN_POLIGONO UINT32_MAX

/* --- life cycle --- */
// The column of node ind_nudo between the beams' top (vigarriba) and bottom.
nudo_pilar_t *nudpil_Crea(struct objetos_portico_t *objetos, uint16_t ind_nudo, double vigarriba, double vigabajo);
void nudpil_Libera(nudo_pilar_t *nudo);

/* --- queries --- */
BOOL nudpil_EsApeado(const nudo_pilar_t *nudo);
const struct limites_t *nudpil_GetLimites(const nudo_pilar_t *nudo);
uint16_t nudpil_GetIndNudo(const nudo_pilar_t *nudo);

/* --- drawing (ventana may be NULL) --- */
// Sides and edges where they lie outside the first zone's polygons, break
// lines where the column goes on; the caller chooses the layer.
void nudpil_Dibuja(const nudo_pilar_t *nudo, const struct limites_t *ventana, vplan_salida_t *salida);
