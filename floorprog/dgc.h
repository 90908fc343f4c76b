// dgc.h - the two dialogs of the load operation: the load dialog (record
// 2004 of the floor mode's resources), where the user picks the load kind,
// the current value of each kind, the current CCE and the next operation,
// and the single-load dialog (record 445), which changes the value and the
// CCE of one existing load.
//
// Load dialog items:
//   0 hide the loads and leave   1..5 operations 1..5   6 leave   7 edit CCE
//   9 kind pop-up   10 value (display units)   11 its unit
//   12 CCE caption   13 CCE number   14 CCE type name   15 frame of 12..14
// Single-load dialog items:
//   1, 2, 3 kind captions   4 value   5, 6, 7 unit texts   9 CCE number
//   10 CCE type code (a click advances the CCE)   11 type name (the same)
//
// The load dialog works on a copy (dgc_datos_t) that is copied back at the
// end whatever the end; it is built and freed on every call.  The
// single-load dialog is built once and kept; its previous value and CCE
// are module state set when it opens.  Values are kept in internal units
// and shown times the unit factor (mc.h).
//
// Departures, each a fault mended:
//   - a CCE number at or above 127 typed in the load dialog is reported and
//     refused instead of stored into the signed byte it overflows.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "listas.h"
#include "plat_base.h"

struct obra_t;

#define DGC_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DGC_DIALOGO_CARGAS 2004
#define DGC_DIALOGO_CARGA 445
#define DLG_VERCAR_IT_VALOR 4
#define DLG_VERCAR_IT_GRUPO 9
#define DLG_VERCAR_IT_NOMGR 11

typedef struct dgc_datos_t {
    int32_t tipo;              // EDCARG_*
    double valorPuntual, valorLineal, valorSuperficial;   // internal units
    int8_t cce;                // 0 when the job has none
    struct obra_t *obra;
    int16_t hayPuntuales, hayLineales, haySuperficiales;
} dgc_datos_t;

// ---- the load dialog
int16_t dgc_dialogo_cargas(struct obra_t *obra, int16_t *visibles, int32_t *tipo, double *valorPuntual,
                           double *valorLineal, double *valorSuperficial, int8_t *cce, int16_t hayPuntuales,
                           int16_t hayLineales, int16_t haySuperficiales);
// The dialog built on a working record (kept by the caller while it runs).
qdlog dgc_crea_dialogo(dgc_datos_t *datos, int16_t visibles);
int16_t dgc_item(qdlog dlg, qitem item, qevt evt);
int16_t dgc_fin(qdlog dlg, int16_t resultado);
// The type name text of a CCE as items 14 show it (a blank for CCE 0).
void dgc_texto_tipo_cce(const struct obra_t *obra, int cce, char *buffer, size_t tam);

// ---- the single-load dialog
int16_t mc_dialogo_carga(int tipo, nodo_lista_t *nodo, lista_t *cpun, lista_t *clin, lista_t *csup);
// The kept dialog prepared for a load (NULL when it cannot be read).
qdlog mc_prepara_dialogo_carga(int tipo, const void *carga);
// Applies an accepted dialog to the load; 2.
int16_t mc_acepta_dialogo_carga(qdlog dlg, int tipo, void *carga);
int16_t mc_valida_valor(qdlog dlg, qitem item, qevt evt);
int16_t mc_valida_cce(qdlog dlg, qitem item, qevt evt);
int16_t mc_cambia_cce(qdlog dlg, qitem item, qevt evt);
void mc_muestra_tipo_cce(qdlog dlg, int16_t item, int cce);
void mc_libera_dialogo_carga(void);   // the kept dialog (program end, tests)
