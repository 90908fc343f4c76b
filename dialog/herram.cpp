// herram.cpp - item tools: numbers in items, pop-ups filled from texts.
#define MODULO_FUENTE "herram (DIALOGOS)"

#include "herram.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "menures.h"
#include "popupitm.h"
#include "veassert.h"
#include "velkspy.h"

/* ---------------------------------------------------------------- numbers */

void h_FormateaValor(char *texto, double valor, uint16_t decimales)
{
    if (fabs(valor) <= 1e-8) {
        strcpy(texto, "0");
        return;
    }
    int n = snprintf(texto, H_MAX_VALOR + 1, "%.*f", static_cast<int>(decimales), valor);
    if (n < 0 || n > H_MAX_VALOR) {
        // too long for the field in fixed form
        snprintf(texto, H_MAX_VALOR + 1, "%g", valor);
        return;
    }
    if (strchr(texto, '.') != NULL) {
        size_t k = strlen(texto);
        while (k > 0 && texto[k - 1] == '0') texto[--k] = '\0';
        if (k > 0 && texto[k - 1] == '.') texto[--k] = '\0';
    }
}

void h_SetValorItem(qdlog qdlog, qitem it, double valor, uint16_t decimales)
{
    char t[H_MAX_VALOR + 1];
    h_FormateaValor(t, valor, decimales);
    dlg_SetTextoItem(qdlog, it, t);
}

void h_SetValorItemRango(qdlog qdlog, qitem it, double min, double max, double valor, uint16_t decimales)
{
    if (valor >= min && valor <= max) h_SetValorItem(qdlog, it, valor, decimales);
    else dlg_SetTextoItem(qdlog, it, "");
}

int16_t h_LeeValorItem(qitem it, double min, double max, double *valor)
{
    ASERTO_PUNTERO(valor);
    const char *t = dlg_GetTextoItem(it);
    if (t == NULL || valor == NULL) return 0;
    double v;
    if (sscanf(t, "%lf", &v) != 1 || !(v >= min && v <= max)) return 0;
    *valor = v;
    return 1;
}

/* ---------------------------------------------------------------- pop-ups */

void h_LlenaPopUp(qdlog qdlog, qitem pop, const char *const textos[], int16_t n, int16_t seleccion, int16_t ancho,
                  int16_t filasVisibles)
{
    ASERTO_PUNTERO(pop);
    if (pop == NULL) return;
    qmenu viejo = static_cast<qmenu>(dlg_GetDatosItem(pop));
    ASERTO(viejo != NULL);
    int16_t id = viejo != NULL ? viejo->id : 0;
    if (viejo != NULL) {
        dlg_SetDatosItem(pop, NULL);
        mnu_LiberaMenu(viejo);
    }
    if (n < 0) n = 0;
    for (int16_t k = 0; k < n; k++) {
        size_t largo = textos[k] != NULL ? strlen(textos[k]) : 0;
        if (largo > static_cast<size_t>(ancho)) ancho = static_cast<int16_t>(largo > 60 ? 60 : largo);
    }
    if (ancho > 60) ancho = 60;
    if (ancho < 1) ancho = 1;
    qmenu m = mnu_CreaMenu(n);
    for (int16_t k = 0; k < n; k++) {
        char b[60];
        snprintf(b, sizeof b, "%s", textos[k] != NULL ? textos[k] : "");
        size_t largo = strlen(b);
        if (largo > static_cast<size_t>(ancho)) b[ancho - 1] = '\0';
        if (largo == 59) b[57] = b[58] = '.';
        char e[60];
        snprintf(e, sizeof e, "%-*s", ancho - 1, b);
        mnu_SetOpcion(m, k, e, 1);
    }
    const BYTE colores[4] = {8, 1, 4, 0};
    memcpy(m->colores, colores, 4);
    m->id = id;
    dlg_SetDatosItem(pop, m);
    mnu_IniciaMenu(m, 8, filasVisibles < n ? filasVisibles : n, 0);
    pop_LlenaPopUp(qdlog, pop, m);
    if (n > 0) pop_SetSeleccion(qdlog, pop->id, seleccion < 0 ? 0 : seleccion);
}
