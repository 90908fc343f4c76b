// nudbro.h - the trimmer nodes of a frame elevation (nudbro_): where the
// frame meets a trimmer beam, the trimmer's cross-section.  A trimmer that
// crosses the frame at a skew shows wider along the frame, and its sections
// at the two side faces of the frame's beam lie at different places: the
// section at the origin-side face is drawn hatched, the one at the end-side
// face behind it with its hidden parts left out, and the trimmer's edges
// between the two.  A trimmer without width (a ghost) draws nothing but
// still marks its position.
//
// Units: elevation drawing lengths (metres divided by div_escala), y up.
//
// Records: nudo_brochal_t, made by nudbro_Crea and freed by nudbro_Libera,
// belongs to the set of frame objects (p_objeto.h).  The origin-side
// polygon lives in the objects' first zone (objetos->zona), the end-side
// one (polig_brochal) in the second (objetos->zona_brochales); the zones
// own and free them.
//
// Corners of a section polygon, in order (a corner equal to the one before
// within 0.00005 adds no vertex and takes that one's index):
//
//        0 +-----+ 11        0, 11   top of the web
//   2 +--1     10--+ 9       1, 10   web faces at the flanges' tops
//     |  flanges   |         2, 9    flange tops at their outer edges
//   3 +--4      7--+ 8       3, 8    flange bottoms at their outer edges
//        |  web  |           4, 7    web faces at the flanges' bottoms
//      5 +-------+ 6         5, 6    bottom of the web
//
// Horizontal offsets are divided by the cosine of the skew, heights are not.
//
// Departures:
//   - a null node or objects, or a node that is not a trimmer, was reported
//     and the call went on with it; here after the report nudbro_Crea
//     returns NULL, a query its empty value and the drawer draws nothing.
//   - a trimmer running along the frame (a skew of a right angle, cos 0)
//     divided every width by 0; here it is reported and drawn as a ghost at
//     its position.
//   - a face line of the frame's beam with both points at one x (a span of
//     no length) divided by 0; here its point is taken without the slope.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"
#include "vplan.h"

struct objetos_portico_t;

#define NUDBRO_NUM_ESQUINAS 12
#define NUDBRO_SIN_POLIGONO UINT32_MAX

typedef struct nudo_brochal_t {
    struct objetos_portico_t *objetos;         // owner: frame, options, zones
    uint16_t ind_nudo;
    uint32_t ind_poligono;                     // origin-side polygon in objetos->zona
    BOOL es_fantasma;                          // nothing drawn; x_fantasma marks it
    int16_t indices_org[NUDBRO_NUM_ESQUINAS];  // vertex of each corner, origin side
    int16_t indices_ext[NUDBRO_NUM_ESQUINAS];  // the same, end side
    Plg2D *polig_brochal;                      // end-side polygon, or NULL (the zone's)
    struct limites_t *limites;                 // both polygons
    uint32_t ind_poligono_brochal;             // polig_brochal in objetos->zona_brochales
    double x_fantasma;                         // the trimmer's x
} nudo_brochal_t;

/* --- life cycle --- */
nudo_brochal_t *nudbro_Crea(struct objetos_portico_t *objetos, uint16_t ind_nudo);
// Frees the limits and the record; the polygons stay with their zones.
void nudbro_Libera(nudo_brochal_t *nudo);

/* --- queries --- */
BOOL nudbro_EsFantasma(const nudo_brochal_t *nudo);
double nudbro_XFantasma(const nudo_brochal_t *nudo);   // a ghost's x
const struct limites_t *nudbro_GetLimites(const nudo_brochal_t *nudo);
uint16_t nudbro_GetIndNudo(const nudo_brochal_t *nudo);

/* --- drawing (ventana may be NULL; the caller chooses the layer) --- */
void nudbro_Dibuja(const nudo_brochal_t *nudo, const struct limites_t *ventana, vplan_salida_t *salida);
