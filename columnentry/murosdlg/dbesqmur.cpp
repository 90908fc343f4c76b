// dbesqmur.cpp - sketches of a wall and its ground levels (dbesqmur.h).
#include "dbesqmur.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "array.h"
#include "veassert.h"
#include "vobjdib.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "dbesqmur.cpp (EMPUJES)"

// In metres. Two levels no further apart than this share one mark, and a marked level is
// recognised within the same distance.
#define TOLERANCIA 0.0001

BYTE dbesqmur_tinta(BYTE fondo) { return fondo == 7 ? 0 : 7; }

BYTE dbesqmur_capa(vplan_salida_t *s, BYTE fondo) { return vplan_define_capa(s, 255, "MURO", 1, dbesqmur_tinta(fondo), 0, 0); }

static double vuelo(const dbesqmur_muro_t *m) { return m->cantoZapata != 0.0 ? 0.5 : 0.0; }

// The reach grows with the wall but has a floor: a 3 m wall gives max(0.6, 0.8) = 0.8 and a 6 m
// wall gives 1.2.
double dbesqmur_alcance(const dbesqmur_muro_t *m)
{
    return std::max(0.2 * std::fabs(m->cotaArriba - m->cotaAbajo), 0.8);
}

double dbesqmur_cara(const dbesqmur_muro_t *m, BOOL izquierda)
{
    return izquierda ? vuelo(m) : vuelo(m) + DBESQMUR_ESPESOR;
}

// On the right the footing's toe and heel and the stem are passed first. For a 3 m wall with a
// footing the ends are -0.8 on the left and 1.0 + 0.5 + 0.8 = 2.3 on the right.
double dbesqmur_extremo(const dbesqmur_muro_t *m, BOOL izquierda)
{
    return izquierda ? -dbesqmur_alcance(m) : 2.0 * vuelo(m) + DBESQMUR_ESPESOR + dbesqmur_alcance(m);
}

void dbesqmur_dibuja_muro(vplan_salida_t *s, BYTE capa, const dbesqmur_muro_t *m)
{
    ASERTO_PUNTERO(s);
    ASERTO_PUNTERO(m);
    if (s == NULL || m == NULL) return;
    ASERTO_TEXTO(!(m->cantoZapata != 0.0 && m->conVinculacionExterior), "zapata y vinculacion exterior");
    const double t = vuelo(m), h = vuelo(m), d = m->cantoZapata, e = DBESQMUR_ESPESOR;
    const double ab = m->cotaAbajo, ar = m->cotaArriba;
    vplan_pon_capa(s, capa);
    vplan_pon_pluma(s, 2);
    vplan_comienza_polilinea(s);
    // The last point repeats the first to close the outline. Without a footing t, h and d are all
    // 0, so several points coincide and only the stem's rectangle remains.
    const double p[9][2] = {{0, ab - d},     {0, ab},         {t, ab},         {t, ar},     {t + e, ar},
                            {t + e, ab},     {t + e + h, ab}, {t + e + h, ab - d}, {0, ab - d}};
    for (const auto &v : p) vplan_vertice(s, v[0], v[1]);
    vplan_termina_polilinea(s);
    if (m->conVinculacionExterior) {
        vplan_pon_color(s, dbesqmur_tinta(m->fondo));
        // The dashes run from 0 to the stem's thickness, which is under the stem only while there
        // is no footing to shift it; hence the assertion above.
        vplan_linea_con_trazos(s, 0.0, ab, e, ab, 0.1, 0.2);
    }
    vplan_repone_atributos(s, capa);
}

// A level line of the face with the ground under it.
static void linea_terreno(vplan_salida_t *s, double x1, double x2, double cota, double paso, double tam)
{
    vplan_linea_con_trazos(s, x1, cota, x2, cota, paso, tam);
}

static BOOL ya_tomada(const array_t *cotas, double cota)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(cotas); i++)
        if (std::fabs(arr_GetDouble(cotas, i) - cota) <= TOLERANCIA) return CIERTO;
    return FALSO;
}

static int compara_cotas(const void *a, const void *b)
{
    const double x = *(const double *)a, y = *(const double *)b;
    return x < y ? -1 : x > y ? 1 : 0;
}

void dbesqmur_dibuja_situacion(vplan_salida_t *s, BYTE capa, const dbesqmur_muro_t *m, const situacion_t *sit,
                               BOOL izquierda, double cotaMarcada)
{
    ASERTO_PUNTERO(sit);
    dbesqmur_dibuja_muro(s, capa, m);
    if (s == NULL || m == NULL || sit == NULL) return;
    const double cara = dbesqmur_cara(m, izquierda), extremo = dbesqmur_extremo(m, izquierda);
    // On the left face the far end has the smaller x, so the two are put in order. The water
    // symbol below relies on x2 being the right end.
    const double x1 = std::min(cara, extremo), x2 = std::max(cara, extremo);
    vplan_pon_capa(s, capa);
    if (sit->conRoca) {
        vplan_pon_color(s, 8);
        linea_terreno(s, x1, x2, sit->cotaRoca, 0.05, 0.1);
    }
    if (sit->conRelleno) {
        vplan_pon_color(s, 6);
        linea_terreno(s, x1, x2, sit->cotaRelleno, 0.1, 0.2);
    }
    if (sit->conFreatico) {
        vplan_pon_color(s, 1);
        // Under the water line go three strokes, each shorter than the one before and 0.05 lower,
        // centred 0.1 inside the right end.
        const double z = sit->cotaFreatico, xc = x2 - 0.1;
        vplan_linea(s, x1, z, x2, z);
        const double largo[3] = {0.2, 0.1, 0.2 / 6.0};
        for (int k = 0; k < 3; k++) vplan_linea(s, xc - largo[k] / 2, z - 0.05 * k, xc + largo[k] / 2, z - 0.05 * k);
    }
    // the marks of the distinct levels, upwards, at the far end of the lines
    array_t *cotas = arr_Crear(0, elem_DOUBLE, 0);
    // The fill goes in first, so it wins a tie: with fill at 2.0 and rock at 2.00005 only 2.0 gets
    // a mark.
    if (sit->conRelleno) arr_AnyadirDouble(cotas, sit->cotaRelleno);
    if (sit->conRoca && !ya_tomada(cotas, sit->cotaRoca)) arr_AnyadirDouble(cotas, sit->cotaRoca);
    if (sit->conFreatico && !ya_tomada(cotas, sit->cotaFreatico)) arr_AnyadirDouble(cotas, sit->cotaFreatico);
    const uint32_t n = arr_GetNumElementos(cotas);
    if (n > 0) {
        // Three places are enough, since at most one level each of fill, rock and water is added.
        double v[3];
        for (uint32_t i = 0; i < n; i++) v[i] = arr_GetDouble(cotas, i);
        std::qsort(v, n, sizeof v[0], compara_cotas);
        // Stays at this value, which is no index, when no level matches the marked one.
        uint32_t marcada = UINT32_MAX;
        for (uint32_t i = 0; i < n; i++) {
            // The sorted values go back into the array because vplan_cotas_nivel takes the array,
            // and marcada must index it in sorted order.
            arr_SetDouble(cotas, i, v[i]);
            if (cotaMarcada != DBESQMUR_NO_COTA && std::fabs(v[i] - cotaMarcada) <= TOLERANCIA) marcada = i;
        }
        vplan_repone_atributos(s, capa);
        vplan_cotas_nivel(s, cotas, marcada, 4, extremo, 0.0, 0.3, 0.3, 0.1, 0.1, 0.15, izquierda ? 0 : 1);
    }
    arr_Destruir(cotas);
    vplan_repone_atributos(s, capa);
}
