// rpa.h - recognition of a panel's outline from the beam pieces around it.
//
// A panel has no outline of its own: it is the region the inner faces of
// its beams enclose.  rpa_contorno_trozos takes the pieces of one closed
// chain in the order they surround the region (either direction), follows
// the face of each beam on the region's side and, where one beam gives way
// to the next, turns the corner that the support asks for: around a column
// (its polygon, or a 16-gon circumscribed about a round one), at the
// intersection of two beam faces, across a free end.  In exterior mode it
// follows the faces on the other side (the edge of the floor).
//
// Outline element records (vl_t), one per outline point while a caller
// collects them (rpa_asigna_vert_losa): record i tells what bounds the edge
// from point i to point i + 1:
//
//   vlTipo  'E' VL_VIGA           face of the beam vlElemento (viga_t *)
//           'H' VL_HUECO          edge of an opening: a thin beam
//           'P' VL_PILAR          face of the column vlElemento (bigpilar_t *)
//           'Q' VL_PILAR_VERTICE  a column face passed going round it
//   punto   the outline point the record goes with
//
// A collected list is the caller's (free it with rpa_libera_vls).
//
// Orientation: the geometry library's r_area is positive for clockwise
// order, and every orientation test here is taken with r_sentido_horario
// by its geometric meaning.  Outlines come out clockwise, counter-clockwise
// while the reverse setting is on.  The inner side index is 1 when the
// region lies on the right of the walk (a clockwise walk), 0 on its left;
// side line 0 of a beam is its left one (vigageo.h).
//
// Module settings, all off at start; callers set them around a call:
//   rpa_asigna_vert_losa     the list that collects one vl_t list a call
//   rpa_asigna_sentido_inverso  counter-clockwise outlines
//   rpa_asigna_lado_interior    0: inner side by orientation; k: side k - 1
//   rpa_asigna_eje_vigas_sin_ancho  beams <= 0.001 m wide give their axis
//   rpa_entrando_bordes_abaco   drop panels are being entered
//
// Departures, faults mended:
//   - a degenerate self-crossing outline ends the program with exit code 4;
//     in the floor entry mode it is reported and no outline is returned, so
//     the panel keeps its previous contour (ending there would lose the
//     unsaved groups);
//   - a chain whose consecutive pieces share no support is reported and
//     gives no outline instead of reading a missing support;
//   - two beams from one column that meet again at displaced supports of
//     one base: asked, the turn of their corner points turned round; done,
//     the turn of the points the walk passes (corner, corner, the far end's
//     own point); the corner points and the first piece's midpoint lie on
//     one line there, so the asked rule picked the outer faces for one of
//     the two directions of the chain;
//   - at two displaced supports of one base the records follow the faces
//     the outline runs along: the edge to the beam-end corner names the
//     beam the previous piece's support lies on, the next one the current
//     piece's (asked: the first beam found, then the other);
//   - the pass-through test of a beam junction takes the main beam's side
//     lines and end faces as segments, and finds no corner only when the
//     other face leaves through an end face first (a face meeting the side
//     line's extension at an outer corner keeps its corner).
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "poligon.h"
#include "punto.h"

struct apoyo_t;
struct bigpilar_t;
struct planta_uni_t;
struct trozo_viga_t;
struct viga_t;
typedef struct panyo_t panyo_t;

#define VL_VIGA 'E'
#define VL_HUECO 'H'
#define VL_PILAR 'P'
#define VL_PILAR_VERTICE 'Q'

typedef struct vl_t {
    char vlTipo;
    void *vlElemento;
    punto_t punto;
} vl_t;

/* ---------------------------------------------------------------- settings */

void rpa_asigna_vert_losa(lista_t *lista);
lista_t *rpa_vert_losa(void);
BOOL rpa_asigna_sentido_inverso(BOOL valor);      // returns the previous value
BOOL rpa_sentido_inverso(void);
int rpa_asigna_lado_interior(int valor);          // returns the previous value
BOOL rpa_asigna_eje_vigas_sin_ancho(BOOL valor);
void rpa_entrando_bordes_abaco(BOOL set);
BOOL rpa_entrando_abacos(void);

/* ---------------------------------------------------------------- outlines */

// The outline (a new region) of the closed chain trozos; records on each
// piece the side the panel lies on.  NULL when it cannot be made.
lista_t *rpa_contorno_trozos(const lista_t *trozos, BOOL obtenerExteriorDeTrozos, BOOL conservarLadoTrozos,
                             struct apoyo_t *ap_inicial, int bordeCargas, panyo_t *panyo,
                             struct planta_uni_t *pl);
// Cleans a closed outline given either as vertex records (vls) or as points
// (exactly one of the two); 1 when the outline degenerates, else 0.
int rpa_quita_picos(lista_t *vls, lista_t *puntos, BOOL quitar_repetidos);
// For a round column the 16-gon circumscribed about it (a new polygon,
// counter-clockwise from angle 0); NULL for other columns.
poligono_t *rpa_poligono_pilar_circular(struct bigpilar_t *bp);
BOOL rpa_encuentro_dos_apoyos_desplazados(struct apoyo_t *comun, struct apoyo_t *comun_de_otro_trv);
// Sides (0..2) of a beam's pieces that carry a solid or waffle panel; a
// drop-panel edge counts 2.
int rpa_lados_con_losa(const struct viga_t *vi);

/* ---------------------------------------------------------------- vertex records */

vl_t *rpa_crea_vl(char tipo, void *elemento, const punto_t *p);
void rpa_libera_vls(lista_t *vls);                 // the records and the list
void rpa_libera_vert_losa(lista_t *listas);        // a list of vl_t lists

/* ---------------------------------------------------------------- pieces */

// The node, in restantes, of the piece to follow from support ap (the walk
// leaves a support by its leftmost turn); NULL when no piece of restantes
// ends at ap.
nodo_lista_t *pa_siguiente_trozo(struct apoyo_t *ap, lista_t *restantes, struct trozo_viga_t *anterior,
                                 struct trozo_viga_t *inicial, BOOL con_interiores);
