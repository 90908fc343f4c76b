// dgdatuni.h - the data dialog of a one-way panel (dialog 4004 of the floor
// program's resources): the panel's floor type and number, its joists, the
// minimum moments that apply to it, and the panel's joist bearing, level
// offset, fixity coefficient and joist option.
//
// The dialog works on copies (dgdatuni_datos_t, one a run, module state
// while the dialog is open): the panel's and the job's minimum moments, the
// bearing (m), the offset (cm), the coefficient (0..1) and the option
// (0..2).  Acceptance writes them back and marks the floor changed:
// the option as the tens digit of the panel's joist-layout byte (units
// kept), the bearing and the coefficient as whole hundredths in their 8-bit
// fields; cancelling changes nothing.
//
// Items: 0 accept, 1 cancel; 3 the floor type; 5, 8, 11, 14 rib width,
// joist spacing, total depth and topping (cm, "%5.0f"); 17 the panel's
// number, 18 its joists ("%u"); 21 the bearing, 24 the offset ("%4d",
// -999..999), 27 the coefficient ("%1.3f", 0..1); 30 to 32 the joist
// option; 33 the minimum moments by kind of span; 34 the floor type shown,
// 35 the minimum-moment dialog on the copies, 36 help.
//
// Departures, one line each:
//   - the bearing is shown and read in metres with two decimals ("%.2f")
//     and kept in 0..2.55, so that it fits its 8-bit centimetre field: a
//     whole-metre text would show 0 for every usual bearing;
//   - the bearing and the coefficient are stored as the nearest hundredths:
//     the floor of 100 x value turns 0.29 into 28;
//   - typed texts are read from their first 15 characters only.
#pragma once

#include <cstdint>

#include "mominpa.h"
#include "plat_base.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;
typedef struct panyo_t panyo_t;
struct planta_uni_t;

#define DGDATUNI_DIALOGO 4004
#define DGDATUNI_MAX_ENTREGA 2.55

// What the dialog is opened on; the pointers are the caller's.
typedef struct dgdatuni_entrada_t {
    const char *forjado;              // floor-type name, may be NULL
    double ancho_cm, entre_cm, canto_cm, capa_cm;
    uint16_t numero;                  // the panel's in the floor's list
    uint32_t viguetas;                // number of joists
    momentos_minimos_t *mom_min_panyo;
    momentos_minimos_t *mom_min_obra;
    struct planta_uni_t *planta;
    int8_t *parte;                    // tens: the joist option
    uint8_t *entrega_cm;
    int16_t *desnivel;                // cm
    uint8_t *coeficiente;             // hundredths
} dgdatuni_entrada_t;

// The panel data operation's entry for a one-way panel; non-zero when accepted.
int16_t dgdatuni_dialogo(panyo_t *panyo, int32_t numero, struct planta_uni_t *planta);
// What that entry opens the dialog on; FALSO for a panel without one-way data.
BOOL dgdatuni_entrada_de_panyo(panyo_t *pa, int32_t numero, struct planta_uni_t *planta, dgdatuni_entrada_t *e);
// The dialog itself on the caller's values; non-zero when accepted.
int16_t dgdatuni_dialogo_entrada(const dgdatuni_entrada_t *entrada);

// The dialog's parts, for the run above and for the tests.
qdlog dgdatuni_prepara_dialogo(const dgdatuni_entrada_t *entrada);
int16_t dgdatuni_item(qdlog dlg, qitem it, qevt evt);
const char *dgdatuni_celda(int16_t lin, int16_t col);   // line 0..3, column 0..4
void dgdatuni_termina_dialogo(qdlog dlg, BOOL aceptado);
