// detforj.h - the cross-section picture of a floor type: a few units of a
// one-way joist floor, of a waffle slab or of hollow-core slabs, with the
// topping, the depths and the spacing dimensioned and the type's
// description as a caption, drawn into a user item of a dialog.
//
// Record: datos_detalle_forjado_t, one a picture item, made by
// dfj_crea_detalle and owned by the item (freed with it, texto too).  The
// dialogs fill it from the type each time their selection changes
// (dfj_de_forjado_uni, dfj_de_caseton, dfj_de_alveoplaca) and redraw the
// item.  Lengths are centimetres; the drawing's units are centimetres too,
// its texts and marks sized in screen pixels through the item's scale.
//
//   field               one-way (0)       waffle (1)              hollow-core (2)
//   tipo                0                 1                       2
//   recuperable         0                 1 removable dome        0
//   canto, capa         depth, topping    depth, topping          depth, topping
//   entreeje            joist spacing     rib spacing in x        piece width
//   ancho_nervio        rib width         rib width in x          0
//   entreeje_y          0                 spacing in y, 0 when equal
//   ancho_nervio_y      0                 rib width in y, 0 when equal
//   reduccion_vigueta   rib - precast joist width                 0
//   num_piezas          0                 pieces of a lost block  0
//   texto               description       description             name
//
// Rules: a section narrower than the least unit (25 cm; 22.99 for
// hollow-core) shows text 1731 alone; one with inconsistent values shows
// text 1671 alone.  The extents of a section drawn start at (0, 0) and end
// at the drawing's width (140, 130, 200, or 1.3 times a wide spacing).
//
// Departure, a fault mended: a spacing, width or depth of 0 or below was
// drawn in units of no width (a loop that never advanced); here it shows
// text 1671 and draws no units.  Likewise a hollow-core section measured
// before its item has a scale (stripes of step 0, an internal error) is
// measured without its stripes.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"
#include "vplan.h"

struct caseton_t;
struct alveoplaca_t;

#define DFJ_UNIDIR 0
#define DFJ_RETICULAR 1
#define DFJ_ALVEOPLACA 2

typedef struct datos_detalle_forjado_t {
    int32_t tipo;
    int16_t recuperable;
    double canto;
    double capa;
    double entreeje;
    double ancho_nervio;
    double entreeje_y;
    double ancho_nervio_y;
    double reduccion_vigueta;
    int32_t num_piezas;
    char *texto;   // owned, or NULL
} datos_detalle_forjado_t;

/* ---------------------------------------------------------------- the picture item */

// Makes the user item a section picture of kind tipo (DFJ_*), all values
// zero; the record is the item's.  Another kind is an internal error (NULL).
datos_detalle_forjado_t *dfj_crea_detalle(qdlog dlg, qitem it, int32_t tipo);
// The record of a picture item (NULL for another item).
datos_detalle_forjado_t *dfj_detalle(qitem it);

/* ---------------------------------------------------------------- filling the record */

// From the one-way type named (its file in the job, or with biblioteca the
// library's copy); FALSO, the record left as it was, when the type cannot be
// read.
BOOL dfj_de_forjado_uni(datos_detalle_forjado_t *d, const char *nombre, BOOL biblioteca);
void dfj_de_caseton(datos_detalle_forjado_t *d, const struct caseton_t *cas);
void dfj_de_alveoplaca(datos_detalle_forjado_t *d, const struct alveoplaca_t *alv);
// Every value zero and no text (nothing selected).
void dfj_vacia(datos_detalle_forjado_t *d);

/* ---------------------------------------------------------------- drawing */

// Draws the section on the channel; FALSO when only a message was drawn.
BOOL dfj_dibuja(vplan_salida_t *salida, const datos_detalle_forjado_t *d);
// The box the picture item is fitted to (always CIERTO).
BOOL dfj_limites(const datos_detalle_forjado_t *d, double *xmin, double *ymin, double *xmax, double *ymax);
