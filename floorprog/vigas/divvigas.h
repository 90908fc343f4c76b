// divvigas.h - dividing a beam where the levels of the slabs beside its
// pieces change, or where the slab beside a wall beam starts or stops, so
// that every beam has uniform levels.
//
// Departures:
//   - dvv_separa_viga with a piece that is not one of the beam's (reported)
//     returns none and changes nothing, and so it does after the beam's
//     last piece, where no piece would be left for a new beam;
//   - the wall-beam test reads left and right assigning the sides of a
//     piece that has none yet (a panel just born from a closed outline, as
//     the adjustment of wall beams does), where reading them unassigned
//     stopped the program.
//
// With the redraw flag a split beam is erased before it is separated and
// the beams at the new support are drawn again once their outlines there
// are computed (exclusive-or drawing on the screen, when there is one).
#pragma once

#include "listas.h"
#include "plat_base.h"

struct planta_uni_t;
struct trozo_viga_t;
struct viga_t;
typedef struct panyo_t panyo_t;

BOOL dvv_divide_viga(struct viga_t *vi, lista_t *vigas, struct planta_uni_t *planta, lista_t *nuevas, BOOL dibujar,
                     BOOL mantenerCotas);
struct viga_t *dvv_separa_viga(struct trozo_viga_t *trv, struct viga_t *vi);
BOOL dvv_divide_vigas_de_panyo(panyo_t *pa, lista_t *vigas, struct planta_uni_t *planta);
// While set (automatic wall generation), levels are not compared.
void dvv_pon_pasando_test_muros(int16_t valor);
