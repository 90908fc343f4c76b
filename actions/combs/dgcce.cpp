// dgcce.cpp - the special load cases dialog (dialog 3000 of the ENTORNO
// resources), the question about a case in use and the pop-up of the cases
// (declared in ccepreg.h).
//
// Rows 1 to 8 are the cases: a type pop-up (items 1..8) and its label
// (9..16), the rows beyond the count hidden; 19 adds a row of type -1, 20
// removes the last, 22 explains the cases.  The record changes only when
// the dialog is accepted and every removed case may go: the caller's
// sePuedeBorrarCCE is asked for each removed case from the first upwards,
// with its old type, and borrarCCE then called from the last down.
#define MODULO_FUENTE "dgcce (COMBS)"
#include "asigcce.h"
#include "ccepreg.h"

#include <cstdio>

#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"

#define DGCCE_DIALOGO 3000
enum { IT_POPUP1 = 1, IT_ETIQUETA1 = 9, IT_ANYADE = 19, IT_QUITA = 20, IT_INFO = 22 };

// Types in the order of the pop-up's entries.
static const int s_tipos[7] = {-1, -2, 1, 2, 3, 4, 0};

static int posicion(int tipo)
{
    for (int k = 0; k < 7; k++)
        if (s_tipos[k] == tipo) return k;
    ERROR_INTERNO();
    return 0;
}

static struct {
    int n;
    BOOL sinViento, sinSismo;
} s_cce;

int cce_pregunta(int i, int tipo, const char *pregunta)
{
    char caso[101];
    snprintf(caso, sizeof caso, "%d.%s", i + 1, asigcce_nombre_tipo(tipo));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
    return di_DlogSiNo(pregunta != NULL ? pregunta : "%s", caso) != 0 ? 1 : 0;
#pragma GCC diagnostic pop
}

void cce_llena_popup(qdlog qdlog, qitem qitem, const asigCCE_t *asigCCE, int16_t seleccion)
{
    asigcce_valida(asigCCE);
    if (asigCCE == NULL) return;
    const char *textos[MAX_CCE];
    const int n = asigCCE->numCCE > MAX_CCE ? MAX_CCE : asigCCE->numCCE;
    for (int i = 0; i < n; i++) textos[i] = asigcce_nombre_tipo(asigCCE->tipoCCE[i]);
    h_LlenaPopUp(qdlog, qitem, textos, (int16_t)n, seleccion, 20, 8);
}

static void muestra_filas(qdlog dlg)
{
    for (int16_t i = 0; i < MAX_CCE; i++) {
        const BOOL si = i < s_cce.n ? CIERTO : FALSO;
        dlg_MuestraItems(dlg, (int16_t)(IT_POPUP1 + i), (int16_t)(IT_POPUP1 + i), si);
        dlg_MuestraItems(dlg, (int16_t)(IT_ETIQUETA1 + i), (int16_t)(IT_ETIQUETA1 + i), si);
    }
    dlg_MuestraItems(dlg, IT_QUITA, IT_QUITA, s_cce.n > 0 ? CIERTO : FALSO);
    dlg_MuestraItems(dlg, IT_ANYADE, IT_ANYADE, s_cce.n < MAX_CCE ? CIERTO : FALSO);
}

static int tipo_fila(qdlog dlg, int i)
{
    const int16_t k = pop_GetSeleccion(dlg, (int16_t)(IT_POPUP1 + i));
    if (k < 0 || k >= 7) {
        ERROR_INTERNO();
        return -1;
    }
    return s_tipos[k];
}

static int16_t item(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 0;
    switch (dlg_GetIdItem(it)) {
    case IT_ANYADE:
        if (s_cce.n < MAX_CCE) {
            pop_SetSeleccion(dlg, (int16_t)(IT_POPUP1 + s_cce.n), 0);
            s_cce.n++;
            muestra_filas(dlg);
        }
        break;
    case IT_QUITA:
        if (s_cce.n > 0) {
            s_cce.n--;
            muestra_filas(dlg);
        }
        break;
    case IT_INFO: di_DlogInfoEntorno("#691#"); break;
    default: break;
    }
    return 0;
}

static int16_t comprueba_fin(qdlog dlg, int16_t resultado)
{
    if (resultado <= 0) return 1;
    if (s_cce.n == 0) {
        di_DlogErrorEntorno("#2321#", 0);
        return 0;
    }
    for (int i = 0; i < s_cce.n; i++) {
        const int t = tipo_fila(dlg, i);
        if (t == 3 && !s_cce.sinViento) {
            di_DlogErrorEntorno("#953#", 0);
            return 0;
        }
        if (t == 4 && !s_cce.sinSismo) {
            di_DlogErrorEntorno("#954#", 0);
            return 0;
        }
    }
    return 1;
}

BOOL cce_dialogo(BOOL sinViento, BOOL sinSismo, void *datos, cce_se_puede_borrar_t sePuedeBorrarCCE,
                 cce_borra_t borrarCCE, struct obra_t *obra)
{
    asigCCE_t *a = (asigCCE_t *)datos;
    asigcce_valida(a);
    ASERTO(sePuedeBorrarCCE != NULL && borrarCCE != NULL);
    if (a == NULL || sePuedeBorrarCCE == NULL || borrarCCE == NULL) return FALSO;
    qdlog dlg = res_LeeDialogo(ENTORNO_RECURSOS, DGCCE_DIALOGO, -2);
    ASERTO(dlg != NULL);
    if (dlg == NULL) return FALSO;
    s_cce.n = a->numCCE;
    s_cce.sinViento = sinViento;
    s_cce.sinSismo = sinSismo;
    const char *textos[7];
    for (int k = 0; k < 7; k++) textos[k] = asigcce_nombre_tipo(s_tipos[k]);
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, item);
    for (int16_t i = 0; i < MAX_CCE; i++)
        h_LlenaPopUp(dlg, dlg_GetItem(dlg, (int16_t)(IT_POPUP1 + i)), textos, 7,
                     (int16_t)(i < a->numCCE ? posicion(a->tipoCCE[i]) : 0), 30, 7);
    muestra_filas(dlg);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, comprueba_fin);
    BOOL cambiado = FALSO;
    if (r > 0) {
        int tipos[MAX_CCE];
        for (int i = 0; i < s_cce.n; i++) tipos[i] = tipo_fila(dlg, i);
        BOOL todos = CIERTO;
        for (int i = s_cce.n; i < a->numCCE && todos; i++)
            if (!sePuedeBorrarCCE((uint16_t)i, a->tipoCCE[i], FALSO, obra)) todos = FALSO;
        if (todos) {
            for (int i = a->numCCE - 1; i >= s_cce.n; i--) borrarCCE((uint16_t)i, obra);
            for (int i = a->numCCE; i < s_cce.n; i++) a->hipFront[i] = 0;   // set by the next rebuild
            a->numCCE = (signed char)s_cce.n;
            for (int i = 0; i < s_cce.n; i++) a->tipoCCE[i] = (signed char)tipos[i];
            cambiado = CIERTO;
        }
    }
    dlg_LiberaDlog(dlg);
    return cambiado;
}
