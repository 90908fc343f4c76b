// pmom.cpp - the moment units of the joist labels and the joist editing (pmom.h).
//
// A joist moment is stored in the internal units as a 16-bit integer and
// shown in the user's moment units (quantity kind 3); in the second unit
// system the figure shown is a tenth of the converted value, and a typed
// figure is taken back the same way.  Every step that gives an integer takes
// the nearest one, halves away from zero.
#include "pmom.h"

#include <cmath>
#include <cstdio>

#include "convers.h"
#include "listas.h"
#include "momento.h"
#include "panyo.h"
#include "velkmsg.h"
#include "velkconf.h"

#define PMOM_TIPO_MOMENTO 3

// Label formats of the floor catalog: one joist, a multiple joist, out of range.
#define PMOM_MSG_MOMENTO 1994
#define PMOM_MSG_CORTANTE 1997

namespace {

// The nearest integer, halves away from zero, kept in a double.
double entero(double v) { return std::round(v); }

// Held within the stored 16-bit range (a value that is no number is out of it).
int acota(double v)
{
    if (!(std::fabs(v) < PMOM_FUERA_DE_RANGO)) return std::signbit(v) ? -PMOM_FUERA_DE_RANGO : PMOM_FUERA_DE_RANGO;
    return (int)v;
}

}  // namespace

int pmom_convierte_momento(double valor, BOOL aUsuario)
{
    const BOOL decimos = Internacional.sistema_unidades == 2;
    if (aUsuario) {
        const double v = entero(conv_convierte(1, PMOM_TIPO_MOMENTO, valor));
        return acota(decimos ? entero(v / 10.0) : v);
    }
    return acota(entero(conv_convierte(0, PMOM_TIPO_MOMENTO, decimos ? valor * 10.0 : valor)));
}

namespace {

void texto_de(int base, int valor, int extra, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return;
    texto[0] = '\0';
    if (valor == 0) return;
    if (valor == PMOM_FUERA_DE_RANGO) {
        snprintf(texto, tam, "%s", msg_texto_actual((uint16_t)(base + 2)));
        return;
    }
    const int v = pmom_convierte_momento(valor, CIERTO);
    if (extra > 0) snprintf(texto, tam, msg_texto_actual((uint16_t)(base + 1)), extra + 1, v / (extra + 1));
    else snprintf(texto, tam, msg_texto_actual((uint16_t)base), v);
}

}  // namespace

void pmom_texto_momento(int valor, int extra, char *texto, size_t tam)
{
    texto_de(PMOM_MSG_MOMENTO, valor, extra, texto, tam);
}

void pmom_texto_cortante(int valor, int extra, char *texto, size_t tam)
{
    texto_de(PMOM_MSG_CORTANTE, valor, extra, texto, tam);
}

void pmom_valida_grupos(panyo_t *pa)
{
    if (pa == NULL || !pa_unidir(pa)) return;
    lista_t *viguetas = pa_viguetas(pa);
    const int32_t n = viguetas != NULL ? l_longitud(viguetas) : 0;
    for (uint16_t i = 0; i < pa_num_momentos(pa); i++) {
        const momento_m_t *m = pa_momento(i, pa);
        if (m != NULL && mom_vigueta(m) > n) {
            pa_libera_momentos(pa);
            return;
        }
    }
}
