// dgnorma.cpp - the choice of a job's three design codes (dgnorma.h).
#include "dgnorma.h"

#include <cstring>

#include "bucledlg.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkmsg.h"

// Checks the three code lists and the caller's three codes first, then runs the dialog and copies
// the selections back through the pointers. The local arrays run in parallel: one k gives the
// code, its list, its number of lines and its pop-up, item 6 + k.
#define MODULO_FUENTE "dgnorma.cpp (ENTPIL2)"

#define IT_MARCO 5
#define IT_HORMIGON 6
#define IT_ACERO_CONF 7
#define IT_ACERO_LAM 8
#define ANCHO_POPUP 35
#define FILAS_POPUP 8

static dlg_func_t s_observador = NULL;

void dgnorma_pon_observador(dlg_func_t func) { s_observador = func; }

// Counts line breaks plus one, so "a\nb" has 2 lines and a break at the end adds a third, empty
// one. NULL and empty texts have none.
static int16_t lineas(const char *t)
{
    if (t == NULL || *t == '\0') return 0;
    int16_t n = 1;
    for (; *t != '\0'; t++)
        if (*t == '\n') n++;
    return n;
}

int16_t dgnorma_elige_normas(int32_t *normaHorm, int32_t *normaAceroConf, int32_t *normaAceroLam)
{
    ASERTO_PUNTERO(normaHorm);
    ASERTO_PUNTERO(normaAceroConf);
    ASERTO_PUNTERO(normaAceroLam);
    if (normaHorm == NULL || normaAceroConf == NULL || normaAceroLam == NULL) return 0;
    int32_t *norma[3] = {normaHorm, normaAceroConf, normaAceroLam};
    const char *clave[3] = {"#806#", "#807#", "#808#"};
    const int16_t num[3] = {DGNORMA_NUM_HORMIGON, DGNORMA_NUM_ACERO_CONF, DGNORMA_NUM_ACERO_LAM};
    char *texto[3] = {};
    BOOL bien = CIERTO;
    for (int k = 0; k < 3; k++) {
        texto[k] = msg_expande_entorno(clave[k]);
        // The loop goes on after a failure, so each bad list is reported before the dialog is
        // given up. A code is compared with its range only if its list has the right length.
        if (lineas(texto[k]) != num[k]) {
            di_DlogError("El texto %s del entorno no tiene %d lineas", 0, clave[k], (int)num[k]);
            bien = FALSO;
        } else if (*norma[k] < 1 || *norma[k] > num[k]) {
            di_DlogError("Norma %d fuera de la lista %s", 0, (int)*norma[k], clave[k]);
            bien = FALSO;
        }
    }
    qdlog d = bien ? res_LeeDialogo(EP_RECURSOS, DGNORMA_DIALOGO, RES_IDIOMA_DEFECTO) : NULL;
    int16_t r = 0;
    if (d != NULL) {
        dlg_SetDibujoUserItem(dlg_GetItem(d, IT_MARCO), dlg_DibujaMarcoGrupo, FALSO);
        for (int k = 0; k < 3; k++)
            h_LlenaPopUpTexto(d, dlg_GetItem(d, (int16_t)(IT_HORMIGON + k)), texto[k], num[k],
                              (int16_t)(*norma[k] - 1), ANCHO_POPUP, FILAS_POPUP);
        if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
        r = dlg_EjecutaDlog(d) == 1 ? 1 : 0;
        if (r == 1)
            for (int k = 0; k < 3; k++) {
                const int16_t s = pop_GetSeleccion(d, (int16_t)(IT_HORMIGON + k));
                // A selection outside the list leaves that code as it was.
                if (s >= 0 && s < num[k]) *norma[k] = s + 1;
            }
        dlg_LiberaDlog(d);
    }
    // Reached with or without a dialog. Freeing the texts after the dialog means no pop-up is left
    // that could still use them.
    for (int k = 0; k < 3; k++) msg_libera(texto[k]);
    return r;
}
