// dpa.h - panel data: the panel data sub-operation of the panel operation
// (pick a panel, or type its number, and edit its data in the dialog of its
// kind), and a dome definition loaded as the waffle defaults of new panels.
//
// Dialogs of the floor mode's resource set: 270 solid slabs and slabs on
// ground (2 depth cm, 3 level offset cm, 6 fixity coefficient, 9 to 12 the
// base reinforcement, 19 to 24 the soil values of a slab on ground, 27 the
// panel's caption), 273 waffle and drop panels (1 dome name, 3 rib
// spacings, 4 caption, 5 the dome button, 7 a drop panel's depth, 9 level
// offset, 12 fixity coefficient, 15 to 18 the base reinforcement).  The
// items never refuse a value: they clamp it and show the clamped value.
//
// Module state: s_pa_datos, the panel whose data dialog is open (NULL when
// none), highlighted on the plan while it is set.
//
// Not built yet: the variants 2700 and 2730 of the two dialogs, which list
// the computed base reinforcement beside the panel's; the slab results they
// read come with the slab reinforcement step, so 270 and 273 always open.
//
// Departures:
//   - the dome button of 273 chooses among the domes of the installation
//     library (the dome library dialog in selection mode);
//   - a typed panel number outside 1..the panel count, or of an opening,
//     beeps and changes nothing.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct planta_uni_t;
typedef struct panyo_t panyo_t;

// Sub-operation 4: -1 on cancel, 2 when a pick found a panel, 0 otherwise.
int dpa_datos_panyos(char tecla, int estado, struct planta_uni_t *planta);
// The data dialog of the panel's kind (numero: its 1-based place), inside
// one undo step; non-zero when accepted.
int16_t dpa_datos_panyo(panyo_t *pa, int32_t numero, lista_t *panyos, struct planta_uni_t *planta);
int16_t dpa_datos_losa(panyo_t *pa, lista_t *panyos, int32_t numero, struct planta_uni_t *planta);
int16_t dpa_datos_reticular(panyo_t *pa, lista_t *panyos, int32_t numero, struct planta_uni_t *planta);
panyo_t *dpa_panyo_en_dialogo(void);   // s_pa_datos

/* ---------------------------------------------------------------- one-way floor types */

// "<nombre>.TFO": with relativo the bare name, otherwise in the job's data
// folder.  New string.
char *dpa_nombre_fichero_tfo(const char *nombre, BOOL relativo);
// The floor-type dialog on a file: modo 1 creates fichero, 0 edits it (into
// fichero_destino when given: a copy), 2 shows it.  CIERTO when confirmed
// and written.
BOOL dpa_edita_tipo_forjado(int modo, const char *fichero, const char *fichero_destino);

/* ---------------------------------------------------------------- the values of the dialogs */

#define DPA_CANTO_MAXIMO 500        // cm
#define DPA_DESNIVEL_MAXIMO 999     // cm, either way
#define DPA_TENSION_MINIMA 1.0      // soil values, internal units
#define DPA_TENSION_MAXIMA 200.0
#define DPA_BALASTO_MINIMO 1.0
#define DPA_BALASTO_MAXIMO 1000000.0

typedef struct dpa_losa_t {
    int32_t canto;          // cm
    int32_t desnivel;       // cm
    double coeficiente;     // 0..1
    double tension, balasto;
    BOOL terreno;
} dpa_losa_t;

typedef struct dpa_reticular_t {
    int32_t desnivel;       // cm (waffle)
    double coeficiente;     // 0..1 (waffle)
    int32_t canto_abaco;    // cm (drop panel)
} dpa_reticular_t;

int32_t dpa_acota_canto(int32_t cm, int32_t minimo);   // into [minimo, 500]
int32_t dpa_acota_desnivel(int32_t cm);                // into [-999, 999]
double dpa_acota_coeficiente(double c);                // into [0, 1]
// The job's minimum depth (cm) of normal slabs or of foundation slabs.
int32_t dpa_canto_minimo_losa(BOOL terreno);
// The accepted values of dialog 270 into the panel (clamped again).
void dpa_acepta_losa(panyo_t *pa, const dpa_losa_t *valores, struct planta_uni_t *planta);
// The accepted values of dialog 273: a waffle's level offset and fixity go
// to every panel of its waffle group, a drop panel's depth to every drop
// panel joined to it.
void dpa_acepta_reticular(panyo_t *pa, const dpa_reticular_t *valores, struct planta_uni_t *planta);
// Another dome for the waffle group of pa: every panel takes its name,
// depth, grid, ribs and code, and those whose grid, ribs or code changed
// are rebuilt.
struct caseton_t;
void dpa_cambia_caseton(panyo_t *pa, const struct caseton_t *cas, struct planta_uni_t *planta);
// A new depth: the panel is marked to be calculated and reinforced; with
// reconstruir the beams around it follow and the results are discarded
// when one changed.
void dpa_cambia_canto(panyo_t *pa, uint16_t alto, BOOL reconstruir, struct planta_uni_t *planta);

// The dome named becomes the waffle default: its depth, grid and ribs go to
// the entry defaults (mpa.h).  FALSO, defaults unchanged, when it cannot be
// read.
BOOL dpa_carga_caseton(const char *nombre, struct planta_uni_t *planta);
