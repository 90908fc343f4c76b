// dgcoemp.h - the fixity coefficient of one-way and hollow-core panels
// (dialog 4006 of the floor program's resources): the coefficient to give,
// given to every panel, to those of one kind, or to panels picked on the
// plan.
//
// A panel keeps its coefficient as an 8-bit count of hundredths (0..100); a
// drop panel reads its waffle panel's.  The current panel data keeps the
// coefficient last used (its factor, 0..1) and the picking flag
// (marcas[DGCOEMP_MARCA]).
//
// Items: 0 pick panels (the picking flag set, result 2), 1 to every one-way
// and hollow-core panel, 2 only one-way, 3 only hollow-core (2 and 3 shown
// only when the floor has both), 4 their caption, 5 the caption and 6 the
// coefficient ("%1.2f", kept in 0..1), 7 accept, 8 cancel, 10 information.
//
// Departures, one line each:
//   - the picking stores the nearest whole number of hundredths, as the
//     buttons do, not the floor of 100 x value: 0.29 would become 28;
//   - a typed text is read from its first 15 characters only.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;
typedef struct panyo_t panyo_t;
struct planta_uni_t;

#define DGCOEMP_DIALOGO 4006
#define DGCOEMP_DESHACER "#1780#"
#define DGCOEMP_MARCA 1

// The panel operation (the picking while the flag is 1, else the dialog on
// the coefficient kept).
int dgcoemp_operacion(char tecla, int fila, struct planta_uni_t *planta);
// 1 accepted, 2 picking asked for, 0 cancelled; *coeficiente takes the
// value on acceptance.
int16_t dgcoemp_dialogo(double *coeficiente, int32_t *estado_seleccion, struct planta_uni_t *planta);
// While picking: the panels with the coefficient highlighted, the other
// ones below 1 drawn again.
void dgcoemp_marca_panyos(struct planta_uni_t *planta);

/* ---------------------------------------------------------------- parts, for the run and the tests */

// The coefficient as the panel field keeps it.
uint8_t dgcoemp_centesimas(double coeficiente);
// The panels of the floor of the kinds asked given the coefficient.
void dgcoemp_asigna_panyos(struct planta_uni_t *planta, double coeficiente, BOOL unidir, BOOL alveoplaca);
// A pick at punto: CIERTO when a panel changed (one undo step "#1780#").
BOOL dgcoemp_pulsa_panyo(const punto_t *punto, double coeficiente, struct planta_uni_t *planta);
qdlog dgcoemp_prepara_dialogo(double coeficiente, int32_t *estado_seleccion, struct planta_uni_t *planta);
int16_t dgcoemp_item(qdlog dlg, qitem it, qevt evt);
double dgcoemp_valor(void);   // the value of the open dialog
void dgcoemp_termina_dialogo(qdlog dlg);
