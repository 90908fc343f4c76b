// dibport.h - the elevation of one frame (dib_portico_t): the beams,
// columns and trimmers along the unfolded beam line with every band around
// them, stacked outwards from the beam outlines:
//
//          frame names / scale          sections over the elevation, or
//          node references               upper section marks + cuts at the right
//          node dimension line
//          reinforcement (top schedule by placement mode)
//          span names
//          prestressed labels
//   ====== beams, columns, trimmers (set of frame objects) ======
//          lattice labels
//          lower section marks (sections at the right)
//          reinforcement (bottom schedules by placement mode)
//          stirrup band
//          notes on supported columns
//
// The same object serves the frame editor (options `editando`, divisors 1,
// a screen channel) and the beam construction drawings (a plot file a
// frame, any divisor: the beam group sheets, plans/drawings/vigasgrp.h,
// through port_dibuja_porticos_grupo).  It is built once a frame, re-stacked after edits
// (dibp_recoloca) and drawn whole or clipped to a rectangle.
//
// Units: drawing units (model metres / div_escala); the vertices are the
// node axes: vertex 0 at its plan x, each further vertex at the plan
// distance from the one before, every height its z.
//
// Records: dib_portico_t, made by dibp_crea and freed by dibp_libera; it
// owns every band, its vertices, its limits, its words and notes.  The
// frame record, the job and the options are the caller's and must outlive
// it.  Its `bandas` record is what the bands read (frame, job, options and
// node axes).
//
// Departures:
//   - the frame's warnings were given the frame number where their heading
//     takes the group, so the heading named the group as the frame and the
//     frame as the group; the group and the frame now go where it takes them.
//   - the reinforcement object was built between the bottom and top less
//     and more half of sep_armado, but re-stacked with the whole margin, so
//     the elevation jumped at the first edit; here both use the whole margin.
//   - in the editor the message list was asserted to stay empty, while the
//     stirrup band adds a message for a stored stirrup set without shapes;
//     here the messages of an editor build stay in the list, which the
//     editor shows once the frame is shown.
#pragma once

#include <cstdint>

#include "array.h"
#include "p_armado.h"
#include "p_bandas.h"
#include "p_celosi.h"
#include "p_comun.h"
#include "p_cotas.h"
#include "p_estrib.h"
#include "p_objeto.h"
#include "p_portico.h"
#include "p_preten.h"
#include "p_refere.h"
#include "plat_base.h"
#include "seccdere.h"
#include "seccviga.h"
#include "velklim.h"
#include "vplan.h"

struct obra_t;
struct portico;

// The reinforcement-kind labels.
#define DIBP_TEXTO_SUPERIOR 0
#define DIBP_TEXTO_INFERIOR 1
#define DIBP_TEXTO_ESTRIBOS 2

typedef struct dib_portico_t {
    dib_bandas_t bandas;                 // frame, job, options, node axes (vertices)
    objetos_portico_t *objetos;
    cotas_t *cotas;
    referencias_t *nombres_tramos;
    referencias_t *nombres_nudos;
    armado_portico_t *armado;
    estribos_t *estribos;
    celosias_t *celosias;
    pretensado_t *pretensado;
    secciones_viga_t *secciones_viga;    // without dibujar_secciones_derecha, else NULL
    seccion_der_t *secciones_derecha;    // with it, else NULL
    array_t *vertices;                   // elem_PUNTO2D, numVigas + 1
    uint16_t grupo, num_portico;
    double x_nombres;                    // left edge of the names' block
    array_t *y_nombres;                  // elem_DOUBLE, baseline of each frame name
    struct limites_t *lim_nombres;
    palabra_t *texto_escala;             // or NULL
    palabra_t *texto_tipo[3];            // or NULL each
    struct limites_t *lim_textos_tipo;
    array_t *puntos_notas;               // elem_PUNTO2D
    array_t *textos_notas;               // elem_CADENA
    struct limites_t *lim_notas;
    struct limites_t *lim_alzado;        // the bands
    struct limites_t *lim_total;         // bands, names, notes and labels
} dib_portico_t;

/* --- life cycle --- */
// mensajes: elem_CADENA list for the frame's warnings (plans only) and the
// bands' messages; may be NULL.
dib_portico_t *dibp_crea(const struct obra_t *obra, struct portico *portico, opc_portico_t *opc, uint16_t grupo,
                         uint16_t num_portico, array_t *mensajes);
void dibp_libera(dib_portico_t *dib);

/* --- after edits --- */
void dibp_recoloca(dib_portico_t *dib);
void dibp_recalcula_limites(dib_portico_t *dib);
// Rebuilds the prestressed labels at their height.
void dibp_rehace_preten(dib_portico_t *dib);

/* --- drawing --- */
// Nothing when clip (may be NULL) misses the total extents.
void dibp_dibuja(dib_portico_t *dib, const struct limites_t *clip, vplan_salida_t *salida);

/* --- access --- */
struct portico *dibp_vig_port(const dib_portico_t *dib);
const struct obra_t *dibp_obra(const dib_portico_t *dib);
opc_portico_t *dibp_opciones(const dib_portico_t *dib);
const array_t *dibp_vertices(const dib_portico_t *dib);
objetos_portico_t *dibp_objetos(const dib_portico_t *dib);
armado_portico_t *dibp_armado(const dib_portico_t *dib);
estribos_t *dibp_estribos(const dib_portico_t *dib);
celosias_t *dibp_celosias(const dib_portico_t *dib);
secciones_viga_t *dibp_secciones_viga(const dib_portico_t *dib);
const struct limites_t *dibp_limites(const dib_portico_t *dib);   // the total extents
// The total extents with one span; otherwise span `tramo`'s beam widened to
// the total height (lim is filled).
void dibp_limites_tramo(const dib_portico_t *dib, uint16_t tramo, struct limites_t *lim);
// Plan distance of the span's vertices over their abscissae (1 with divisor 1).
double dibp_relacion_escala(const struct portico *portico, uint16_t tramo, const array_t *vertices);
