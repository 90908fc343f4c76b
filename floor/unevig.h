// unevig.h - joining two beams that meet in line at a support.
//
// When a beam support is left with two pieces of two different beams that
// run on in one straight line and are the same beam type in place (labels
// included), the first beam takes over the second: the two pieces become
// one and the support disappears.  When other beams still meet there
// (drop-panel beams, or beams of other walls in a wall join) the two beams
// become one beam passing through the support, which stays.
//
// A refused join (NULL) changes nothing: every test is made before the
// floor is touched.
//
// Departure: a piece of the first beam that the join turns end for end
// (beams meeting head to head) also has its side codes turned, left
// becoming right, as they are read from its origin to its end; swapping its
// supports alone would leave each panel named on the wrong side.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct apoyo_t;
struct planta_uni_t;
struct viga_t;

// The surviving beam when the beams at ap were joined, else NULL.  The
// second beam is taken out of vigasPlanta, vigas2 and vigas3 (NULL allowed)
// and freed; each panel that lost a piece is appended once to
// panyosARehacer (NULL allowed).  Neither beam may be vigaExcluida.  With
// esMuro only the beams of job wall idMuro (not 0) take part.
struct viga_t *uv_une_vigas(struct apoyo_t *ap, lista_t *vigasPlanta, lista_t *panyosARehacer, lista_t *vigas2,
                            lista_t *vigas3, struct viga_t *vigaExcluida, struct planta_uni_t *pl, BOOL esMuro,
                            uint16_t idMuro);

// Whether two beams of the floor are the same beam type in place (with
// conRotulo, their label texts too).
BOOL vi_vigas_iguales(struct planta_uni_t *pl, struct viga_t *vi1, struct viga_t *vi2, BOOL conRotulo);
