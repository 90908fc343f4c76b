// dgmomin.h - the dialog of the minimum moments of one-way and hollow-core
// slabs by kind of span (dialog 4002 of the floor program's resources), at
// job level or for a panel, with the picking of panels on the plan.
//
// A minimum moment is a divisor n of p*l*l (0: none).  The dialog edits
// copies: the panel's record (panel level) and the job's; acceptance hands
// back the record of its level only, and a record left with check kind 0 or
// 1 drops its span set first.  At panel level a check kind 1 shows the
// job's values and keeps the check boxes as they are.
//
// Record of a run (dgmomin_datos_t, module state while the dialog is open):
//   panyo, obra_rec   the copies (panyo unused at job level)
//   obra              job level
//   hay_unidir, hay_alveoplaca   the floor has one-way, hollow-core panels
//   sobre[4]          zone under the pointer of each picture (-1 none)
//   estado_seleccion  the caller's picking state, NULL without picking
//   planta            the floor
//
// Items: 0 accept (job level or no picking), 1 cancel (text 101, or 579
// "close" with picking), 2 to 4 check kind 0, 1 (panel level only), 2; 5 to
// 8 apply isolated, end, intermediate span and cantilever; 9 to 12 their
// pictures; 13 the legend; 14 pick panels, 15 give all one-way and
// hollow-core panels the record, 16 only one-way, 17 only hollow-core.
//
// Pictures: a 300 x 100 frame; zones 0 left support negative, 1 right
// support negative, 2 span positive.  The end span is drawn with three
// spans, the others with two.  A zone takes 0..99 (1..7 become 8).
//
// Departures, one line each:
//   - the input box of a zone is the engine's value box, placed where the
//     engine places it (its position near the zone is not ours to give);
//   - the zone highlighted is the one last clicked (pointer moves do not
//     reach the pictures);
//   - a picture kind or zone outside the tables is an internal error and,
//     after Ignore, draws nothing and stores nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "mominpa.h"
#include "plat_base.h"
#include "punto.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;
typedef struct panyo_t panyo_t;
struct planta_uni_t;

#define DGMOMIN_DIALOGO 4002
#define DGMOMIN_DESHACER "#998#"

// Picture kinds (items 9 to 12) and zones.
enum { DGMOMIN_AISLADO = 0, DGMOMIN_EXTREMO = 1, DGMOMIN_INTERMEDIO = 2, DGMOMIN_VOLADIZO = 3 };
enum { DGMOMIN_IZQUIERDA = 0, DGMOMIN_DERECHA = 1, DGMOMIN_POSITIVO = 2 };

typedef struct dgmomin_datos_t {
    momentos_minimos_t panyo;
    momentos_minimos_t obra_rec;
    BOOL obra;
    BOOL hay_unidir, hay_alveoplaca;
    int16_t sobre[4];
    int32_t *estado_seleccion;
    struct planta_uni_t *planta;
} dgmomin_datos_t;

/* ---------------------------------------------------------------- dialog and operations */

// Edits obra_rec (obra CIERTO) or panel (obra FALSO; panel NULL requires
// obra).  1 accepted, 2 picking asked for (button 14), 0 cancelled.
int16_t dgmomin_dialogo(momentos_minimos_t *panel, momentos_minimos_t *obra_rec, BOOL obra, BOOL hay_unidir,
                        BOOL hay_alveoplaca, int32_t *estado_seleccion, struct planta_uni_t *planta);
// Panel operations on the current panel data (its record and its picking
// flag marcas[DGMOMIN_MARCA]): the picking while that flag is 1, else the
// dialog at panel level (dgmomin_panyo) or job level (dgmomin_obra).
#define DGMOMIN_MARCA 0
int dgmomin_panyo(char tecla, int fila, struct planta_uni_t *planta);
int dgmomin_obra(char tecla, int fila, struct planta_uni_t *planta);
// While picking: every one-way or hollow-core panel whose record equals the
// dialog record drawn highlighted.
void dgmomin_marca_panyos(struct planta_uni_t *planta);

/* ---------------------------------------------------------------- rules */

// Equal for the marks and the picking: a check kind 1 stands for the job's
// record (obra_rec) when the kinds differ; 0 against another kind differs.
BOOL dgmomin_iguales(const momentos_minimos_t *a, const momentos_minimos_t *b, const momentos_minimos_t *obra_rec);
// Whether the floor has one-way and hollow-core panels.
void dgmomin_clases_en_planta(struct planta_uni_t *planta, BOOL *unidir, BOOL *alveoplaca);
// The panel given the record (a copy of the set for kind 2, the kind alone
// otherwise).
void dgmomin_asigna_panyo(panyo_t *pa, const momentos_minimos_t *rec);
// A pick at punto while picking, with the dialog record rec: CIERTO when a
// panel changed (one undo step "#998#").
BOOL dgmomin_pulsa_panyo(const punto_t *punto, const momentos_minimos_t *rec, struct planta_uni_t *planta);
// Which zone of picture tipo holds frame point (x, y), -1 none.
int16_t dgmomin_zona(int16_t tipo, double x, double y);
// The value a zone shows, and the value typed into it (1..7 become 8, above
// 99 becomes 99); FALSO for a kind or zone outside the tables.
BOOL dgmomin_valor_zona(const tramo_mom_min_t tramos[4], int16_t tipo, int16_t zona, uint16_t *valor);
BOOL dgmomin_asigna_zona(tramo_mom_min_t tramos[4], int16_t tipo, int16_t zona, int32_t valor);
// The text of a zone ("%u", "-" for 0) into t (n bytes); empty outside the tables.
void dgmomin_texto_zona(const tramo_mom_min_t tramos[4], int16_t tipo, int16_t zona, char *t, size_t n);

/* ---------------------------------------------------------------- the list of the panel data dialogs */

// The record whose values apply to a panel: none for check kind 0, the
// job's for 1 (none when the job has none), the panel's own otherwise.
const momentos_minimos_t *dgmomin_efectivos(const momentos_minimos_t *panel, const momentos_minimos_t *obra_rec);
// A cell of the list by kind of span (line 0..3; column 0 the kind's name,
// 1 whether it applies, 2 to 4 the end and inner negative and the positive
// divisors, "%u" centred in 10 characters, blank for 0, for a kind that
// does not apply and for the values a kind has not).
void dgmomin_celda(const momentos_minimos_t *efectivos, int16_t lin, int16_t col, char *t, size_t n);

/* ---------------------------------------------------------------- parts, for the run and the tests */

qdlog dgmomin_prepara_dialogo(momentos_minimos_t *panel, momentos_minimos_t *obra_rec, BOOL obra, BOOL hay_unidir,
                              BOOL hay_alveoplaca, int32_t *estado_seleccion, struct planta_uni_t *planta);
dgmomin_datos_t *dgmomin_datos(void);   // the open dialog's record, NULL when none
int16_t dgmomin_item(qdlog dlg, qitem it, qevt evt);
// A click on zona of picture tipo: the value box, then the value stored and
// the picture drawn again.
void dgmomin_pulsa_zona(qdlog dlg, int16_t tipo, int16_t zona);
// Frees the dialog; aceptado hands the edited record back.
void dgmomin_termina_dialogo(qdlog dlg, momentos_minimos_t *panel, momentos_minimos_t *obra_rec, BOOL aceptado);
