// dgnormv.h - what every wind dialog shares: the directions, the
// coefficients of the wind hypotheses, the band widths exposed to wind, the
// second-order effects of the wind hypotheses, the preview of the wind
// loads and the check before a dialog may close.
//
// A wind dialog works on a copy of the job's wind record and of its floor
// records (only their band widths are edited) and copies them back when the
// user accepts.  Items 0 to 26 of every wind dialog (VIENTO resource set):
//
//     0 accept, 1 preview, 2 second-order effects, 3 cancel
//     5 wind in X, 6 to 9 its coefficients (7 +X, 9 -X)
//     10 wind in Y, 11 to 14 its coefficients (12 +Y, 14 -Y)
//     15 help (VIENTO 77), 16 frame
//     18, 19, 20 the X band width: label, range text, entry
//     21, 22, 23 the Y band width
//     24 help (VIENTO 78), 25 widths floor by floor, 26 separator
//
// Each code's dialog adds its items from 27 up.  The texts each dialog
// pushes on entry start with VIENTO 83 to 88 (group indices 0 to 5).
//
// Three services belong to other subsystems and are registered here: the
// second-order effects dialog (the combinations editor's, the same one the
// seismic dialogs use: rssismo_pon_dialogo_efectos), the listing of the
// wind forces per floor and the per-floor table of widths.  While one is
// not registered its button says "not available" and nothing changes.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"

#define VIENTO_RECURSOS "/usr/VELK/BRALDEN/VIENTO"

// The listing of the wind forces per floor, computed from the working copies.
typedef void (*dgnormv_listado_t)(const obra_t *obra, const viento_t *viento, const planta_t *plantas);
// The per-floor table of X and Y values (kind 3: the band widths) on the
// working floors, showing the columns asked for; non-zero when accepted.
typedef int16_t (*dgnormv_tabla_plantas_t)(const obra_t *obra, int16_t tipo, planta_t *plantas, uint16_t numPlantas,
                                           BOOL con_x, BOOL con_y);
void dgnormv_pon_listado(dgnormv_listado_t listado);            // NULL: not there
void dgnormv_pon_tabla_plantas(dgnormv_tabla_plantas_t tabla);  // NULL: not there

// Opens the dialog of the code in force, as the general data of the
// column-entry mode does: NTE, RSA and Italy dgnri, CIRSOC dgcirsoc, Brazil
// and Paraguay dgbrapar, Uruguay dgurugua, Mexico dgvtomex, the generic
// code dgvi_gen; VNT_NINGUNO or another value is an internal error (0).
// With cancelaResetea (the code has just been chosen) a cancelled dialog
// sets the code back to VNT_NINGUNO.  1 accepted, 0 otherwise.
int16_t dgnormv_dialogo(obra_t *obra, BOOL cancelaResetea);

// Initial state of items 0 to 26.
void dgnormv_inic_items(qdlog dlg, uint16_t numPlantas, planta_t *planta, viento_t *viento);
// The behaviour of a shared item (1, 2, 5, 7, 9, 10, 12, 14, 15, 20, 23, 24, 25).
void dgnormv_func_item(qdlog dlg, qitem it, const obra_t *obra, viento_t *viento, planta_t *planta);
// The close check: 1 lets the dialog end, 0 keeps it open.
int16_t dgnormv_comprueba_fin(qdlog dlg, int16_t resultado, const viento_t *viento, const viento_t *vientoObra,
                              const planta_t *planta, const planta_t *plantaObra, uint16_t numPlantas);
// Coefficient entry: 0 up to the code's maximum, rounded to 0.01; the item
// always shows the stored value.
void dgnormv_lee_coeficiente(qdlog dlg, qitem it, int32_t codigo, double *coef_viento);
// One width for every floor, or for the job-level width without floors;
// NULL leaves that direction alone.
void dgnormv_fija_ancho(planta_t *planta, uint16_t numPlantas, double *ancho_y, double *ancho_x,
                        const double *valor_y, const double *valor_x);
void dgnormv_limites_anchos(uint16_t numPlantas, const planta_t *planta, double *min_x, double *max_x, double *min_y,
                            double *max_y);
void dgnormv_muestra_ancho_x(qdlog dlg, uint16_t numPlantas, const planta_t *planta, double ancho_x);
void dgnormv_muestra_ancho_y(qdlog dlg, uint16_t numPlantas, const planta_t *planta, double ancho_y);
void dgnormv_muestra_anchos(qdlog dlg, uint16_t numPlantas, const planta_t *planta, double ancho_x, double ancho_y);
void dgnormv_cambia_x(qdlog dlg, BOOL marcado, uint16_t numPlantas, const planta_t *planta, viento_t *viento);
void dgnormv_cambia_y(qdlog dlg, BOOL marcado, uint16_t numPlantas, const planta_t *planta, viento_t *viento);
void dgnormv_efectos_segundo_orden(const obra_t *obra, viento_t *viento);

// The run every wind dialog shares, for the dialogs that keep their copies
// in module variables: copies of the job's wind record and floors.
typedef struct {
    viento_t viento;
    planta_t *planta;      // NULL without floors
    planta_t *antPlanta;   // untouched second copy
} dgnormv_copia_t;
void dgnormv_copia(const obra_t *obra, dgnormv_copia_t *copia);
// Accepted: the copies back into the job; in any case the copies freed.
void dgnormv_termina(obra_t *obra, dgnormv_copia_t *copia, BOOL aceptado);
// Shared identifiers a code's item callback forwards to dgnormv_func_item.
BOOL dgnormv_es_comun(int16_t id);
// A radio group of items primero.. for the n values: the item whose value
// equals *valor exactly is marked; with none, the item at defecto is
// marked and *valor takes its value, or nothing is marked when defecto is
// negative.
void dgnormv_marca_radios(qdlog dlg, int16_t primero, const double *valores, int16_t n, double *valor,
                          int16_t defecto);
void dgnormv_marca_radios_indice(qdlog dlg, int16_t primero, int16_t n, int32_t *valor, int16_t defecto);
// The run of a code's dialog that keeps its copies in module variables
// (m_obra, m_viento, m_planta, m_antPlanta, given by address): push the
// texts, copy, build (prepara: the dialog's own items, with its check of
// the code in force), the shared items, the event hook when given, run with
// the shared close check, copy back when accepted, free, pop.
typedef struct {
    int16_t dialogo;
    uint16_t numTextos;
    const uint16_t *textos;
    obra_t **m_obra;
    viento_t *m_viento;
    planta_t **m_planta;
    planta_t **m_antPlanta;
    dlg_func_item_t func_item;
    void (*prepara)(qdlog dlg);
    dlg_func_t func_dlog;   // NULL: none
} dgnormv_modulo_t;
int16_t dgnormv_ejecuta_modulo(obra_t *obra, const dgnormv_modulo_t *modulo);   // 1 accepted, 0 cancelled
// The text of the pushed group at index i.
const char *dgnormv_texto_grupo(int32_t i);
const char *dgnormv_texto(uint16_t n);   // VIENTO text n
