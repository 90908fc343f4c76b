// dglimfle.cpp - the dialog of the deflection limits (dglimfle.h).
//
// Rows of the dialog: the five kinds of deflection, nine items each (the
// absolute limit, its unit, the first relative limit, the amount added to
// it, its unit and the second relative limit with their captions), each
// with its switch and its picture.  Rows A, B and C (instantaneous
// deflections) are shown only while the master switch and their own are
// on; rows D and E follow their own switches alone.
#define MODULO_FUENTE "dglimfle (UNIDIR)"

#include "dglimfle.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>

#include "bucledlg.h"
#include "control.h"
#include "dialogos.h"
#include "limflech.h"
#include "recurgen.h"
#include "uni.h"
#include "veassert.h"
#include "velkspy.h"
#include "zonas.h"

// Edits a private duplicate of a deflection-limits record in a dialog and hands it over on
// acceptance. dlf_prepara_dialogo fills s_copia, loads the dialog and ties its items to dlf_item,
// which writes accepted edits straight into s_copia and refreshes what is shown.
// dlf_termina_dialogo then gives s_copia to the caller or frees it. Item ids are computed from the
// row number, so this numbering, the dialog resource and the order of the record's blocks must
// agree. With one s_copia, only one such dialog can be open at a time.
enum {
    IT_MAESTRO = 2, IT_SWITCH_D = 3, IT_SWITCH_E = 4, IT_SWITCH_A = 5, IT_PRIMERA_FILA = 8, IT_ITEMS_FILA = 9,
    IT_DIBUJO_MAESTRO = 53, IT_DIBUJO_D = 54, IT_DIBUJO_E = 55, IT_DIBUJO_A = 56, IT_ULTIMO_DIBUJO = 58
};
// Offsets of the values within a row.
enum { OF_ABSOLUTA = 0, OF_RELATIVA_1 = 3, OF_SUMA = 5, OF_RELATIVA_2 = 8 };

// Owned by this module until dlf_termina_dialogo hands it over or frees it. While it is NULL,
// dlf_item ignores events.
static limites_flecha *s_copia = NULL;

/* ---------------------------------------------------------------- rows */

// Switch and picture of row g (0 A .. 4 E, the order of the record's blocks).
static int16_t switch_fila(int g) { return (int16_t)(g < 3 ? IT_SWITCH_A + g : IT_SWITCH_D + g - 3); }
// Row 1 gives picture 57 and row 3 gives 54.
static int16_t dibujo_fila(int g) { return (int16_t)(g < 3 ? IT_DIBUJO_A + g : IT_DIBUJO_D + g - 3); }
// Row 0 starts at 8; row 4 starts at 44 and ends at 52, just below the first picture id.
static int16_t primero_fila(int g) { return (int16_t)(IT_PRIMERA_FILA + g * IT_ITEMS_FILA); }

static BOOL fila_visible(int g)
{
    const limflech_bloque_t &b = s_copia->bloque[g];
    return g < 3 ? (s_copia->comprobar_instantanea && b.comprobar) : b.comprobar != 0;
}

// Works everything out again from the stored switches, so it can follow any change. Hiding rows A
// to C leaves their own switches as they were, and turning the master back on brings back the same
// rows.
static void visibilidad(qdlog dlg)
{
    const BOOL maestro = s_copia->comprobar_instantanea != 0;
    dlg_MuestraItems(dlg, IT_SWITCH_A, IT_SWITCH_A + 2, maestro);
    dlg_MuestraItems(dlg, IT_DIBUJO_MAESTRO, IT_DIBUJO_MAESTRO, maestro);
    for (int g = 0; g < LIMFLECH_BLOQUES; g++) {
        const BOOL si = fila_visible(g);
        dlg_MuestraItems(dlg, primero_fila(g), (int16_t)(primero_fila(g) + IT_ITEMS_FILA - 1), si);
        dlg_MuestraItems(dlg, dibujo_fila(g), dibujo_fila(g), si);
    }
}

static void pon_valor(qdlog dlg, int16_t id, double v, int decimales)
{
    // A longer number is cut to fit by snprintf.
    char t[32];
    snprintf(t, sizeof t, "%.*f", decimales, v);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, id), t);
}

static void muestra_valores(qdlog dlg)
{
    dlg_MarcaItem(dlg_GetItem(dlg, IT_MAESTRO), s_copia->comprobar_instantanea != 0);
    for (int g = 0; g < LIMFLECH_BLOQUES; g++) {
        const limflech_bloque_t &b = s_copia->bloque[g];
        const int16_t p = primero_fila(g);
        dlg_MarcaItem(dlg_GetItem(dlg, switch_fila(g)), b.comprobar != 0);
        pon_valor(dlg, (int16_t)(p + OF_ABSOLUTA), b.absoluta_cm, 3);
        pon_valor(dlg, (int16_t)(p + OF_RELATIVA_1), b.relativa_1, 0);
        pon_valor(dlg, (int16_t)(p + OF_SUMA), b.suma_relativa_1_cm, 3);
        pon_valor(dlg, (int16_t)(p + OF_RELATIVA_2), b.relativa_2, 0);
    }
}

/* ---------------------------------------------------------------- the callback */

static void lee_longitud(qdlog dlg, qitem it, double *destino)
{
    // The editor starts from the current value, and the record changes only when the read returns
    // 1.
    double v = *destino;
    if (ctl_LeeValorEdit(dlg, it, 0., 1000., &v, 3) == 1) *destino = v;
}

static void lee_relativa(qdlog dlg, qitem it, uint16_t *destino)
{
    double v = *destino;
    if (ctl_LeeValorEdit(dlg, it, 0., 10000., &v, 0) != 1) return;
    ASERTO_TEXTO(v >= 0. && v <= USHRT_MAX, "relativa >= 0. && relativa <= USHRT_MAX");
    // The range is tested again before the cast, since converting a double that does not fit in
    // uint16_t is undefined. Rounding turns 249.6 into 250.
    if (v >= 0. && v <= USHRT_MAX) *destino = (uint16_t)std::lround(v);
}

int16_t dlf_item(qdlog dlg, qitem it, qevt)
{
    if (it == NULL || s_copia == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == IT_MAESTRO) {
        s_copia->comprobar_instantanea = !s_copia->comprobar_instantanea;
        dlg_MarcaItem(it, s_copia->comprobar_instantanea != 0);
        visibilidad(dlg);
        return 1;
    }
    for (int g = 0; g < LIMFLECH_BLOQUES; g++) {
        limflech_bloque_t &b = s_copia->bloque[g];
        if (id == switch_fila(g)) {
            b.comprobar = !b.comprobar;
            dlg_MarcaItem(it, b.comprobar != 0);
            visibilidad(dlg);
            return 1;
        }
        const int16_t p = primero_fila(g);
        // Id 31 falls in row 2, which starts at 26, and its offset 5 selects OF_SUMA.
        if (id < p || id >= p + IT_ITEMS_FILA) continue;
        switch (id - p) {
        case OF_ABSOLUTA: lee_longitud(dlg, it, &b.absoluta_cm); break;
        case OF_SUMA: lee_longitud(dlg, it, &b.suma_relativa_1_cm); break;
        case OF_RELATIVA_1: lee_relativa(dlg, it, &b.relativa_1); break;
        case OF_RELATIVA_2: lee_relativa(dlg, it, &b.relativa_2); break;
        default: break;   // captions
        }
        return 1;
    }
    return 1;
}

/* ---------------------------------------------------------------- opening and closing */

static void libera_copia(void)
{
    if (s_copia != NULL) limflech_libera(s_copia);
    s_copia = NULL;
}

qdlog dlf_prepara_dialogo(const limites_flecha *limites)
{
    ASERTO_PUNTERO(limites);
    if (limites == NULL) return NULL;
    // A copy left by an earlier opening that was not ended is freed before s_copia is overwritten.
    libera_copia();
    s_copia = limflech_copia(limites);
    qdlog dlg = res_LeeDialogo(UNI_RECURSOS_UNIDIR, DLF_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) {
        libera_copia();
        return NULL;
    }
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) {
        const int16_t id = dlg_GetIdItem(it);
        // Ids 0 and 1 do not get this callback; the pictures are disabled.
        if (id >= IT_MAESTRO && id < IT_DIBUJO_MAESTRO) dlg_SetFuncItem(it, dlf_item);
        if (id >= IT_DIBUJO_MAESTRO && id <= IT_ULTIMO_DIBUJO) dlg_HabilitaItem(it, FALSO);
    }
    muestra_valores(dlg);
    visibilidad(dlg);
    return dlg;
}

void dlf_termina_dialogo(qdlog dlg, BOOL aceptado, limites_flecha **limites)
{
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    if (aceptado && limites != NULL && s_copia != NULL) {
        if (*limites != NULL) limflech_libera(*limites);
        *limites = s_copia;
        // Ownership has passed to the caller, so the pointer is cleared before libera_copia would
        // free the same record.
        s_copia = NULL;
    }
    libera_copia();
}

int16_t dlf_dialogo_limites_flecha(limites_flecha **limites)
{
    ASERTO_PUNTERO(limites);
    if (limites == NULL || *limites == NULL) return 0;
    qdlog dlg = dlf_prepara_dialogo(*limites);
    if (dlg == NULL) return 0;
    dlg_ColocaDlogEnZona(dlg, (int16_t)(d_PANTX() + 16));
    const int16_t r = dlg_EjecutaDlogSinCentrar(dlg);
    // Any result other than 1 drops the edits and leaves *limites untouched.
    dlf_termina_dialogo(dlg, r == 1 ? CIERTO : FALSO, limites);
    return r;
}
