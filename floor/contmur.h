// contmur.h - wall beam chains: the row of wall beams that carries a job
// wall on one floor, in the wall's order.
//
// A job wall stands on every floor of its groups as a row of wall beams
// (VMURO_OBRA beams whose wall data name the wall).  The chain is a new
// lista_t of those viga_t pointers (the beams stay the floor's; the caller
// destroys only the list), linked support to support:
//
//   primerAp --[vi1]-- ap --[vi2]-- ap ... --[viN]-- ultimoAp
//      org                                             ext
//
// Each beam is taken in its direction of travel, which may be against its
// own origin-to-end direction.  primerAp is the end on the side of the job
// wall's origin point; org and ext are the axis points of the chain at its
// two ends.  No support of the chain holds more than two of the wall's
// beams.  The floor number given is the one at which the beams' widths are
// checked against the wall's; USHRT_MAX skips the check.
//
// The chain is built from the floor's beams with the wall's identifier;
// contmur_indice_crea builds, for a floor whose beams do not change while
// it is used, the wall beams of every wall at once, so that walking all the
// walls of a job does not scan a floor once per wall.  The chains are the
// same either way.
//
// Departures, each a fault mended:
//   - the wall text is written with the buffer's bounds (the coordinates of
//     a wall far from the origin no longer run past a 99-character buffer);
//   - a floor without beams of the wall is an assertion and the answer is
//     NULL (no chain), where the walk went on over an empty list.
#pragma once

#include <cstddef>
#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct apoyo_t;
struct muro_t;
struct obra_t;
struct trozo_viga_t;
struct viga_t;
typedef struct planta_uni_t planta_uni_t;

/* ---------------------------------------------------------------- chains */

// Takes out of vigas the first beam with an end at ap; *otroAp (may be
// NULL) gets its other support.  NULL when no beam ends there.
struct viga_t *contmur_busca_viga_con_apoyo(const struct apoyo_t *ap, lista_t *vigas, struct apoyo_t **otroAp);
// New chain of the wall on pl (see above); org and ext both or neither;
// quedanVigas (may be NULL) is set to 1 when the wall's beams on the floor
// form more than one row (the chain then holds the row of the first beam).
lista_t *contmur_vigas_muro(struct muro_t *muro, planta_uni_t *pl, uint16_t npl, struct obra_t *obra,
                            struct apoyo_t **primerAp, struct apoyo_t **ultimoAp, punto_t *org, punto_t *ext,
                            uint16_t *quedanVigas);

// Index of the wall beams of a floor by wall identifier, in the floor's
// beam order; valid while the floor's beam list does not change.
typedef struct contmur_indice_t contmur_indice_t;
contmur_indice_t *contmur_indice_crea(const planta_uni_t *pl);
void contmur_indice_libera(contmur_indice_t *indice);
// New list of the wall's beams (NULL when none), as vi_vigas_de_muro.
lista_t *contmur_indice_vigas(const contmur_indice_t *indice, uint16_t idMuro);
// contmur_vigas_muro over the index (NULL: the floor is scanned).
lista_t *contmur_vigas_muro_indice(const contmur_indice_t *indice, struct muro_t *muro, planta_uni_t *pl,
                                   uint16_t npl, struct obra_t *obra, struct apoyo_t **primerAp,
                                   struct apoyo_t **ultimoAp, punto_t *org, punto_t *ext, uint16_t *quedanVigas);

/* ---------------------------------------------------------------- texts and tests */

// The text that names the wall in messages: with a floor the two ends of
// its chain there, "(x, y) - (x, y)" with two decimals; without one its
// identifier.  Always terminated within nchars.
void contmur_texto_muro(struct muro_t *muro, planta_uni_t *pl, struct obra_t *obra, size_t nchars, char *buf);
// Whether a piece of a wall beam touches an end of its wall's chain on the
// floor being worked on in pl's group.
uint16_t contmur_trozo_en_extremo_muro(struct trozo_viga_t *trv, planta_uni_t *pl, struct obra_t *obra);

/* ---------------------------------------------------------------- slab levels beside a wall */

// Kinds of *tipo: no slab, slab on the right only, on the left only, both.
#define CONTMUR_SIN_FORJADOS 0
#define CONTMUR_FORJADO_DERECHA 1
#define CONTMUR_FORJADO_IZQUIERDA 2
#define CONTMUR_FORJADOS_AMBOS 3

// The form of the callback the wall elevation sheets take.
typedef void (*contmur_cotas_forjados_t)(struct obra_t *obra, uint16_t idMuro, uint16_t npl, double x, double y,
                                         int32_t *tipo, double *supIzq, double *supDer, double *infIzq,
                                         double *infDer);
// Absolute top and bottom levels of the slabs on either side of wall
// idMuro at plan point (x, y) of floor npl; a side without slab keeps the
// relative levels the beam gives.
void contmur_obtener_cotas_forjados_junto_a_muros(struct obra_t *obra, uint16_t idMuro, uint16_t npl, double x,
                                                  double y, int32_t *tipo, double *supIzq, double *supDer,
                                                  double *infIzq, double *infDer);
