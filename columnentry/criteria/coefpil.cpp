// coefpil.cpp - the stiffness and fixity coefficients of the columns of a job (coefpil.h).
#include "coefpil.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "dialogos.h"
#include "dlginfo.h"
#include "veassert.h"

#define MODULO_FUENTE "coefpil.cpp (ENTPIL2)"

// The box being edited: its range and the text it opened with.
static double s_min, s_max;
static char s_inicial[32];

static int16_t valida(qdlog d, qitem it, qevt)
{
    const char *t = dlg_GetTextoItem(it);
    char *fin = NULL;
    const double v = t != NULL ? strtod(t, &fin) : 0.;
    if (t != NULL && fin != t && v >= s_min && v <= s_max) {
        char s[32];
        snprintf(s, sizeof s, "%.2lf", v);
        dlg_SetTextoItem(d, it, s);
    } else {
        dlg_SetTextoItem(d, it, s_inicial);
    }
    return 1;
}

static int16_t edita(const char *titulo, const char *texto, double *coef, int ancho, double min, double max)
{
    ASERTO_PUNTERO(coef);
    if (coef == NULL) return 0;
    s_min = min;
    s_max = max;
    snprintf(s_inicial, sizeof s_inicial, "%-*.2lf", ancho, *coef);
    char buffer[32];
    snprintf(buffer, sizeof buffer, "%s", s_inicial);
    if (!di_DlogEditTexto(titulo, texto, buffer, valida)) return 0;   // cancelled: the field as it was
    char *fin = NULL;
    const double v = strtod(buffer, &fin);
    if (fin != buffer && v >= min && v <= max) *coef = v;
    return 1;
}

int16_t edita_coef_empotramiento(double *coef) { return edita("#665#", "#1094#", coef, 4, 0., 1.); }
int16_t edita_coef_rigidez_axil(double *coef) { return edita("#664#", "#1095#", coef, 6, 1., 100.); }
int16_t edita_coef_rigidez_torsion(double *coef) { return edita("#1093#", "#1096#", coef, 4, 0.1, 1.); }
