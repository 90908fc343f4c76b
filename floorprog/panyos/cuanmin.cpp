// cuanmin.cpp - the minimum-quantity and usual-floor coefficient dialogs
// (see cuanmin.h).
#define MODULO_FUENTE "cuanmin (UNIDIR)"

#include "cuanmin.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "bucledlg.h"
#include "defmath.h"
#include "dialogos.h"
#include "dibudlog.h"
#include "recurgen.h"
#include "textuni.h"
#include "veassert.h"
#include "velkmsg.h"

// Runs three small coefficient dialogs that share one course: the dialog is read from the
// resources and filled, its item handler rewrites what is typed into the permitted range and
// format, and on accept the values are read back from the texts, compared with the saved ones and
// stored. The item texts are the only store while a dialog is open, so the precision shown is the
// precision kept. Cancelling, or a dialog that cannot be read, leaves the caller's values and
// change flag as they were.
#define CUANMIN_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

// The number a text begins with, read from at most its first 15 characters.
static double numero(qdlog dlg, int16_t id)
{
    // An empty, missing or non-numeric text gives 0, as strtod does when it finds no number.
    char b[16];
    const char *t = dlg_GetTextoItem(item(dlg, id));
    snprintf(b, sizeof b, "%s", t != NULL ? t : "");
    return strtod(b, NULL);
}

// Limits a coefficient to the range 0 to 1: -0.2 gives 0 and 1.7 gives 1.
static double acota(double v) { return v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v; }

// The value written with decimales decimals, cut to ancho characters.
static void pon(qdlog dlg, int16_t id, double v, int decimales, int ancho)
{
    char t[64], c[16];
    snprintf(t, sizeof t, "%.*f", decimales, v);
    size_t n = strlen(t);
    // Characters beyond the width are dropped without rounding: 12.5 with 2 decimals and width 4
    // is first "12.50", then "12.5". The next line also keeps room in c for the final zero,
    // whatever the width asked for.
    if (n > (size_t)ancho) n = (size_t)ancho;
    if (n >= sizeof c) n = sizeof c - 1;
    memcpy(c, t, n);
    c[n] = '\0';
    dlg_SetTextoItem(dlg, item(dlg, id), c);
}

static void compara(double nuevo, double guardado, int16_t *cambios)
{
    // The flag is raised but never lowered, so calls for several values accumulate and the caller
    // sets its starting value. The comparison is exact: a saved 0.0018 shown with three decimals
    // reads back as 0.002 and counts as a change.
    if (cambios != NULL && nuevo != guardado) *cambios = 1;
}

static qdlog lee_dialogo(int16_t numero_dialogo, dlg_func_item_t f)
{
    qdlog dlg = res_LeeDialogo(CUANMIN_RECURSOS, numero_dialogo, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    // The handler is attached to the buttons too, which is why the handlers check the item number
    // before they touch a text.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, f);
    return dlg;
}

static int16_t ejecuta(qdlog dlg)
{
    // A missing dialog counts as cancelled, so a result of 1 also tells the callers that dlg
    // exists.
    if (dlg == NULL) return 0;
    const int16_t r = dlg_EjecutaDlog(dlg);
    return r == 1 ? 1 : 0;   // the accept button ends with 1, cancel with 0
}

/* ---------------------------------------------------------------- dialog 225 */

static int decimales_225(int16_t id) { return id == 3 || id == 5 ? 3 : 2; }

qdlog cuanmin_crea_dialogo(const double cuantias[5])
{
    qdlog dlg = lee_dialogo(CUANMIN_DIALOGO, cuanmin_item);
    if (dlg == NULL || cuantias == NULL) return dlg;
    // Item id holds cuantias[id - 2]. The width is the decimals plus two, for the leading digit
    // and the point, which exactly fits values from 0 to 1: "1.000" for items 3 and 5, "1.00" for
    // the others.
    for (int16_t id = 2; id <= 6; id++) pon(dlg, id, cuantias[id - 2], decimales_225(id), decimales_225(id) + 2);
    return dlg;
}

int16_t cuanmin_item(qdlog dlg, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    // The text is rewritten whatever the event: in item 3, "1.7" becomes "1.000" and "0.12345"
    // becomes "0.123".
    if (id >= 2 && id <= 6) pon(dlg, id, acota(numero(dlg, id)), decimales_225(id), decimales_225(id) + 2);
    return 1;
}

void cuanmin_toma(qdlog dlg, double cuantias[5], const double guardadas[5], int16_t *cambios)
{
    if (dlg == NULL || cuantias == NULL || guardadas == NULL) return;
    for (int16_t id = 2; id <= 6; id++) {
        // Limited again here, so the result does not depend on the handler having run on the last
        // text typed. The comparison comes before the store.
        const double v = acota(numero(dlg, id));
        compara(v, guardadas[id - 2], cambios);
        cuantias[id - 2] = v;
    }
}

int16_t cuanmin_dialogo(double cuantias[5], const double guardadas[5], int16_t *cambios)
{
    qdlog dlg = cuanmin_crea_dialogo(cuantias);
    const int16_t r = ejecuta(dlg);
    // The values are taken before the dialog is freed, since they exist only in its items.
    if (r == 1) cuanmin_toma(dlg, cuantias, guardadas, cambios);
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    return r;
}

/* ---------------------------------------------------------------- dialog 2015 */

static int16_t alveoplaca_item(qdlog dlg, qitem it, qevt)
{
    // The value is at most 1, so its text has four characters and the width of 13 does not cut it.
    if (dlg_GetIdItem(it) == 2) pon(dlg, 2, acota(numero(dlg, 2)), 2, 13);
    return 1;
}

qdlog cuanmin_crea_dialogo_alveoplaca(double valor)
{
    qdlog dlg = lee_dialogo(CUANMIN_DIALOGO_ALVEOPLACA, alveoplaca_item);
    // Unlike dialog 225, the initial value is limited before it is shown.
    if (dlg != NULL) pon(dlg, 2, acota(valor), 2, 13);
    return dlg;
}

void cuanmin_toma_alveoplaca(qdlog dlg, double *valor, const double *guardado, int16_t *cambios)
{
    if (dlg == NULL || valor == NULL || guardado == NULL) return;
    const double v = acota(numero(dlg, 2));
    compara(v, *guardado, cambios);
    *valor = v;
}

int16_t cuanmin_dialogo_alveoplaca(double *valor, const double *guardado, int16_t *cambios)
{
    // Checked before the dialog is created, because the value itself is needed to fill it.
    if (valor == NULL) return 0;
    qdlog dlg = cuanmin_crea_dialogo_alveoplaca(*valor);
    const int16_t r = ejecuta(dlg);
    if (r == 1) cuanmin_toma_alveoplaca(dlg, valor, guardado, cambios);
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    return r;
}

/* ---------------------------------------------------------------- dialog 230 */

// The copies of items 6, 7 and 5 in items 10, 11 and 12.
static void copias(qdlog dlg)
{
    // Pairs of source and destination. The copies are plain text and are refreshed after each
    // rewrite; they are not read back.
    const std::pair<int16_t, int16_t> c[] = {{6, 10}, {7, 11}, {5, 12}};
    for (auto [de, a] : c) dlg_SetTextoItem(dlg, item(dlg, a), dlg_GetTextoItem(item(dlg, de)));
}

// The spans the coefficients speak of, under the items.
void forusual_dibuja_cadenas(qdlog dlg) { dd_DibujaCadenasDlog(dlg, CUANMIN_RECURSOS, FORUSUAL_FIGURA); }

qdlog forusual_crea_dialogo(const coefs_armados_forjados_t *c, BOOL primero)
{
    ASERTO_PUNTERO(c);
    qdlog dlg = lee_dialogo(FORUSUAL_DIALOGO, forusual_regla_item);
    if (dlg == NULL || c == NULL) return dlg;
    // One item stands for entries 1 and 2 of each of these arrays, so they are expected to be
    // equal on entry; forusual_toma writes both from that item.
    ASERTO(SON_IGUALES(c->coef_LongitudInterior_de_TramoExterior[2], c->coef_LongitudInterior_de_TramoExterior[1]));
    ASERTO(SON_IGUALES(c->coef_Longitud_de_TramoInterior[2], c->coef_Longitud_de_TramoInterior[1]));
    // Only entry 1 of this array can be edited; entries 0 and 2 are expected to hold 1 and 0 and
    // are not written back.
    ASERTO(SON_IGUALES(c->coef_LongitudTramoVuelo[0], 1.0) && SON_IGUALES(c->coef_LongitudTramoVuelo[2], 0.0));
    dlg_SetFuncDib(dlg, forusual_dibuja_cadenas);
    const char *titulo = msg_texto(TU_CATALOGO_UNIDIR, primero ? 366 : 1738);
    // Without a message text the title stays as read from the resources.
    if (titulo != NULL) dlg_SetTitulo(dlg, titulo);
    // The order is that of the items: v[id - 2] belongs to item id, here and in forusual_toma.
    const double v[8] = {c->coef_Canto_de_TramoExterior,
                         c->coef_LongitudExtremo_de_TramoExterior,
                         c->coef_LongitudInterior_de_TramoExterior[0],
                         c->coef_LongitudInterior_de_TramoExterior[1],
                         c->coef_Longitud_de_TramoInterior[0],
                         c->coef_Longitud_de_TramoInterior[1],
                         c->coef_LongitudTramoVuelo[1],
                         c->longitud_TramoInterior_SeparacionExtremos};
    for (int16_t id = 2; id <= 9; id++) pon(dlg, id, v[id - 2], 2, 4);
    copias(dlg);
    return dlg;
}

int16_t forusual_regla_item(qdlog dlg, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    if (id >= 2 && id <= 9) {
        const double v = numero(dlg, id);
        // Item 2 is not limited to 0 to 1, but the four-character width still applies: "28" is
        // rewritten as "28.0". The copies are made afterwards so that they show the rewritten
        // text.
        pon(dlg, id, id == 2 ? v : acota(v), 2, 4);
        copias(dlg);
    }
    return 1;
}

void forusual_toma(qdlog dlg, coefs_armados_forjados_t *c, const coefs_armados_forjados_t *g, int16_t *cambios)
{
    if (dlg == NULL || c == NULL || g == NULL) return;
    double v[8];
    for (int16_t id = 2; id <= 9; id++) v[id - 2] = id == 2 ? numero(dlg, id) : acota(numero(dlg, id));
    c->coef_Canto_de_TramoExterior = v[0];
    c->coef_LongitudExtremo_de_TramoExterior = v[1];
    c->coef_LongitudInterior_de_TramoExterior[0] = v[2];
    c->coef_LongitudInterior_de_TramoExterior[2] = v[3];
    c->coef_LongitudInterior_de_TramoExterior[1] = v[3];
    c->coef_Longitud_de_TramoInterior[0] = v[4];
    c->coef_Longitud_de_TramoInterior[2] = v[5];
    c->coef_Longitud_de_TramoInterior[1] = v[5];
    c->coef_LongitudTramoVuelo[1] = v[6];
    c->longitud_TramoInterior_SeparacionExtremos = v[7];
    // The saved values are read after c has been written, so g must be a separate structure; if
    // both were the same, no change would be found.
    const double viejos[10] = {g->coef_Canto_de_TramoExterior,
                               g->coef_LongitudExtremo_de_TramoExterior,
                               g->coef_LongitudInterior_de_TramoExterior[0],
                               g->coef_LongitudInterior_de_TramoExterior[1],
                               g->coef_LongitudInterior_de_TramoExterior[2],
                               g->coef_Longitud_de_TramoInterior[0],
                               g->coef_Longitud_de_TramoInterior[1],
                               g->coef_Longitud_de_TramoInterior[2],
                               g->coef_LongitudTramoVuelo[1],
                               g->longitud_TramoInterior_SeparacionExtremos};
    // The values that fill two entries appear twice, so that a saved entry 2 differing from the
    // new value raises the flag even when entry 1 matches.
    const double nuevos[10] = {v[0], v[1], v[2], v[3], v[3], v[4], v[5], v[5], v[6], v[7]};
    for (int k = 0; k < 10; k++) compara(nuevos[k], viejos[k], cambios);
}

int16_t forusual_dialogo(coefs_armados_forjados_t *coefs, const coefs_armados_forjados_t *guardados,
                         int16_t *cambios, BOOL primero)
{
    qdlog dlg = forusual_crea_dialogo(coefs, primero);
    const int16_t r = ejecuta(dlg);
    // As in the other dialogs, coefs and the flag are touched only after accept.
    if (r == 1) forusual_toma(dlg, coefs, guardados, cambios);
    if (dlg != NULL) dlg_LiberaDlog(dlg);
    return r;
}
