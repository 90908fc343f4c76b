// csmnue.cpp - the checks of the creation of annotations (csmnue.h).
#define MODULO_FUENTE "csmnue (COSMETIC)"

#include "csmnue.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "dlginfo.h"
#include "plumytam.h"
#include "veassert.h"
#include "vfont.h"

int16_t csm_decimales_cadena(const char *texto)
{
    if (texto == NULL) return 0;
    const char *p = texto;
    while (isdigit((unsigned char)*p)) p++;
    if (*p != '.') return 0;
    int16_t n = 0;
    for (p++; isdigit((unsigned char)*p); p++) n++;
    return n;
}

int16_t csm_valida_valor_cota(const char *strValorCota, int16_t unidad, int16_t decimales)
{
    ASERTO_PUNTERO(strValorCota);
    if (strValorCota == NULL) return 0;
    char *fin = NULL;
    const double v = strtod(strValorCota, &fin);
    while (fin != NULL && *fin == ' ') fin++;
    if (fin == strValorCota || fin == NULL || *fin != '\0' || !(v > 0.0)) return 0;
    const int16_t maximo = unidad == 0 ? 3 : unidad == 1 ? 1 : 0;
    const int16_t tiene = csm_decimales_cadena(strValorCota);
    if (tiene > maximo) {
        di_DlogInfoEntorno("#1670#", maximo);
        return 0;
    }
    if (tiene <= decimales) return 1;
    return di_DlogSiNoEntorno("#1671#", decimales) ? 2 : 0;
}

BOOL csm_texto_tapa_punto(const cosmetica_t *cosmetica, csm_punto_t p1, csm_punto_t p2, const char *texto)
{
    ASERTO_TEXTO(cosmetica != NULL, "cosmetica");
    if (cosmetica == NULL) return FALSO;
    double h = 0.0, L = 0.0;
    plumytam_altura_texto(1, (int16_t)cosmetica->defecto.texto_tamanyo, &h);
    vfont_longitud_texto(texto != NULL ? texto : "", h, 0.8 * h, 0, &L);
    const bool altura = p2.y < p1.y && p1.y < p2.y + h;
    if (std::fabs(p2.x - p1.x) < L / 2 || p1.x < p2.x) return p1.x > p2.x && altura ? CIERTO : FALSO;
    return p1.x < p2.x + L + 0.05 && altura ? CIERTO : FALSO;
}
