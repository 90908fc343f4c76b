// dgcoemp.cpp - the fixity coefficient of one-way and hollow-core panels
// (see dgcoemp.h).
//
// Module state: the value, picking flag and floor of the open dialog.
#define MODULO_FUENTE "dgcoemp (UNIDIR)"

#include "dgcoemp.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bucledlg.h"
#include "dgdatalv.h"
#include "dgmomin.h"
#include "dialogos.h"
#include "dibplant.h"
#include "gp.h"
#include "mpa.h"
#include "opcentor.h"
#include "opp.h"
#include "panyo.h"
#include "planta.h"
#include "recurgen.h"
#include "undoredo.h"
#include "unrece.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkdgen.h"
#include "vplan.h"

#define DGCOEMP_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define TIPO_PLANTA "struct planta_uni_t *"

// Item ids of the dialog. The ones without a case in dgcoemp_item are labels that are only placed
// or hidden.
enum {
    IT_SELECCIONAR = 0, IT_TODOS = 1, IT_UNIDIR = 2, IT_ALVEOPLACAS = 3, IT_TEXTO_TIPOS = 4, IT_TEXTO = 5,
    IT_COEFICIENTE = 6, IT_INFORMACION = 10
};

// The coefficient as a fraction from 0 to 1. It outlives the dialog, so dgcoemp_valor can still be
// read afterwards.
static double s_valor = 1.0;
// Borrowed from the caller, like s_planta, while the dialog is open; dgcoemp_termina_dialogo
// clears both.
static int32_t *s_estado = NULL;
static struct planta_uni_t *s_planta = NULL;

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

// Limits to 0..1: -0.3 gives 0 and 1.7 gives 1. The negated comparison also turns a NaN into 0.
static double acota(double v) { return !(v > 0.0) ? 0.0 : v > 1.0 ? 1.0 : v; }

// Panels store the coefficient in whole hundredths, 0 to 100. Rounding matters: 0.29 x 100 falls
// just under 29 in floating point, and truncating would store 28.
uint8_t dgcoemp_centesimas(double coeficiente) { return (uint8_t)std::lround(acota(coeficiente) * 100.0); }

// Accepts NULL, so the result of a search that found no panel can be passed directly.
static BOOL es_de_coeficiente(const panyo_t *pa)
{
    return pa != NULL && (pa_tipo_panyo(pa) == PANYO_UNIDIR || pa_tipo_panyo(pa) == PANYO_ALVEOPLACA);
}

// Gives the coefficient to the panels of the chosen classes and then raises the floor's change
// flag. A floor without a panel list is left as it is.
void dgcoemp_asigna_panyos(struct planta_uni_t *planta, double coeficiente, BOOL unidir, BOOL alveoplaca)
{
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    if (panyos == NULL) return;
    const uint8_t c = dgcoemp_centesimas(coeficiente);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        const int32_t t = pa_tipo_panyo(pa);
        if ((t == PANYO_UNIDIR && unidir) || (t == PANYO_ALVEOPLACA && alveoplaca)) pa->coefEmpotramiento = c;
    }
    pl_asigna_hayCambios(planta, 1);
}

/* ---------------------------------------------------------------- the marks and the picking */

void dgcoemp_marca_panyos(struct planta_uni_t *planta)
{
    datos_panyo_actual_t *d = opp_datos_panyo_actual();
    if (planta == NULL || d == NULL || d->marcas[DGCOEMP_MARCA] != 1 || !dp_hay_pantalla()) return;
    const uint8_t c = dgcoemp_centesimas(d->factor);
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!es_de_coeficiente(pa)) continue;
        if (pa->coefEmpotramiento == c) mpa_redibuja_panyo(pa, 1, planta);
        else if (pa->coefEmpotramiento < 100) mpa_redibuja_panyo(pa, 0, planta);
    }
}

// Applies the coefficient to the panel under the point. CIERTO means the panel changed; no panel,
// another class or an equal value gives FALSO.
BOOL dgcoemp_pulsa_panyo(const punto_t *punto, double coeficiente, struct planta_uni_t *planta)
{
    if (punto == NULL || planta == NULL) return FALSO;
    panyo_t *pa = pa_busca_panyo_en_punto(punto, pl_panyos(planta));
    const uint8_t c = dgcoemp_centesimas(coeficiente);
    // Leaving here when the value is already the same avoids recording an undo step that would
    // change nothing.
    if (!es_de_coeficiente(pa) || pa->coefEmpotramiento == c) return FALSO;
    // The undo record must be opened before the coefficient is written and closed after it, so
    // that it spans the change.
    unre_antes_de_accion(planta, UNRECE_PLANTA, DGCOEMP_DESHACER);
    if (dp_hay_pantalla()) mpa_redibuja_panyo(pa, 0, planta);
    pa->coefEmpotramiento = c;
    pl_asigna_hayCambios(planta, 1);
    unre_despues_de_accion(planta, UNRECE_PLANTA, DGCOEMP_DESHACER);
    return CIERTO;
}

// Unwraps the floor from the generic datum that dgcoemp_operacion builds, using the same type
// string. The functions that receive the result accept NULL.
static struct planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<struct planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA))
                         : NULL;
}

static void empieza(rcpOpc *, vplan_salida_t *, void *datos, void *) { dgcoemp_marca_panyos(planta_de(datos)); }

static int16_t termina(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    // Must come before the mark is cleared, because dgcoemp_marca_panyos does nothing unless the
    // mark is 1.
    dgcoemp_marca_panyos(planta_de(datos));
    datos_panyo_actual_t *d = opp_datos_panyo_actual();
    if (d != NULL) d->marcas[DGCOEMP_MARCA] = 0;
    return 1;
}

static void selecciona(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    datos_panyo_actual_t *d = opp_datos_panyo_actual();
    if (d != NULL) dgcoemp_pulsa_panyo(punto, d->factor, planta_de(datos));
}

/* ---------------------------------------------------------------- dialog 4006 */

static void muestra(qdlog dlg)
{
    char t[16];
    snprintf(t, sizeof t, "%1.2f", s_valor);
    dlg_SetTextoItem(dlg, item(dlg, IT_COEFICIENTE), t);
}

// Reads, limits and rewrites the field, so it shows the value kept to two decimals: 1.8 comes back
// as 1.00. Text that is not a number counts as 0.
static void lee(qdlog dlg)
{
    char b[16];
    const char *t = dlg_GetTextoItem(item(dlg, IT_COEFICIENTE));
    snprintf(b, sizeof b, "%s", t != NULL ? t : "");
    s_valor = acota(strtod(b, NULL));
    muestra(dlg);
}

double dgcoemp_valor(void) { return s_valor; }

// The assign buttons act at once and leave the dialog open. The select button closes it with
// result 2, having set the caller's mark that turns picking on. The field is read first in each
// case, so a value just typed is the one applied.
int16_t dgcoemp_item(qdlog dlg, qitem it, qevt)
{
    if (dlg == NULL || it == NULL) return 1;
    switch (dlg_GetIdItem(it)) {
    case IT_SELECCIONAR:
        lee(dlg);
        if (s_estado != NULL) *s_estado = 1;
        dlg_TerminaDlog(2);
        break;
    case IT_TODOS:
        lee(dlg);
        dgcoemp_asigna_panyos(s_planta, s_valor, CIERTO, CIERTO);
        break;
    case IT_UNIDIR:
        lee(dlg);
        dgcoemp_asigna_panyos(s_planta, s_valor, CIERTO, FALSO);
        break;
    case IT_ALVEOPLACAS:
        lee(dlg);
        dgcoemp_asigna_panyos(s_planta, s_valor, FALSO, CIERTO);
        break;
    case IT_COEFICIENTE: lee(dlg); break;
    case IT_INFORMACION: dgdatalv_informacion_coeficiente(); break;
    default: break;
    }
    return 1;
}

qdlog dgcoemp_prepara_dialogo(double coeficiente, int32_t *estado_seleccion, struct planta_uni_t *planta)
{
    qdlog dlg = res_LeeDialogo(DGCOEMP_RECURSOS, DGCOEMP_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, dgcoemp_item);
    s_valor = acota(coeficiente);
    s_estado = estado_seleccion;
    s_planta = planta;
    BOOL unidir, alveo;
    dgmomin_clases_en_planta(planta, &unidir, &alveo);
    // The buttons for a single class are useful only when the floor has both; with one class, the
    // button for all does the same.
    dlg_VisibilidadItem(item(dlg, IT_UNIDIR), unidir && alveo);
    dlg_VisibilidadItem(item(dlg, IT_ALVEOPLACAS), unidir && alveo);
    dlg_VisibilidadItem(item(dlg, IT_TEXTO_TIPOS), unidir && alveo);
    dlg_IgualaAnchoBotones(dlg, IT_SELECCIONAR, IT_TODOS);
    dlg_IgualaAnchoBotones(dlg, IT_UNIDIR, IT_ALVEOPLACAS);
    dlg_AlineaItem(dlg, item(dlg, IT_TEXTO_TIPOS), item(dlg, IT_UNIDIR), 0, CIERTO);
    dlg_CentraItem(dlg, item(dlg, IT_TEXTO));
    dlg_CentraItem(dlg, item(dlg, IT_COEFICIENTE));
    muestra(dlg);
    return dlg;
}

void dgcoemp_termina_dialogo(qdlog dlg)
{
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    s_estado = NULL;
    s_planta = NULL;
}

int16_t dgcoemp_dialogo(double *coeficiente, int32_t *estado_seleccion, struct planta_uni_t *planta)
{
    ASERTO_PUNTERO(coeficiente);
    if (coeficiente == NULL) return 0;
    qdlog dlg = dgcoemp_prepara_dialogo(*coeficiente, estado_seleccion, planta);
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlog(dlg);
    const int16_t res = r == 1 ? 1 : r == 2 ? 2 : 0;
    // Results 1 and 2 both keep the value; any other leaves the caller's coefficient unchanged.
    if (res != 0) {
        // The field is read once more while the dialog still exists, to catch a value typed just
        // before closing.
        lee(dlg);
        *coeficiente = s_valor;
    }
    dgcoemp_termina_dialogo(dlg);
    return res;
}

/* ---------------------------------------------------------------- the operation */

int dgcoemp_operacion(char tecla, int fila, struct planta_uni_t *planta)
{
    datos_panyo_actual_t *d = opp_datos_panyo_actual();
    if (planta == NULL || d == NULL) return -1;
    if (d->marcas[DGCOEMP_MARCA] == 1) {
        dgen_t *g = dgen_crea(planta, TIPO_PLANTA);
        const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, fila, g, empieza, termina, selecciona,
                                              NULL, NULL, NULL, NULL, NULL);
        dgen_libera(&g);
        // When picking ends the mark is dropped, and the next call opens the dialog again.
        if (r == -1) d->marcas[DGCOEMP_MARCA] = 0;
        return fila == -1 ? -1 : 1;   // back to the dialog at the next event
    }
    if (fila == -1) return -1;
    const int16_t r = dgcoemp_dialogo(&d->factor, &d->marcas[DGCOEMP_MARCA], planta);
    if (r == 0) {
        opp_asigna_subopcion(0);
        return -1;
    }
    // Closing with result 1 flags the floor as changed. Result 2 does not, since each pick raises
    // the flag itself.
    if (r == 1) pl_asigna_hayCambios(planta, 1);
    return 1;
}
