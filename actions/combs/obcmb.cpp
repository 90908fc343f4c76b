// obcmb.cpp - the numberings of the hypotheses of the calculation data
// (real, static, dynamic), the nature of a real hypothesis and its display
// name (declared in datcalc.h).
//
//   real r, A = static hypotheses of natures 1..3, D dynamic ones:
//     D = 0 or r < A     static r
//     A <= r < A + D     dynamic r - A
//     r >= A + D         static r - D
#define MODULO_FUENTE "obcmb (COMBS)"
#include <cstdio>

#include "datcalc.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"

static uint16_t antes_dinamicas(const datosCalc_t *d)
{
    return (uint16_t)(d->numTipos[0] + d->numTipos[1] + d->numTipos[2]);
}

void obcmb_hip_est_o_din(const datosCalc_t *d, uint16_t hipReal, BOOL *esDinamica, uint16_t *indice)
{
    ASERTO_PUNTERO(d);
    ASERTO_PUNTERO(esDinamica);
    ASERTO_PUNTERO(indice);
    if (d == NULL || esDinamica == NULL || indice == NULL) return;
    const uint16_t D = obcmb_numHipRealDinamicas(d), A = antes_dinamicas(d);
    ASERTO(hipReal < d->numHipotesisRealEstaticas + D);
    *esDinamica = FALSO;
    *indice = hipReal;
    if (D == 0 || hipReal < A) return;
    if (hipReal < A + D) {
        *esDinamica = CIERTO;
        *indice = (uint16_t)(hipReal - A);
        return;
    }
    *indice = (uint16_t)(hipReal - D);
    ASERTO(*indice < A + d->numTipos[4]);
}

uint16_t obcmb_hip_real(const datosCalc_t *d, BOOL esDinamica, uint16_t indice)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return 0;
    const uint16_t D = obcmb_numHipRealDinamicas(d), A = antes_dinamicas(d);
    if (esDinamica) {
        ASERTO(indice < D);
        return (uint16_t)(A + indice);
    }
    ASERTO(indice < d->numHipotesisRealEstaticas);
    return D == 0 || indice < A ? indice : (uint16_t)(indice + D);
}

// The count of nature k (1..5): numTipos, or D for nature 4 with dynamic
// hypotheses.
static uint16_t cuenta_naturaleza(const datosCalc_t *d, int k)
{
    const uint16_t D = obcmb_numHipRealDinamicas(d);
    if (k == 4 && D > 0) {
        ASERTO(d->numTipos[3] == 0);
        return D;
    }
    return d->numTipos[k - 1];
}

int obcmb_naturaleza_hipotesis(const datosCalc_t *d, uint16_t hip, uint16_t *indiceEnNaturaleza)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return 1;
    ASERTO(hip < obcmb_numHipRealTotal(d));
    uint32_t antes = 0;
    for (int k = 1; k <= 5; k++) {
        const uint16_t n = cuenta_naturaleza(d, k);
        if (hip < antes + n) {
            if (indiceEnNaturaleza != NULL) *indiceEnNaturaleza = (uint16_t)(hip - antes);
            return k;
        }
        antes += n;
    }
    ERROR_INTERNO();
    if (indiceEnNaturaleza != NULL) *indiceEnNaturaleza = 0;
    return 5;
}

char *obcmb_nombre_hipotesis(const datosCalc_t *d, uint16_t hip)
{
    ASERTO_PUNTERO(d);
    if (d == NULL) return cad_duplica("");
    uint16_t j = 0;
    const int k = obcmb_naturaleza_hipotesis(d, hip, &j);
    char clave[16];
    snprintf(clave, sizeof clave, "#%d#", 571 + k);
    char *texto = msg_expande_catalogo("/usr/VELK/Q8W/ENTPIL2", clave);
    if (texto == NULL) texto = cad_duplica("");
    const uint16_t n = cuenta_naturaleza(d, k);
    if (n == 1) return texto;
    ASERTO(n >= 2 && j < n);
    char nombre[256];
    snprintf(nombre, sizeof nombre, "%s %u", texto, (unsigned)(j + 1));
    cad_libera(texto);
    return cad_duplica(nombre);
}
