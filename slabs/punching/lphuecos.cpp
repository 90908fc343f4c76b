// lphuecos.cpp - holes and supports kept consistent.
#define MODULO_FUENTE "lphuecos (QUELLIN)"
#include "lphuecos.h"

#include <cstdio>

#include "veassert.h"
#include "velkcont.h"

// lc_relaciona_contornos(a, b, geometry only) on copies cut at their crossings.
static int relacion(const lp_contorno_t *a, const lp_contorno_t *b)
{
    lc_contorno_t A, B;
    lp_a_lc(a, &A);
    lp_a_lc(b, &B);
    // The crossings become vertices of both copies before the relation is read, and the limits are
    // worked out last because the cuts have changed the point lists.
    lc_inserta_cortes(&A, &B);
    lc_calcula_limites(&A);
    lc_calcula_limites(&B);
    const int r = lc_relaciona_contornos(&A, &B, CIERTO);
    lp_libera_lc(&A);
    lp_libera_lc(&B);
    return r;
}

// lc_contiene_y_corta(a, b, c) on copies, a cut at its crossings with both.
static int contiene_y_corta(const lp_contorno_t *a, const lp_contorno_t *b, const lp_contorno_t *c)
{
    lc_contorno_t A, B, C;
    lp_a_lc(a, &A);
    lp_a_lc(b, &B);
    lp_a_lc(c, &C);
    // Only a is cut, first against b and then against c; crossings between b and c are left uncut.
    lc_inserta_cortes(&A, &B);
    lc_inserta_cortes(&A, &C);
    lc_calcula_limites(&A);
    lc_calcula_limites(&B);
    lc_calcula_limites(&C);
    const int r = lc_contiene_y_corta(&A, &B, &C);
    lp_libera_lc(&A);
    lp_libera_lc(&B);
    lp_libera_lc(&C);
    return r;
}

static void dice(char EoC, const char *que, const lp_contorno_t *c)
{
    // Must be called before the contour is removed, since c points into the set; a contour without
    // points is reported at (0, 0).
    if (EoC != 'C' || s_InfoPunz == NULL) return;
    fprintf(s_InfoPunz, "%s: el contorno que empieza en (%g, %g) se quita\n", que,
            c->numPuntos > 0 ? c->punto[0].x : 0., c->numPuntos > 0 ? c->punto[0].y : 0.);
}

// Each hole is compared with every support: relation 2 means the support holds the hole, 3 that
// the hole swallows the support. Other relations neither keep the hole nor remove the support.
short elimina_o_comprueba(char EoC, lp_contornos_t *set)
{
    short quitados = 0;
    for (int a = 0; a < set->numContornos; a++) {
        if (set->contorno[a].hueco_o_pilar != 'H') continue;
        BOOL dentro = FALSO;   // some support holds the hole
        for (int i = 0; i < set->numContornos; i++) {
            if (i == a || set->contorno[i].hueco_o_pilar == 'H') continue;
            const int r = relacion(&set->contorno[a], &set->contorno[i]);
            if (r == 2) {
                dentro = CIERTO;
            } else if (r == 3) {
                BOOL cubierto = FALSO;   // the hole lies inside or across a third support
                for (int j = 0; j < set->numContornos && !cubierto; j++)
                    if (j != a && j != i && set->contorno[j].hueco_o_pilar != 'H' &&
                        contiene_y_corta(&set->contorno[a], &set->contorno[i], &set->contorno[j]))
                        cubierto = CIERTO;
                // The support stays, but it does not count as holding the hole; another one must
                // still give relation 2.
                if (cubierto) continue;
                dice(EoC, "Apoyo dentro de un hueco", &set->contorno[i]);
                lp_borra_contorno(i, set);
                quitados++;
                // Removal shifts later contours down by one, so both indices follow. With a = 4
                // and i = 2 the hole is now at 3, and i goes to 1 so that the loop tests the new
                // contour 2.
                if (i < a) a--;
                i--;
            }
        }
        if (!dentro) {
            dice(EoC, "Hueco fuera de todo apoyo", &set->contorno[a]);
            lp_borra_contorno(a, set);
            quitados++;
            a--;
        }
    }
    return quitados;
}

// Whether (x, y) lies on or inside some hole contour of the set.
static BOOL en_un_hueco(const lp_contornos_t *set, double x, double y)
{
    for (int h = 0; h < set->numContornos; h++) {
        const lp_contorno_t *c = &set->contorno[h];
        // An outline of fewer than three points encloses nothing.
        if (c->hueco_o_pilar != 'H' || c->numPuntos < 3) continue;
        // The region of a hole contour is its outside; strictly in it means
        // clear of the hole and of its outline.
        if (lc_punto_en_region_estricto(x, y, c, c->numPuntos, 'H', lp_punto_de) != 1) return CIERTO;
    }
    return FALSO;
}

short lp_elimina_lados_H_entre_P(lp_contornos_t *set, double d)
{
    short cambiado = 0;
    for (int i = 0; i < set->numContornos; i++) {
        lp_contorno_t *c = &set->contorno[i];
        // The tag of point j belongs to the side from j to the next point. Both neighbours must
        // already be 'P', so a re-tagged side never makes another one eligible and a single pass
        // is enough.
        for (int j = 0; j < c->numPuntos; j++) {
            if (c->punto[j].tipolado == 'P') continue;
            ASERTO_TEXTO(c->punto[j].tipolado == 'H', "contorno->punto[i].tipolado == 'H'");
            const int ant = lp_anterior(j, c), sig = lp_siguiente(j, c);
            if (c->punto[ant].tipolado != 'P' || c->punto[sig].tipolado != 'P') continue;
            const double dx = c->punto[sig].x - c->punto[j].x, dy = c->punto[sig].y - c->punto[j].y;
            // Squares are compared, and the limit itself is allowed: with d = 10, a side of dx =
            // 12 and dy = 16 gives 400 against 400 and is re-tagged.
            if ((2 * d) * (2 * d) < dx * dx + dy * dy) continue;
            if (en_un_hueco(set, c->punto[j].x + dx / 2, c->punto[j].y + dy / 2)) continue;
            c->punto[j].tipolado = 'P';
            cambiado = 1;
        }
    }
    return cambiado;
}
