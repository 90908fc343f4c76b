// dgcarpcm.h - what the attribute panels of the member editor share.
//
// Each panel of the member editor (dgcarpmh concrete, dgcarplh slab,
// dgcarppr batten plates, dgcarpug generic link, dgcarppu flange plates,
// dgcarpsl weld, dgcarpra web stiffeners, dgcarpsv separation, dgcarpav web
// depth, dgcarpca haunches) owns a run of consecutive items of the editor's
// dialog, from a first identifier id0: its items are id0 + the panel's own
// offsets, and the items whose events the panel handles come first, so that
// an event's number is its item's offset.  The panels keep no state: the
// values being edited live in a record the editor owns, one a panel.
//
// Numbers are read with the dialog engine's validated edit (two decimals,
// a unit kind of the conversion layer, a PIEZAMET title): a value outside
// its range is refused there with the engine's message and the field shows
// the last good value again.  Values are kept in metres.
//
// The ranges the panels keep their values in (the creators assert them).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define RG_PR_SEP_INF 0.01      // batten spacing
#define RG_PR_SEP_SUP 10.0
#define RG_UG_DISTN_INF 0.0001  // generic link distance
#define RG_UG_DISTN_SUP 100.0
#define RG_PU_ESPESOR_INF 0.0001   // flange plate thickness
#define RG_PU_ESPESOR_SUP 1.0
#define RG_RA_SEP_INF 0.0001    // stiffener spacing
#define RG_RA_SEP_SUP 100.0
#define RG_SV_INF 0.0           // separation
#define RG_SV_SUP 10.0
#define RG_AV_INF 0.05          // web depth
#define RG_AV_SUP 5.0
#define RG_CA_INF 0.001         // haunch length
#define RG_CA_SUP 10.0
#define RG_CA_INF_PG 1.0        // haunch percentage
#define RG_CA_SUP_PG 100.0

// Unit kinds of the edits: millimetres, metres, plain numbers.
#define DGCARP_MM 19
#define DGCARP_M 18
#define DGCARP_SIN_UNIDAD 67
#define DGCARP_DECIMALES 2

// The editor's modes, which some panels follow.
#define DGEDPIEZ_TODAS_OPCIONES 0
#define DGEDPIEZ_SECCION_CONSTANTE 1
#define DGEDPIEZ_SIN_LONGITUD 2

/* ---------------------------------------------------------------- texts and items */

const char *dgcarp_texto(uint16_t n);                   // PIEZAMET text n, "" when missing
qitem dgcarp_item(qdlog dlg, int16_t id0, int desp);    // item id0 + desp
void dgcarp_visible(qdlog dlg, int16_t id0, int desp, BOOL mostrar);
// A field and its unit (or label) shown or hidden together.
void dgcarp_visible_par(qdlog dlg, int16_t id0, int campo, int unidad, BOOL mostrar);
void dgcarp_unidad_mm(qdlog dlg, int16_t id0, int desp);   // the millimetres' unit name

/* ---------------------------------------------------------------- numbers */

// The value (metres) shown in unit kind `unidad`.
void dgcarp_pon_valor(qdlog dlg, qitem it, double valor, int unidad);
// Reads the field into *valor within [min, max] with title text `titulo`;
// CIERTO when a new value was taken (a refused or unchanged one leaves
// *valor as it was and the field showing it).
BOOL dgcarp_lee_valor(qdlog dlg, qitem it, double min, double max, double *valor, int unidad, uint16_t titulo);
void dgcarp_foco(qdlog dlg, qitem it);

/* ---------------------------------------------------------------- records refused */

// The first check a working value failed before its record is built, kept
// for the editor to show (NULL: none since the last dgcarp_motivo_limpia).
void dgcarp_motivo_limpia(void);
void dgcarp_motivo_pon(const char *condicion);
const char *dgcarp_motivo(void);
// CIERTO when min <= v <= max, else the condition is kept as the motive.
BOOL dgcarp_en_rango(double v, double min, double max, const char *condicion);

/* ---------------------------------------------------------------- a start and end pair */

// The separation and web depth panels: a start and an end value.  Items
// from id0: 0 the start, 1 the end (the two events), 2 the panel's title, 3
// and 4 the start's label and unit, 5 and 6 the end's.
enum { DGCARP_PAR_INICIAL = 0, DGCARP_PAR_FINAL = 1, DGCARP_PAR_TITULO = 2, DGCARP_PAR_ETQ_INICIAL = 3,
       DGCARP_PAR_UD_INICIAL = 4, DGCARP_PAR_ETQ_FINAL = 5, DGCARP_PAR_UD_FINAL = 6, DGCARP_PAR_NUM_ITEMS = 7 };

typedef struct {
    double inicial, final;
} dgcarp_par_t;

typedef struct {
    double inf, sup;               // the range of both values
    double inf_inicial;            // the start's lower bound (inf unless a rule raises it)
    double minimo_conjunto;        // > 0: an edit leaving the values below it is undone (text aviso)
    uint16_t titulo, titulo_constante, titulo_inicial, titulo_final, aviso;
} dgcarp_par_reglas_t;

void dgcarp_par_muestra(qdlog dlg, int16_t id0, int tipo_seccion, double inicial, double final,
                        const dgcarp_par_reglas_t *r, dgcarp_par_t *v);
void dgcarp_par_items(qdlog dlg, int16_t id0, int tipo_seccion);
BOOL dgcarp_par_evento(qdlog dlg, int16_t id0, int evento, int tipo_seccion, const dgcarp_par_reglas_t *r,
                       dgcarp_par_t *v);
// The values' checks before their record is built (the conditions named after `nombre`).
BOOL dgcarp_par_valido(int tipo_seccion, const dgcarp_par_t *v, double inf, double sup);
