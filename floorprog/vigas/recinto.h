// recinto.h - the closed outline of beam pieces that a new piece may close,
// turned into a new panel.
//
// A depth-first walk with backtracking over the graph of supports (nodes)
// and pieces (edges), from the new piece's end back to its origin, through
// the candidate pieces (the floor's pieces with a free side, or the pieces
// of the panel being divided).  At a fork the piece whose far end is
// nearest to the new piece's origin is tried first (equal distances: the
// first in the candidate list).  An outline that would enclose an existing
// panel is refused and the walk backs up to the fork that chose the
// refusing piece (NOBUSCARTRV set: one fork only).  The first acceptable
// outline becomes the new panel; the pieces lying inside it move into it.
//
// Environment: NOBUSCARTRV (read once, at the first backtrack),
// NO_ELIMINAR_PASADOS (read at every backtrack: the pieces of a walk backed
// out of stay free).
//
// The free pieces of the walk are indexed by the supports their ends stand
// for, so a step looks at the pieces of one support, in the order the plain
// walk over the candidate list finds them: the same outline comes out.
//
// Every 3,000 backtracking steps the user is asked whether to go on
// ("#1559#").  Departure, a fault mended: in a run with nobody to answer (a
// test run) the question is not asked; the search stops as on "no" and the
// test-run message log says so.
#pragma once

#include "listas.h"
#include "plat_base.h"

struct apoyo_t;
struct planta_uni_t;
struct trozo_viga_t;
typedef struct panyo_t panyo_t;

// The panel born from the outline that trv closes, or NULL.  trvs, the
// candidate set, is the caller's and changes (trv is appended to it at the
// end); paViejo is the panel whose side the outline pieces show (NULL for
// pieces without panel); paNuevo a panel made beforehand to receive the
// outline (freed, and NULL answered, when it received no pieces).
panyo_t *ptv_busca_recinto(struct trozo_viga_t *trv, lista_t *trvs, panyo_t *paViejo, panyo_t *paNuevo,
                           struct planta_uni_t *planta);
// The same search walking the whole candidate list at every step, without
// the index; the tests compare the two.
panyo_t *ptv_busca_recinto_sin_indice(struct trozo_viga_t *trv, lista_t *trvs, panyo_t *paViejo, panyo_t *paNuevo,
                                      struct planta_uni_t *planta);
// Takes out of libres the pieces touching ap (list order) into a new list;
// with destino and two or more, ordered by the distance from destino to
// each far end, largest first: the nearest (among equals the earliest) last.
lista_t *ptv_trozos_en_apoyo(struct apoyo_t *ap, lista_t *libres, const struct punto_t *destino);
// Makes (or fills paNuevo as) the panel of outline camino, with contour
// contorno (a region taken over, or NULL).
panyo_t *ptv_crea_panyo_recinto(lista_t *contorno, lista_t *camino, lista_t *trvs, panyo_t *paViejo,
                                panyo_t *paNuevo, struct planta_uni_t *planta);
// Moves the pieces of trvs inside the outline camino into paNuevo; camino
// and poligono (NULL: made here when needed) are freed.
void ptv_reparte_trozos(lista_t *camino, panyo_t *paNuevo, lista_t *trvs, panyo_t *paViejo, lista_t *poligono,
                        BOOL completar, struct planta_uni_t *planta);
// The first piece of camino whose other panel lies inside poligono, or NULL.
struct trozo_viga_t *ptv_recinto_envuelve_panyo(const lista_t *poligono, const lista_t *camino,
                                               const panyo_t *paViejo);

// 3,000 by default; tests make it smaller.
void ptv_pon_pasos_pregunta(int pasos);
// The walks over the free pieces after which the search takes the index
// (at its next backtrack); 24 by default (below 0), 0: the index from the
// start.  For the tests.
void ptv_pon_pasos_indice(int pasos);
