// cadena.h - the contours of a panel from its beam pieces: the unordered
// pieces become closed chains (the outer boundary first, then one a hole),
// and each chain goes to the outline recognition (rpa.h).  Also the small
// piece operations of the beam editors.
//
// Walks: a walk starts at the lowest support (the first in list order on
// equal height) with the piece that leaves it turning least from straight
// down, and leaves every support by its leftmost turn, so that the panel
// lies on its left: the outer boundary is walked counter-clockwise, a hole
// clockwise.  A piece with the panel on both sides (a beam ending inside
// the panel) is walked along both of its sides.
//
// Orientation: the geometry library's r_area is positive for clockwise
// order; every orientation test is taken with r_sentido_horario by its
// geometric meaning.  Outer contours come out clockwise, holes
// counter-clockwise (rpa.h).
//
// Departures, faults mended:
//   - a panel without pieces, or whose pieces all have equal end points,
//     has no start piece: the walk reports it and fails with NULL;
//   - a walk that backtracks over the same pieces ends after at most twice
//     the number of pieces plus two steps with the stuck report;
//   - pa_poligono_de_cadena on a chain whose pieces do not join reports it
//     and gives NULL, not a polygon of stray points;
//   - texts for the messages are formatted with bounds.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;
struct apoyo_t;
struct bigpilar_t;
struct planta_uni_t;
struct trozo_viga_t;

/* ---------------------------------------------------------------- contours */

// New contours of the panel (outer first, then holes) and their count.
// modo 0: outer and holes; 1: outer only; 2: holes without interior pieces.
lista_t **pa_obtiene_recs(uint16_t *num_recs, panyo_t *pa, int modo, struct planta_uni_t *planta);
// Builds the panel's contours again and stores them; FALSO (the old ones
// kept) when no outer contour could be made.
BOOL pa_rehace_recs(panyo_t *pa, struct planta_uni_t *planta);
// The region of one closed chain walked from trozos; *restantes (a new
// list) gets the pieces not used.
lista_t *pa_contorno_de_trozos(lista_t *trozos, BOOL huecos, BOOL obtenerExteriorDePanyo, lista_t **restantes,
                               panyo_t *pa, BOOL primera, struct planta_uni_t *planta);
// A new region through the support points of the ordered closed chain
// cadena (at least 2 pieces); NULL when it cannot be made.
lista_t *pa_poligono_de_cadena(const lista_t *cadena);
// The contour of the closed chain cadena as the panel's outline (a new
// region); recExterior must be FALSO.  NULL when it cannot be made.
lista_t *pa_recinto_de_trozos(const lista_t *cadena, BOOL recExterior, panyo_t *pa, struct planta_uni_t *planta);

/* ---------------------------------------------------------------- walks */

struct trozo_viga_t *pa_trozo_bajo(const lista_t *trozos, BOOL solo_borde);
struct trozo_viga_t *pa_adopta_trozo(struct apoyo_t *ap, lista_t *restantes, panyo_t *pa, struct planta_uni_t *planta);
// Pseudo-angle of the direction a->b in [0, 8), growing counter-clockwise
// from (-1, -1).
double pa_seudoangulo(const punto_t *a, const punto_t *b);
double pa_giro_desde_abajo(struct apoyo_t *ap, struct apoyo_t *ap2);
int pa_trozos_en_apoyo(struct apoyo_t *ap, const lista_t *trozos);

/* ---------------------------------------------------------------- pieces */

nodo_lista_t *trv_busca_en_apoyo(struct apoyo_t *ap, const lista_t *trozos);
BOOL trv_en_pilar(const struct trozo_viga_t *trv, const struct bigpilar_t *pilar);
struct apoyo_t *trv_apoyo_comun(const struct trozo_viga_t *trv1, const struct trozo_viga_t *trv2);
BOOL trv_mismos_apoyos(const struct trozo_viga_t *trv1, const struct trozo_viga_t *trv2);
BOOL trv_toca_apoyo(const struct trozo_viga_t *trv, const struct apoyo_t *ap);
