// opv.cpp - the variable parameters dialog (opv.h).
#define MODULO_FUENTE "opv (UNIDIR)"

#include "opv.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bucledlg.h"
#include "defectos.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "veassert.h"

// The yes/no and 0/1 pairs: first item and the line behind it.
static const struct {
    // The second item of a pair is item + 1, so the two ids must stay consecutive in the dialog:
    // {9, 49} covers items 9 and 10.
    int16_t item;
    int linea;
} s_pares[] = {{9, 49}, {11, 50}, {13, 51}, {15, 80}};

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

// A whole number typed in a field: its leading number, 0 when negative or
// absent.
static int32_t entero_de(const char *t)
{
    const long v = t != NULL ? strtol(t, NULL, 10) : 0;
    if (v < 0) return 0;
    // The ceiling also takes in numbers too long for strtol, which answers its largest value:
    // "123456" gives 9999, "12,5" gives 12.
    return v > 9999 ? 9999 : (int32_t)v;
}

static void pon_entero(qdlog dlg, int16_t id, int32_t v)
{
    char t[16];
    snprintf(t, sizeof t, "%2d", (int)v);
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

int16_t opv_item_entero(qdlog dlg, qitem it, qevt)
{
    if (dlg == NULL || it == NULL) return 1;
    char t[16];
    snprintf(t, sizeof t, "%2d", (int)entero_de(dlg_GetTextoItem(it)));
    dlg_SetTextoItem(dlg, it, t);
    return 1;
}

// Items 15 and 16: the clicked one marked, the other not.
static int16_t item_par(qdlog dlg, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    dlg_MarcaItem(item(dlg, 15), id == 15);
    dlg_MarcaItem(item(dlg, 16), id == 16);
    return 1;
}

qdlog opv_crea_dialogo(void)
{
    qdlog dlg = res_LeeDialogo(OPV_RECURSOS, OPV_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    // Rounded, not truncated: 0.29 * 100 is 28.999... in a double and must show as 29.
    pon_entero(dlg, 0, (int32_t)lround(def_real_linea(3) * 100.0));
    int32_t eleccion = def_entero_linea(4);
    // A stored value outside 0 to 2 falls back to 0, since 1 + eleccion must land on items 1 to 3.
    if (eleccion < 0 || eleccion > 2) eleccion = 0;
    dlg_MarcaRadio(dlg, item(dlg, (int16_t)(1 + eleccion)));
    pon_entero(dlg, 4, (int32_t)lround(def_real_linea(5) * 100.0));
    pon_entero(dlg, 5, def_entero_linea(40));
    dlg_SetTextoItem(dlg, item(dlg, 6), def_texto_linea(32));
    pon_entero(dlg, 7, (int32_t)lround(def_real_linea(34)));
    dlg_HabilitaItem(item(dlg, 8), FALSO);
    for (const auto &p : s_pares) {
        const BOOL cero = def_entero_linea(p.linea) == 0;
        dlg_MarcaItem(item(dlg, p.item), cero);
        dlg_MarcaItem(item(dlg, (int16_t)(p.item + 1)), !cero);
    }
    // Item 7 is left out because it accepts a real, whose decimals this rewriting would drop.
    for (int16_t id : {0, 4, 5}) dlg_SetFuncItem(item(dlg, id), opv_item_entero);
    dlg_SetFuncItem(item(dlg, 15), item_par);
    dlg_SetFuncItem(item(dlg, 16), item_par);
    return dlg;
}

// The text of item 6 when it fits its setting, NULL after the refusal.
static const char *texto_valido(qdlog dlg, BOOL avisar)
{
    // The same test serves opv_fin, which shows the refusal, and opv_acepta, which runs it
    // silently. Three characters pass, four do not.
    const char *t = dlg_GetTextoItem(item(dlg, 6));
    if (t == NULL) t = "";
    if (strlen(t) <= OPV_MAX_TEXTO) return t;
    if (avisar) di_DlogError("#1884#", 0, OPV_MAX_TEXTO);
    return NULL;
}

BOOL opv_acepta(qdlog dlg)
{
    if (dlg == NULL) return FALSO;
    // Checked before the first setting is written, so a refusal leaves all of them as they were.
    const char *texto = texto_valido(dlg, FALSO);
    if (texto == NULL) return FALSO;
    def_asigna_real_linea(3, entero_de(dlg_GetTextoItem(item(dlg, 0))) / 100.0);
    for (int32_t v = 0; v <= 2; v++)
        if (dlg_ItemMarcado(item(dlg, (int16_t)(1 + v)))) def_asigna_entero_linea(4, v);
    def_asigna_real_linea(5, entero_de(dlg_GetTextoItem(item(dlg, 4))) / 100.0);
    const int32_t n = entero_de(dlg_GetTextoItem(item(dlg, 5)));
    // An empty field, "0" or "-4" all end as 1.
    def_asigna_entero_linea(40, n < 1 ? 1 : n);
    def_asigna_texto_linea(32, texto);
    const char *real = dlg_GetTextoItem(item(dlg, 7));
    char *fin = NULL;
    const double r = real != NULL ? strtod(real, &fin) : 0.0;
    if (real != NULL && fin != real) def_asigna_real_linea(34, r);
    for (const auto &p : s_pares) def_asigna_entero_linea(p.linea, dlg_ItemMarcado(item(dlg, p.item)) ? 0 : 1);
    return CIERTO;
}

int16_t opv_fin(qdlog dlg, int16_t resultado)
{
    // Result 1 is the accepting one; with another result the text is not checked, so a wrong text
    // does not block cancelling.
    if (resultado == 1 && texto_valido(dlg, CIERTO) == NULL) return 0;
    return 1;
}

BOOL opv_parametros_variables(void)
{
    qdlog dlg = opv_crea_dialogo();
    if (dlg == NULL) return FALSO;
    const int16_t r = dlg_EjecutaDlogFunc(dlg, opv_fin);
    // The fields are read from the dialog itself, so it is freed after opv_acepta.
    const BOOL aceptado = r > 0 && opv_acepta(dlg);
    dlg_LiberaDlog(dlg);
    return aceptado;
}
