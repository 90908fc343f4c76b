// lpunehuecos.cpp - facing hole contours merged.
#define MODULO_FUENTE "lpunehuecos (QUELLIN)"
#include "lpunehuecos.h"

#include <cmath>

#include "velkcont.h"
#include "velkmath.h"

namespace {

bool cajas_cerca(const lp_contorno_t *A, const lp_contorno_t *B, double d)
{
    return A->xmin - 2 * d <= B->xmax && A->ymin - 2 * d <= B->ymax && B->xmin - 2 * d <= A->xmax &&
           B->ymin - 2 * d <= A->ymax;
}

bool cerca(const lp_punto_t &a, const lp_punto_t &b, double d)
{
    const double dx = std::fabs(a.x - b.x), dy = std::fabs(a.y - b.y);
    return dx <= 2 * d && dy <= 2 * d && std::hypot(dx, dy) <= 2 * d;
}

bool puente_libre(const lp_contorno_t *H1, int a, const lp_contorno_t *H2, int b)
{
    segmento_t s = {};
    s.x1 = H1->punto[a].x, s.y1 = H1->punto[a].y;
    s.x2 = H2->punto[b].x, s.y2 = H2->punto[b].y;
    return !lp_segmento_corta_contorno(H1, &s, a) && !lp_segmento_corta_contorno(H2, &s, b);
}

}   // namespace

short lp_huecos_enfrentados(const lp_contorno_t *H1, const lp_contorno_t *H2, double d, int *nudo1, int *nudo2)
{
    if (!cajas_cerca(H1, H2, d)) return 0;
    lc_contorno_t a, b;
    lp_a_lc(H1, &a);
    lp_a_lc(H2, &b);
    const int rel = lc_relaciona_contornos(&a, &b, CIERTO);
    lp_libera_lc(&a);
    lp_libera_lc(&b);
    if (rel != 0) return 0;
    for (int i = 0; i < H1->numPuntos; i++) {
        const int i1 = lp_siguiente(i, H1);
        if (!lp_entre_lados_P(H1, i) || !lp_entre_lados_P(H1, i1) || lp_punto_repetido(i, H1)) continue;
        for (int j = 0; j < H2->numPuntos; j++) {
            const int k = lp_anterior(j, H2);
            if (!lp_entre_lados_P(H2, j) || !lp_entre_lados_P(H2, k) || lp_punto_repetido(j, H2)) continue;
            if (!cerca(H1->punto[i], H2->punto[j], d) || !cerca(H1->punto[i1], H2->punto[k], d)) continue;
            if (!puente_libre(H1, i, H2, j) || !puente_libre(H1, i1, H2, k)) continue;
            *nudo1 = i;
            *nudo2 = j;
            return 1;
        }
    }
    return 0;
}

short une_huecos_enfrentados(lp_contornos_t *set)
{
    short cambio = 0;
    for (int i = 0; i < set->numContornos; i++) {
        if (set->contorno[i].hueco_o_pilar != 'H') continue;
        for (int j = i + 1; j < set->numContornos;) {
            int n1 = 0, n2 = 0;
            if (set->contorno[j].hueco_o_pilar != 'H' ||
                !lp_huecos_enfrentados(&set->contorno[i], &set->contorno[j], set->canto, &n1, &n2)) {
                j++;
                continue;
            }
            // ... H1 nudo1, H2 nudo2 ... H2 nudo2 - 1, H1 nudo1 + 1 ...
            lp_inserta_contorno(&set->contorno[i], &set->contorno[j], n1 + 1, n2);
            lp_borra_contorno(j, set);
            lp_calcula_limites(&set->contorno[i]);
            if (s_InfoPunz != NULL) fprintf(s_InfoPunz, "Los huecos %d y %d se unen\n", i, j);
            cambio = 1;
            j = i + 1;
            if (set->contorno[i].hueco_o_pilar != 'H') break;
        }
    }
    return cambio;
}
