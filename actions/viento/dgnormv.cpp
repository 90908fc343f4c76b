// dgnormv.cpp - the items and the close check every wind dialog shares
// (see dgnormv.h).
//
// Mended fault: the close check refused only when the largest width of a
// direction was not above 0, so a floor whose width was never given (-1)
// beside others that were passed and its wind load came out negative; a
// floor with a negative width is refused with the same message (a width of
// 0, a floor not exposed, still passes).
//
// The listing of the wind forces per floor (listchor) and the per-floor
// table of widths (dgcfemp, kind 3) belong to the columns' layer above this
// one: the program registers them (dgnormv_pon_listado,
// dgnormv_pon_tabla_plantas); while a slot is empty its button says "not
// available".
#define MODULO_FUENTE "dgnormv (VIENTO)"
#include "dgnormv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bucledlg.h"
#include "convers.h"
#include "dgbrapar.h"
#include "dgcirsoc.h"
#include "dgnri.h"
#include "dgurugua.h"
#include "dgvi_gen.h"
#include "dgvtomex.h"
#include "dlginfo.h"
#include "herram.h"
#include "herrplan.h"
#include "obrapath.h"
#include "recurgen.h"
#include "rssismo.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

// Runs wind dialogs on private copies and handles the items they share. dgnormv_dialogo picks the
// dialog by code; the CIRSOC and Brazilian ones come back to dgnormv_ejecuta_modulo, which copies
// the wind data and floors, prepares the items, runs the loop with the close check and then stores
// or drops the copies. The shared items write to the copies, so a cancel drops their changes.
// Widths live in the floors when the work has any, and in viento's ancho_x and ancho_y when it has
// none. s_modulo carries the running module to the close check.
#define NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

enum {
    IT_PREVIA = 1, IT_EFECTOS = 2, IT_X = 5, IT_MAS_X = 7, IT_MENOS_X = 9, IT_Y = 10, IT_MAS_Y = 12,
    IT_MENOS_Y = 14, IT_AYUDA_COEF = 15, IT_MARCO = 16, IT_ETIQ_X = 18, IT_RANGO_X = 19, IT_ANCHO_X = 20,
    IT_ETIQ_Y = 21, IT_RANGO_Y = 22, IT_ANCHO_Y = 23, IT_AYUDA_ANCHO = 24, IT_PLANTAS = 25, IT_SEPARADOR = 26
};

static dgnormv_listado_t s_listado = NULL;
static dgnormv_tabla_plantas_t s_tabla = NULL;

void dgnormv_pon_listado(dgnormv_listado_t listado) { s_listado = listado; }
void dgnormv_pon_tabla_plantas(dgnormv_tabla_plantas_t tabla) { s_tabla = tabla; }

// n is a number in the wind resources, unlike the list position that dgnormv_texto_grupo takes. An
// absent text becomes an empty one, since callers hand the result straight to %s.
const char *dgnormv_texto(uint16_t n)
{
    const char *t = msg_texto(VIENTO_RECURSOS, n);
    return t != NULL ? t : "";
}

const char *dgnormv_texto_grupo(int32_t i)
{
    const char *t = msg_texto_grupo(i, MODULO_FUENTE, __LINE__);
    return t != NULL ? t : "";
}

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }
// Rounds half up for the non-negative values given here: 1.237 becomes 124.2 before the floor and
// 1.24 after.
static double centesimas(double v) { return std::floor(v * 100.0 + 0.5) / 100.0; }

/* ---------------------------------------------------------------- widths */

void dgnormv_fija_ancho(planta_t *planta, uint16_t numPlantas, double *ancho_y, double *ancho_x,
                        const double *valor_y, const double *valor_x)
{
    // With floors the value goes to every floor and viento's own widths are untouched; without
    // floors only those widths are written. A NULL value leaves its direction alone, which lets
    // one entry change X without touching Y. The y arguments come before the x ones.
    if (numPlantas > 0) {
        ASERTO_TEXTO(planta != NULL, "planta != NULL");
        for (uint16_t i = 0; planta != NULL && i < numPlantas; i++) {
            if (valor_x != NULL) planta[i].anchoVientoX = *valor_x;
            if (valor_y != NULL) planta[i].anchoVientoY = *valor_y;
        }
        return;
    }
    ASERTO_TEXTO(planta == NULL, "planta == NULL");
    if (valor_x != NULL && ancho_x != NULL) *ancho_x = *valor_x;
    if (valor_y != NULL && ancho_y != NULL) *ancho_y = *valor_y;
}

void dgnormv_limites_anchos(uint16_t numPlantas, const planta_t *planta, double *min_x, double *max_x, double *min_y,
                            double *max_y)
{
    ASERTO_TEXTO(planta != NULL, "plantas != NULL");
    *min_x = *max_x = *min_y = *max_y = 0.0;
    for (uint16_t i = 0; planta != NULL && i < numPlantas; i++) {
        const double x = planta[i].anchoVientoX, y = planta[i].anchoVientoY;
        // The first floor sets all four limits, so the zeros above count only when there are no
        // floors: widths 12 and 15 give 12 to 15, not 0 to 15. A width of -1 counts like any other
        // and becomes the minimum.
        if (i == 0 || x < *min_x) *min_x = x;
        if (i == 0 || x > *max_x) *max_x = x;
        if (i == 0 || y < *min_y) *min_y = y;
        if (i == 0 || y > *max_y) *max_y = y;
    }
}

static void limites(uint16_t numPlantas, const planta_t *planta, double ancho, BOOL en_x, double *min, double *max)
{
    if (numPlantas == 0) {
        *min = *max = ancho;
        return;
    }
    double mx, Mx, my, My;
    dgnormv_limites_anchos(numPlantas, planta, &mx, &Mx, &my, &My);
    *min = en_x ? mx : my;
    *max = en_x ? Mx : My;
}

static void muestra_ancho(qdlog dlg, uint16_t numPlantas, const planta_t *planta, double ancho, BOOL en_x)
{
    double min, max;
    limites(numPlantas, planta, ancho, en_x, &min, &max);
    qitem rango = item(dlg, en_x ? IT_RANGO_X : IT_RANGO_Y), entrada = item(dlg, en_x ? IT_ANCHO_X : IT_ANCHO_Y);
    // Floors of 12.00 and 15.50 show the text 12.00-15.50 in place of the entry, because one width
    // would not stand for both. Once the limits agree the entry comes back.
    if (prec_son_distintos(min, max)) {
        char t[64];
        snprintf(t, sizeof t, "%.2f-%.2f", min, max);
        dlg_SetTextoItem(dlg, rango, t);
        dlg_OcultaItem(dlg, entrada);
        dlg_MuestraItem(dlg, rango);
    } else {
        dlg_OcultaItem(dlg, rango);
        h_SetValorItemRango(dlg, entrada, 0.01, 99.999, min, 2);
        if (min >= 0.01 && min <= 99.999) {
            char t[H_MAX_VALOR + 1];
            snprintf(t, sizeof t, "%.2f", min);
            dlg_SetTextoItem(dlg, entrada, t);
        }
        dlg_MuestraItem(dlg, entrada);
    }
}

void dgnormv_muestra_ancho_x(qdlog dlg, uint16_t numPlantas, const planta_t *planta, double ancho_x)
{
    muestra_ancho(dlg, numPlantas, planta, ancho_x, CIERTO);
}

void dgnormv_muestra_ancho_y(qdlog dlg, uint16_t numPlantas, const planta_t *planta, double ancho_y)
{
    muestra_ancho(dlg, numPlantas, planta, ancho_y, FALSO);
}

void dgnormv_muestra_anchos(qdlog dlg, uint16_t numPlantas, const planta_t *planta, double ancho_x, double ancho_y)
{
    dgnormv_muestra_ancho_x(dlg, numPlantas, planta, ancho_x);
    dgnormv_muestra_ancho_y(dlg, numPlantas, planta, ancho_y);
}

// The width typed into an entry: NULL for an empty or invalid text.
static BOOL ancho_tecleado(qitem it, double *v)
{
    const char *t = dlg_GetTextoItem(it);
    if (t == NULL) return FALSO;
    while (*t == ' ') t++;
    if (*t == '\0') return FALSO;
    char *fin = NULL;
    const double x = strtod(t, &fin);
    while (fin != NULL && *fin == ' ') fin++;
    // The whole text must be a number, so 12 with trailing blanks passes and 12m does not. The
    // range is tested before the rounding and written so that a NaN fails too. 12.346 is stored as
    // 12.35.
    if (fin == t || (fin != NULL && *fin != '\0') || !(x >= 0.01 && x <= 99.99)) return FALSO;
    *v = centesimas(x);
    return CIERTO;
}

/* ---------------------------------------------------------------- directions and coefficients */

static void cambia(qdlog dlg, BOOL marcado, uint16_t numPlantas, const planta_t *planta, viento_t *viento, BOOL en_x)
{
    BOOL *campo = en_x ? &viento->viento_x : &viento->viento_y;
    *campo = marcado ? CIERTO : FALSO;
    const int16_t primero = en_x ? 6 : 11;
    dlg_MuestraItems(dlg, primero, (int16_t)(primero + 3), *campo);
    // The other direction's box can be used only while this one is marked, so one direction stays
    // on, given that one was on at the start, as dgnormv_copia asserts. With X off, the box of Y
    // is locked.
    dlg_HabilitaItem(item(dlg, en_x ? IT_Y : IT_X), *campo);
    const int16_t etiqueta = en_x ? IT_ETIQ_X : IT_ETIQ_Y;
    if (*campo) {
        dlg_MuestraItem(dlg, item(dlg, etiqueta));
        muestra_ancho(dlg, numPlantas, planta, en_x ? viento->ancho_x : viento->ancho_y, en_x);
    } else {
        dlg_OcultaItem(dlg, item(dlg, etiqueta));
        // The entry follows its label by 2 and the range text by 1; both are hidden because either
        // may be the one on show.
        dlg_OcultaItem(dlg, item(dlg, (int16_t)(etiqueta + 2)));
        dlg_OcultaItem(dlg, item(dlg, (int16_t)(etiqueta + 1)));
    }
}

void dgnormv_cambia_x(qdlog dlg, BOOL marcado, uint16_t numPlantas, const planta_t *planta, viento_t *viento)
{
    cambia(dlg, marcado, numPlantas, planta, viento, CIERTO);
}

void dgnormv_cambia_y(qdlog dlg, BOOL marcado, uint16_t numPlantas, const planta_t *planta, viento_t *viento)
{
    cambia(dlg, marcado, numPlantas, planta, viento, FALSO);
}

static double maximo_coeficiente(int32_t codigo)
{
    switch (codigo) {
    case VNT_RSA: return 1.1;
    case VNT_CIRSOC: return 2.2;
    case VNT_BRASIL: return 2.5;
    default: return 1.0;
    }
}

void dgnormv_lee_coeficiente(qdlog dlg, qitem it, int32_t codigo, double *coef_viento)
{
    ASERTO_PUNTERO(coef_viento);
    if (coef_viento == NULL) return;
    if (codigo < 0 || codigo > VNT_MAX) ERROR_INTERNO();
    const char *t = dlg_GetTextoItem(it);
    if (t != NULL) {
        char *fin = NULL;
        const double v = strtod(t, &fin);
        while (fin != NULL && *fin == ' ') fin++;
        // An empty text, trailing letters or a number out of range keeps the old coefficient:
        // under CIRSOC 2.2 is taken and 2.3 is not. The entry is rewritten below in all cases, so
        // it shows what is stored, with two decimals.
        if (fin != t && fin != NULL && *fin == '\0' && v >= 0.0 && v <= maximo_coeficiente(codigo))
            *coef_viento = centesimas(v);
    }
    char s[H_MAX_VALOR + 1];
    snprintf(s, sizeof s, "%.2f", *coef_viento);
    dlg_SetTextoItem(dlg, it, s);
}

/* ---------------------------------------------------------------- second-order effects */

static void boton_efectos(qdlog dlg, const viento_t *viento)
{
    qitem b = item(dlg, IT_EFECTOS);
    if (b == NULL) return;
    dlg_OcultaItem(dlg, b);
    const BOOL con = viento->con_factor_desplazamientos == 1;
    dlg_SetTextoItem(dlg, b, dgnormv_texto(con ? 80 : 10));
    b->color = (BYTE)(con ? 3 : 1);
    dlg_MuestraItem(dlg, b);
}

void dgnormv_efectos_segundo_orden(const obra_t *obra, viento_t *viento)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(viento);
    if (obra == NULL || viento == NULL) return;
    // The effects dialog is looked up at run time and may be absent. It gets the addresses of two
    // fields in viento, so its changes land in the caller's copy and are dropped if the wind
    // dialog is cancelled.
    rssismo_dlg_efectos_t dialogo = rssismo_dialogo_efectos();
    if (dialogo == NULL) {
        di_DlogInfo("%s", NO_DISPONIBLE);
        return;
    }
    const char *fichero = msg_texto(MSG_CATALOGO_ENTORNO, 766);
    char *ruta = opath_fichero_tmp(obra->nombre != NULL ? obra->nombre : "", fichero != NULL ? fichero : "");
    dialogo(obra->datosCalc, obra->sismo, obra->normaHorm, ruta != NULL ? ruta : "", &viento->con_factor_desplazamientos,
            &viento->factor_desplazamientos);
    if (ruta != NULL) cad_libera(ruta);
}

/* ---------------------------------------------------------------- the items */

void dgnormv_inic_items(qdlog dlg, uint16_t numPlantas, planta_t *planta, viento_t *viento)
{
    ASERTO_PUNTERO(viento);
    if (dlg == NULL || viento == NULL) return;
    if (numPlantas > 0) ASERTO_TEXTO(planta != NULL, "planta != NULL");
    else ASERTO_TEXTO(planta == NULL, "planta == NULL");
    boton_efectos(dlg, viento);
    dlg_MarcaItem(item(dlg, IT_X), viento->viento_x);
    dlg_MarcaItem(item(dlg, IT_Y), viento->viento_y);
    const int16_t coefs[4] = {IT_MAS_X, IT_MENOS_X, IT_MAS_Y, IT_MENOS_Y};
    const double valores[4] = {viento->coef_mas_x, viento->coef_menos_x, viento->coef_mas_y, viento->coef_menos_y};
    for (int k = 0; k < 4; k++) {
        char t[H_MAX_VALOR + 1];
        snprintf(t, sizeof t, "%.2f", valores[k]);
        dlg_SetTextoItem(dlg, item(dlg, coefs[k]), t);
    }
    h_MarcoUserItem(item(dlg, IT_MARCO), H_MARCO_GRABADO, 1);
    dlg_SetDibujoUserItem(item(dlg, IT_SEPARADOR), dlg_DibujaSeparador, FALSO);
    dgnormv_cambia_x(dlg, viento->viento_x, numPlantas, planta, viento);
    dgnormv_cambia_y(dlg, viento->viento_y, numPlantas, planta, viento);
    // With a single floor the width entry already sets all there is, so the table of floors is
    // offered from two up.
    if (numPlantas < 2) dlg_OcultaItem(dlg, item(dlg, IT_PLANTAS));
    else dlg_MuestraItem(dlg, item(dlg, IT_PLANTAS));
    dlg_ReparteBotones(dlg, 0, 3);
}

static BOOL ancho_valido(qdlog dlg, int16_t id)
{
    qitem it = item(dlg, id);
    // A hidden entry has nothing to check: its direction is off or the range text stands in its
    // place.
    if (!dlg_ItemVisible(it)) return CIERTO;
    double v;
    return ancho_tecleado(it, &v);
}

static void vista_previa(qdlog dlg, const obra_t *obra, viento_t *viento, planta_t *planta)
{
    // Only the general code needs a pressure curve of its own. Without it, without floors or with
    // a bad visible width, text 79 is shown and no listing is made; these tests come before the
    // one for the empty slot.
    const BOOL curva = viento->viento != VNT_GENERAL || viento->viento_GENERAL.puntos_curva_presiones != NULL;
    if (obra->numPlantas == 0 || !ancho_valido(dlg, IT_ANCHO_Y) || !ancho_valido(dlg, IT_ANCHO_X) || !curva) {
        di_DlogInfo("%s", dgnormv_texto(79));
        return;
    }
    if (s_listado == NULL) {
        di_DlogInfo("%s", NO_DISPONIBLE);
        return;
    }
    s_listado(obra, viento, planta);
}

void dgnormv_func_item(qdlog dlg, qitem it, const obra_t *obra, viento_t *viento, planta_t *planta)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(viento);
    if (dlg == NULL || it == NULL || obra == NULL || viento == NULL) return;
    const uint16_t n = obra->numPlantas;
    switch (dlg_GetIdItem(it)) {
    case IT_PREVIA: vista_previa(dlg, obra, viento, planta); break;
    case IT_EFECTOS:
        dgnormv_efectos_segundo_orden(obra, viento);
        boton_efectos(dlg, viento);
        break;
    case IT_X: dgnormv_cambia_x(dlg, dlg_ItemMarcado(it), n, planta, viento); break;
    case IT_Y: dgnormv_cambia_y(dlg, dlg_ItemMarcado(it), n, planta, viento); break;
    case IT_MAS_X: dgnormv_lee_coeficiente(dlg, it, viento->viento, &viento->coef_mas_x); break;
    case IT_MENOS_X: dgnormv_lee_coeficiente(dlg, it, viento->viento, &viento->coef_menos_x); break;
    case IT_MAS_Y: dgnormv_lee_coeficiente(dlg, it, viento->viento, &viento->coef_mas_y); break;
    case IT_MENOS_Y: dgnormv_lee_coeficiente(dlg, it, viento->viento, &viento->coef_menos_y); break;
    case IT_AYUDA_COEF: di_DlogInfo("%s", dgnormv_texto(77)); break;
    case IT_AYUDA_ANCHO: di_DlogInfo("%s", dgnormv_texto(78)); break;
    case IT_ANCHO_X: case IT_ANCHO_Y: {
        const BOOL en_x = dlg_GetIdItem(it) == IT_ANCHO_X;
        const char *t = dlg_GetTextoItem(it);
        // Blank text leaves the width as it is. Other text is stored only if valid, and the
        // display is refreshed from the stored width in both cases.
        if (t == NULL || t[strspn(t, " ")] == '\0') break;
        double v;
        if (ancho_tecleado(it, &v))
            dgnormv_fija_ancho(planta, n, &viento->ancho_y, &viento->ancho_x, en_x ? NULL : &v, en_x ? &v : NULL);
        muestra_ancho(dlg, n, planta, en_x ? viento->ancho_x : viento->ancho_y, en_x);
        break;
    }
    case IT_PLANTAS:
        if (s_tabla == NULL) {
            di_DlogInfo("%s", NO_DISPONIBLE);
            break;
        }
        // The table gets the copied floors, so a direction may go from equal to different widths
        // or back. The refresh below switches between entry and range text, and skips a direction
        // that is off, whose items must stay hidden.
        s_tabla(obra, 3, planta, n, viento->viento_x, viento->viento_y);
        if (viento->viento_x) dgnormv_muestra_ancho_x(dlg, n, planta, viento->ancho_x);
        if (viento->viento_y) dgnormv_muestra_ancho_y(dlg, n, planta, viento->ancho_y);
        break;
    default: ERROR_INTERNO(); break;
    }
}

/* ---------------------------------------------------------------- the close check */

// The widths of a direction are given: the largest above 0 and none below.
static BOOL anchos_dados(uint16_t numPlantas, const planta_t *planta, double ancho, BOOL en_x)
{
    double min, max;
    limites(numPlantas, planta, ancho, en_x, &min, &max);
    // Widths 0 and 12 pass, 0 and 0 fail for the maximum, and -1 and 12 fail for the minimum.
    return max > 0.0 && min >= 0.0;
}

int16_t dgnormv_comprueba_fin(qdlog, int16_t resultado, const viento_t *viento, const viento_t *,
                              const planta_t *planta, const planta_t *, uint16_t numPlantas)
{
    if (resultado <= 0 || viento == NULL) return 1;
    if ((viento->viento_x && !anchos_dados(numPlantas, planta, viento->ancho_x, CIERTO)) ||
        (viento->viento_y && !anchos_dados(numPlantas, planta, viento->ancho_y, FALSO))) {
        di_DlogInfo("%s", dgnormv_texto_grupo(0));
        return 0;
    }
    // A direction that is on needs a coefficient on at least one of its two sides: +X at 0 and -X
    // at 0.8 passes. dgnormv_termina asserts the same on accepted data, so the two must agree.
    const BOOL sin_x = viento->viento_x && viento->coef_mas_x == 0.0 && viento->coef_menos_x == 0.0;
    const BOOL sin_y = viento->viento_y && viento->coef_mas_y == 0.0 && viento->coef_menos_y == 0.0;
    if (sin_x || sin_y) {
        char partes[DI_TAM_TEXTO];
        if (sin_x && sin_y) snprintf(partes, sizeof partes, "%s y %s", dgnormv_texto_grupo(3), dgnormv_texto_grupo(4));
        else snprintf(partes, sizeof partes, "%s", dgnormv_texto_grupo(sin_x ? 3 : 4));
        char t[DI_TAM_TEXTO];
        snprintf(t, sizeof t, dgnormv_texto_grupo(1), partes);
        di_DlogInfo("%s", t);
        return 0;
    }
    return 1;
}

/* ---------------------------------------------------------------- the copies */

void dgnormv_copia(const obra_t *obra, dgnormv_copia_t *copia)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(copia);
    if (obra == NULL || copia == NULL) return;
    ASERTO_TEXTO(obra->viento.viento_x || obra->viento.viento_y, "obra->viento.viento_x || obra->viento.viento_y");
    // A plain assignment copies the pointers in viento_t, not what they point at, so
    // puntos_curva_presiones is shared with the work.
    copia->viento = obra->viento;
    copia->planta = copia->antPlanta = NULL;
    if (obra->numPlantas > 0 && obra->planta != NULL) {
        const size_t t = sizeof(planta_t) * obra->numPlantas;
        // Two blocks are made: planta takes the edits and antPlanta keeps the floors as they were.
        // The caller owns both until dgnormv_termina. With no floors both stay NULL.
        copia->planta = (planta_t *)mem_malloc(t);
        copia->antPlanta = (planta_t *)mem_malloc(t);
        memcpy(copia->planta, obra->planta, t);
        memcpy(copia->antPlanta, obra->planta, t);
    }
}

void dgnormv_termina(obra_t *obra, dgnormv_copia_t *copia, BOOL aceptado)
{
    if (obra == NULL || copia == NULL) return;
    if (aceptado) {
        obra->viento = copia->viento;
        if (copia->planta != NULL) memcpy(obra->planta, copia->planta, sizeof(planta_t) * obra->numPlantas);
        const viento_t *v = &obra->viento;
        if (v->viento_x)
            ASERTO_TEXTO(v->coef_mas_x != 0. || v->coef_menos_x != 0.,
                         "obra->viento.coef_mas_x != 0. || obra->viento.coef_menos_x != 0.");
        if (v->viento_y)
            ASERTO_TEXTO(v->coef_mas_y != 0. || v->coef_menos_y != 0.,
                         "obra->viento.coef_mas_y != 0. || obra->viento.coef_menos_y != 0.");
    }
    // Both blocks go on acceptance and on cancel alike, and the pointers are cleared so that a
    // second call frees nothing.
    if (copia->planta != NULL) mem_free(copia->planta);
    if (copia->antPlanta != NULL) mem_free(copia->antPlanta);
    copia->planta = copia->antPlanta = NULL;
}

/* ---------------------------------------------------------------- helpers of the code dialogs */

BOOL dgnormv_es_comun(int16_t id)
{
    // These ids are the cases of dgnormv_func_item, whose default is an internal error, so both
    // lists must change together. Labels and range texts such as 18 and 19 are left out.
    switch (id) {
    case 1: case 2: case 5: case 7: case 9: case 10: case 12: case 14: case 15: case 20: case 23: case 24: case 25:
        return CIERTO;
    default: return FALSO;
    }
}

void dgnormv_marca_radios(qdlog dlg, int16_t primero, const double *valores, int16_t n, double *valor,
                          int16_t defecto)
{
    // Values are compared exactly, which suits numbers that came from the same list. An off-list
    // 0.9 with default 0 in the Brazilian factors becomes 1.1 and marks item 30; a negative
    // default clears the group and leaves the value alone.
    for (int16_t k = 0; k < n; k++)
        if (valores[k] == *valor) {
            dlg_MarcaRadio(dlg, item(dlg, (int16_t)(primero + k)));
            return;
        }
    if (defecto < 0) {
        qitem r = item(dlg, primero);
        if (r != NULL) dlg_DesmarcaGrupoRadio(dlg, dlg_GrupoRadio(r));
        return;
    }
    *valor = valores[defecto];
    dlg_MarcaRadio(dlg, item(dlg, (int16_t)(primero + defecto)));
}

void dgnormv_marca_radios_indice(qdlog dlg, int16_t primero, int16_t n, int32_t *valor, int16_t defecto)
{
    double valores[16], v = (double)*valor;
    // Turns the index into a double so the exact search can be reused: with n at 5, 3 marks the
    // fourth radio, and 7 is off the list and becomes the default. At most 16 radios fit.
    for (int16_t k = 0; k < n && k < 16; k++) valores[k] = k;
    dgnormv_marca_radios(dlg, primero, valores, n < 16 ? n : 16, &v, defecto);
    *valor = (int32_t)v;
}

/* ---------------------------------------------------------------- the run of the module-variable dialogs */

static const dgnormv_modulo_t *s_modulo = NULL;   // the one running

static int16_t comprueba_fin_modulo(qdlog dlg, int16_t resultado)
{
    // The dialog loop passes only the dialog and the result, so the module comes from s_modulo.
    // The work still holds its old data here, which serve as the previous-state arguments.
    const dgnormv_modulo_t *m = s_modulo;
    if (m == NULL || *m->m_obra == NULL) return 1;
    const obra_t *obra = *m->m_obra;
    return dgnormv_comprueba_fin(dlg, resultado, m->m_viento, &obra->viento, *m->m_planta, obra->planta,
                                 obra->numPlantas);
}

int16_t dgnormv_ejecuta_modulo(obra_t *obra, const dgnormv_modulo_t *m)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(m);
    if (obra == NULL || m == NULL) return 0;
    // Floors that are not NULL would mean that a dialog on the same variables is still running,
    // whose copies this run would overwrite.
    ASERTO_TEXTO(*m->m_planta == NULL && *m->m_antPlanta == NULL, "m_planta == NULL && m_antPlanta == NULL");
    // The group texts must be loaded before prepara sets the title and stay until msg_fin_textos,
    // since the close check uses them too.
    msg_inic_textos(VIENTO_RECURSOS, m->numTextos, m->textos);
    dgnormv_copia_t copia;
    dgnormv_copia(obra, &copia);
    *m->m_obra = obra;
    *m->m_viento = copia.viento;
    *m->m_planta = copia.planta;
    *m->m_antPlanta = copia.antPlanta;
    int16_t r = 0;
    qdlog dlg = res_LeeDialogo(VIENTO_RECURSOS, m->dialogo, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg != NULL) {
        // The previous module is kept and put back, so a dialog of another module opened from
        // within this one gets its own close check and the outer one is restored.
        const dgnormv_modulo_t *anterior = s_modulo;
        s_modulo = m;
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
            if (it->func == NULL) dlg_SetFuncItem(it, m->func_item);
        if (m->prepara != NULL) m->prepara(dlg);
        dgnormv_inic_items(dlg, obra->numPlantas, *m->m_planta, m->m_viento);
        if (m->func_dlog != NULL) dlg_SetFuncDlog(dlg, m->func_dlog);
        r = dlg_EjecutaDlogFunc(dlg, comprueba_fin_modulo);
        dlg_LiberaDlog(dlg);
        s_modulo = anterior;
    }
    // The edits were made in the module's viento, so it must go back into copia before
    // dgnormv_termina; the floors need no such step because both pointers name the same block.
    // This runs even when the dialog could not be read, to free the copies.
    copia.viento = *m->m_viento;
    dgnormv_termina(obra, &copia, r > 0);
    *m->m_obra = NULL;
    *m->m_planta = *m->m_antPlanta = NULL;
    msg_fin_textos();
    return r > 0 ? 1 : 0;
}

/* ---------------------------------------------------------------- the dialog of the code in force */

int16_t dgnormv_dialogo(obra_t *obra, BOOL cancelaResetea)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return 0;
    int16_t r = 0;
    switch (obra->viento.viento) {
    case VNT_NTE: case VNT_RSA: case VNT_ITALIA: r = dgnri_dialogo(obra); break;
    case VNT_CIRSOC: r = dgcirsoc_dialogo(obra); break;
    case VNT_BRASIL: case VNT_PARAGUAY: r = dgbrapar_dialogo(obra); break;
    case VNT_URUGUAY: r = dgurugua_dialogo(obra); break;
    case VNT_MEXICO: r = dgvtomex_dialogo(obra); break;
    case VNT_GENERAL: r = dgvi_gen_dialogo(obra); break;
    default: ERROR_INTERNO(); return 0;
    }
    // A cancel can leave the work with no wind code if the caller asks for it. In the dialogs run
    // by dgnormv_ejecuta_modulo, one that could not be read also gives 0 and ends the same way.
    if (r == 0 && cancelaResetea) obra->viento.viento = VNT_NINGUNO;
    return r;
}
