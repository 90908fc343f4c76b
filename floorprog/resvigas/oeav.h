// oeav.h - the beam errors of a floor group reviewed on the plan.
//
// After the beams are designed, the group's error records (pl_errAV, one
// errAV_t each: the beam's 1-based position in the beam list, a kind, a
// value and a second datum) say what failed.  The operation walks the
// beams with errors one by one (eav_viga_con_errores: armable, VERROR or
// VTOCADA, at least one error that counts): dialog 211 shows a beam's
// number, type, errors, width and depth, proposes the sizes that remove the
// errors rounded up to 5 cm, and applies a typed or proposed size (a
// VMURO_OBRA beam widens its wall's footing instead).  Its buttons step to
// the previous or next beam with errors and, when the slab-error slot is
// filled (rvserv.h), to the slab panels with errors.  Dialog 269 sets the
// colours of beams with errors and of touched beams.
//
// Module state: the dialog record (loaded once, kept for the run), the
// marked beam s_viga_seleccionada (at most one beam marked, in exclusive-or
// pen 12 with a dashed pattern), the beam of the dialog, its errors (one
// pass over pl_errAV a dialog), its sizes and proposals in whole cm, and
// what the dialog asked for when it closed (s_navegacion -1, 0, 1).
//
// Dialog 211, items: 0 number, 1 type, 2 errors (list), 3 width, 4 depth,
// 5 both proposed, 6 proposed width, 7 proposed depth, 8 and 9 previous
// and next (hidden), 10 previous, 11 next, 12 to 14 captions, 15 apply and
// previous, 16 apply and next, 17 "modified" note, 18 accept, 19 cancel,
// 20 unused (hidden), 21 caption.  Items 8 to 11, 15 and 16 end the dialog
// as accepted.  Dialog 269: 0 and 1 the two colours (buttons), 2 and 3
// their numbers, 4 accept, 5 cancel.
//
// Departures, each a fault mended:
//   - a proposal that cannot be computed (depth not over the top cover,
//     valor not positive for kinds 5 and 6, web not wider than the flanges
//     for kinds 32 and 33, kind 45 at 0.16 or more) was asserted and then
//     divided by zero or took roots of negatives; such a record proposes
//     the current size and the dialog says so (text 1311);
//   - R5 results are kept within 1 .. 999 cm, so no 16-bit size overflows;
//     a typed width or depth is taken within 1 .. 999 cm;
//   - the undo step "#40#" was opened before every apply and left open when
//     only a wall's footing changed (the wall change records its own step):
//     it is opened only for a beam edit, and cancelled when the edit is
//     refused;
//   - a depth edit re-cut the beams at the beam's supports before setting
//     the depth, and the walk then went on from the beam record it held;
//     here the depth is set first, the mark is taken off before any re-cut
//     or resize, and the walk finds the beam again by the middle of its old
//     axis (the walk ends when no beam is there).
//   - a group whose calculation left no beam errors (no records at all)
//     stopped the walk on an internal error; it has no beam to review.
//
// The two colours are the defaults file's lines 97 and 98 (defectos.h):
// accepted, they are stored there and written when the program ends.
#pragma once

#include <cstdint>
#include <vector>

#include "feav.h"
#include "plat_base.h"

struct planta_uni_t;
struct viga_t;
struct panyo_t;
struct nodo_lista_t;
struct lista_t;
typedef struct dialogo_t *qdlog;

#define OEAV_DIALOGO_ERRORES 211
#define OEAV_DIALOGO_COLORES 269
#define OEAV_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define OEAV_MEDIDA_MAXIMA 999   // cm

/* ---------------------------------------------------------------- the menu row */

// Menu 1 row 10: a selection command over the current floor.
int oeav_errores_vigas(char tecla, int opcion, void *planta);
// The floor drawing's call after a full redraw: the marked beam again.
void oeav_redibuja_marca(struct planta_uni_t *planta);
void oeav_reinicia(void);   // module state cleared, the dialog freed (program end, tests)

/* ---------------------------------------------------------------- proposals */

typedef struct oeav_propuestas_t {
    int16_t anchoNec;      // width at unchanged depth
    int16_t cantoNec;      // depth at unchanged width
    int16_t anchoProp;     // width and depth changed together
    int16_t cantoProp;
    BOOL sinCalculo;       // a record could not be computed: the current size kept for it
} oeav_propuestas_t;

// R5: y in cm rounded up to a multiple of 5, at most 999; 0 (no
// proposal) for a y that is not a positive number.
int16_t oeav_redondea_medida(double y);
// Proposals for a beam b x h (cm), descolgada: its depth may change;
// alaIzq, alaDer in metres; tInvertida for kinds 7, 12 and 13; rs and ri
// the top and bottom mechanical covers in cm.
oeav_propuestas_t oeav_calcula_propuestas(int16_t b, int16_t h, BOOL descolgada, double alaIzq, double alaDer,
                                          BOOL tInvertida, double rs, double ri,
                                          const std::vector<const errAV_t *> &errores);

/* ---------------------------------------------------------------- the walk */

// The next beam with errors from *nodo in sentido (< 0 backwards): wraps
// around the list unless panyosConErrores; NULL past an end or back at the
// start.  *nodo and *numVi (1-based) follow the beam found.
struct viga_t *oeav_siguiente_viga_con_errores(int sentido, struct nodo_lista_t **nodo, struct lista_t *vigas,
                                               int *numVi, BOOL panyosConErrores, struct planta_uni_t *planta);
// The walk from a beam, a panel or nothing; *planta is replaced when an
// edit had to put the floor back from its undo step.
void oeav_recorre_errores(struct viga_t *vi, struct panyo_t *pa, struct planta_uni_t **planta);
// Dialog 211 on beam numero (1-based) of the floor; the navigation asked
// for (-1, 0, 1).  *vi follows the beam after an edit (NULL when gone).
int oeav_dialogo_errores_viga(int numero, struct viga_t **vi, struct planta_uni_t **planta);
// Dialog 269.
void oeav_dialogo_colores(struct planta_uni_t *planta);

/* ---------------------------------------------------------------- edits (also the dialog's) */

// The footing under VMURO_OBRA beam vi takes the total width anchoNuevo
// (metres) through the wall change; CIERTO when the wall took it.
BOOL oeav_cambia_ancho_zapata(struct viga_t *vi, double anchoNuevo, struct planta_uni_t **planta);
// The width check of a wall beam: 0 accepted, or the catalog text that
// refuses it (1468 overhangs on both sides unequal, 1469 narrower than the
// wall's part, *minimo the least width in cm).
int oeav_comprueba_ancho_muro(const struct viga_t *vi, int anchoCm, int *minimo, struct planta_uni_t *planta);

// ---- the running dialog (the tests drive it by its items)
// Dialog 211 loaded and prepared once (kept for the run); NULL when the
// resource is missing or of another layout.
qdlog oeav_prepara_dialogo(void);
qdlog oeav_dialogo_actual(void);
const std::vector<const errAV_t *> &oeav_errores_dialogo(void);
oeav_propuestas_t oeav_propuestas_dialogo(void);
