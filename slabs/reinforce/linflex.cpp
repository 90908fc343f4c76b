// linflex.cpp - maxima of a law with the mesh's flexure lines.
#define MODULO_FUENTE "linflex (VESTRIN)"

#include "linflex.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "agrupcor.h"
#include "veassert.h"
#include "velkspy.h"

#define LF_DISTANCIA_MINIMA 100   // cm between a line's cut and a computed maximum

// Filled on a refusal and emptied at the start of each lc_maximos_con_lineas_flexion, so a caller
// must read the reason before the next law.
static char s_motivo[256] = "";

const char *lc_motivo_lineas_flexion(void) { return s_motivo; }

void lc_libera_lineas_flexion(lc_lineas_flexion_t *l)
{
    if (l == NULL) return;
    ASERTO_TEXTO((l->numLineas > 0) == (l->lista != NULL), "numLineas && lista");
    mem_free(l->lista);
    l->lista = NULL;
    l->numLineas = 0;
}

BOOL lc_inserta_maximo(uint16_t *num, double **pos, int16_t **flag, int32_t v, int16_t f)
{
    // Finds the first entry not below v. Looking only at the two entries beside that place is
    // enough as long as the lines' cuts went in before the computed maxima. With a cut at 200, a
    // computed 290 is dropped and a computed 300 goes in.
    const uint16_t n = *num;
    uint16_t i = 0;
    while (i < n && (*pos)[i] < v) i++;
    if (i < n && (*pos)[i] == v) return FALSO;
    if (f == 0) {
        if (i > 0 && (*flag)[i - 1] == 1 && v - (*pos)[i - 1] < LF_DISTANCIA_MINIMA) return FALSO;
        if (i < n && (*flag)[i] == 1 && (*pos)[i] - v < LF_DISTANCIA_MINIMA) return FALSO;
    }
    // A full count refuses the position, since n + 1 would wrap to 0 in 16 bits.
    if (n == UINT16_MAX) return FALSO;
    *pos = (double *)mem_realloc(*pos, (n + 1u) * sizeof **pos);
    *flag = (int16_t *)mem_realloc(*flag, (n + 1u) * sizeof **flag);
    // Both arrays shift by the same index, so each flag stays with its position.
    memmove(*pos + i + 1, *pos + i, (size_t)(n - i) * sizeof **pos);
    memmove(*flag + i + 1, *flag + i, (size_t)(n - i) * sizeof **flag);
    (*pos)[i] = v;
    (*flag)[i] = f;
    *num = (uint16_t)(n + 1);
    return CIERTO;
}

BOOL lc_maximos_con_lineas_flexion(char HoV, const lc_ley_t *ley, lc_maximos_t *maximos,
                                   const lc_lineas_flexion_t *lineas, const lc_datos_malla_t *datos_malla)
{
    s_motivo[0] = '\0';
    if (maximos->numTrozos != ley->numtrozos || (ley->numtrozos > 0) != (maximos->maximosTrozo != NULL)) {
        snprintf(s_motivo, sizeof s_motivo, "los m\xA0ximos (%u trozos) no corresponden a la ley (%u trozos)",
                 (unsigned)maximos->numTrozos, (unsigned)ley->numtrozos);
        return FALSO;
    }
    // every list is checked before any is changed
    for (uint16_t t = 0; t < ley->numtrozos; t++) {
        const lc_maximos_trozo_t *m = &maximos->maximosTrozo[t];
        if ((m->numMaximos > 0) != (m->listaMaximos != NULL)) {
            snprintf(s_motivo, sizeof s_motivo, "alineaci\xA2n %u, trozo %u: %u m\xA0ximos sin lista",
                     (unsigned)ley->trozo[t].alin, (unsigned)t, (unsigned)m->numMaximos);
            return FALSO;
        }
        // Written as a negated "less than" so that equal neighbours and NaN are refused too.
        for (uint16_t k = 1; k < m->numMaximos; k++)
            if (!(m->listaMaximos[k - 1] < m->listaMaximos[k])) {
                snprintf(s_motivo, sizeof s_motivo,
                         "alineaci\xA2n %u, trozo %u: los m\xA0ximos no crecen (%g tras %g)",
                         (unsigned)ley->trozo[t].alin, (unsigned)t, m->listaMaximos[k], m->listaMaximos[k - 1]);
                return FALSO;
            }
    }
    for (uint16_t t = 0; t < ley->numtrozos; t++) {
        const lc_trozo_t *tr = &ley->trozo[t];
        lc_maximos_trozo_t *m = &maximos->maximosTrozo[t];
        uint16_t n = 0;
        double *pos = NULL;
        int16_t *es_linea = NULL;
        // A piece without points has no extent to cut, but its computed list is still rebuilt
        // below.
        if (tr->numpuntos > 0) {
            const double a1 = tr->punto[0].abscisa / 100.0, a2 = tr->punto[tr->numpuntos - 1].abscisa / 100.0;
            for (uint16_t i = 0; lineas != NULL && i < lineas->numLineas; i++) {
                const lc_linea_flexion_t *l = &lineas->lista[i];
                double a = 0.0;
                // The cut comes back in metres and is rounded to whole centimetres: 3.257 m gives
                // 325.7 + 0.5, stored as 326.
                if (lc_corte_alin_segmento(HoV, tr->xTrozo, tr->yTrozo, a1, a2, l->x1, l->y1, l->x2, l->y2, &a, NULL,
                                           NULL, datos_malla))
                    lc_inserta_maximo(&n, &pos, &es_linea, (int32_t)(a * 100.0 + 0.5), 1);
            }
        }
        // Runs after all the cuts because nearness is tested against the cuts already in the list.
        // Rounding can merge maxima: 250.2 and 250.4 both become 250 and the second is refused as
        // a duplicate.
        for (uint16_t k = 0; k < m->numMaximos; k++)
            lc_inserta_maximo(&n, &pos, &es_linea, (int32_t)lround(m->listaMaximos[k]), 0);
        mem_free(es_linea);
        // The old list can go only now that its positions have been read. When nothing went in,
        // pos is still NULL and n is 0, which keeps the rule that a list exists exactly when its
        // count is not 0.
        mem_free(m->listaMaximos);
        m->listaMaximos = pos;
        m->numMaximos = n;
    }
    return CIERTO;
}
