// armtramo.cpp - the reinforcement record of each span (armtramo.h).
#include "armtramo.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "barra.h"
#include "celosia.h"
#include "defmath.h"
#include "estribo.h"
#include "hueco.h"
#include "portdef.h"
#include "rectng.h"
#include "tramo.h"
#include "trgeo.h"
#include "veassert.h"
#include "velknomb.h"
#include "velklim.h"
#include "velkspy.h"

// Gathers, for each span of a frame, the stirrups, lattices, clips and bars that touch it and
// derives from them the layers where its bars can be placed. The builder works in a fixed order:
// it filters the frame-wide lists by span index, takes the diameters from the filtered lists, and
// then stacks the layers from those diameters. The limit queries read the finished records, either
// one zone of one span or the region shared by several spans. A span's position in the input list
// is its index everywhere, so the record list must keep that order.
#define MODULO_FUENTE "armtramo.cpp (PORTICO)"

namespace {

uint32_t num(const array_t *a) { return a == NULL ? 0 : arr_GetNumElementos(a); }

// The layers of one zone.
void crea_capas(struct arm_tramo *a, int zona, double fi_min, double fi_max, double recLat, double recSup,
                double recInf, double sepHorMin, double sepVerMin)
{
    ASERTO(0 <= fi_min && fi_min <= fi_max);
    // fi_min serves just as a gate: the diameter queries give 0 for an empty list, so a zone
    // without bars gets no layers. The stacking itself uses fi_max.
    if (!(fi_min > 0) || fi_min > fi_max) return;
    const struct tr_tramo_t *t = a->tramo;
    double lo = 0, hi = 0;
    tr_rango_dz_alma(t, CIERTO, recInf, recSup, a->fi_max_est, &lo, &hi);
    double alto = 0;
    tr_dimensiones_tramo(t, NULL, &alto, NULL, NULL, NULL, NULL);
    // Heights are measured from the top face downwards as negative values, so mid-depth is -alto /
    // 2. A section 0.50 high has it at -0.25.
    const double medio = -alto / 2, paso = fi_max + sepVerMin;
    // The loop normally ends at the mid-depth test; the bound of 1000 stops it if the step is too
    // small to get there.
    for (uint16_t k = 0; k < 1000; k++) {
        // With both covers at 0.03, m is 0 for the first layer and 0.03 for the rest. For a
        // section 0.50 high, hi = -0.04 and paso = 0.05 with 0.02 bars, the upper layers have
        // their undersides at -0.06, -0.11, -0.16 and -0.21; the next, at -0.26, falls below the
        // limit of -0.265 + 0.03 = -0.235 and ends the stack.
        const double m = k == 0 ? 0 : (recSup + recInf) / 2;
        double arriba = 0, abajo = 0;
        if (zona == arm_ZONA_SUPERIOR) {
            arriba = hi - k * paso;
            abajo = arriba - fi_max;
            if (!ES_MAYOR(abajo, medio + m / 2)) break;
        } else {
            abajo = lo + k * paso;
            arriba = abajo + fi_max;
            if (!ES_MENOR(arriba, medio - m / 2)) break;
        }
        ASERTO(arriba > abajo);
        struct capa *c = tr_capa_huecos(t, (uint16_t)(k + 1), arriba, abajo, a->fi_max_est, recLat, recSup, recInf,
                                        sepHorMin);
        // A layer that comes back NULL is left out but the stacking goes on, so a position in the
        // list can be lower than the layer number k + 1 less one.
        if (c != NULL) arr_AnyadirPuntero(a->capas[zona], c);
    }
}

}  // namespace

array_t *arm_crea_armados_tramos(const array_t *tramos, const array_t *celosias, const array_t *grampos,
                                 const array_t *pieles, const array_t *estribos, const array_t *positivos,
                                 const array_t *montajes, const array_t *montajes_alas, const array_t *negativos,
                                 BOOL cimentacion, double recLat, double recSup, double recInf, double sepHorMin,
                                 double sepVerMin)
{
    array_t *lista = arr_CrearPunteros();
    const uint32_t n = num(tramos);
    // Span indices are held in 16 bits and the loop stops before USHRT_MAX, so every index fits in
    // v.
    ASERTO(n < USHRT_MAX);
    const int zona_pos = cimentacion ? arm_ZONA_SUPERIOR : arm_ZONA_INFERIOR;
    // The two zones are numbered 0 and 1, so 1 - zona_pos is the opposite one.
    const int zona_neg = 1 - zona_pos;
    for (uint32_t i = 0; i < n && i < USHRT_MAX; i++) {
        struct arm_tramo *a = (struct arm_tramo *)mem_calloc(1, sizeof *a);
        a->tramo = (const struct tr_tramo_t *)arr_GetPuntero(tramos, i);
        const uint16_t v = (uint16_t)i;
        a->celosias = arr_CrearPunteros();
        a->estribos = arr_CrearPunteros();
        a->positivos = arr_CrearPunteros();
        a->montaje = arr_CrearPunteros();
        a->negativos = arr_CrearPunteros();
        for (int z = 0; z < arm_NUM_ZONAS_ARM; z++) {
            a->capas[z] = arr_CrearPunteros();
            a->barras_zona[z] = arr_CrearPunteros();
        }
        if (celosias != NULL) cel_celosias_de_tramo(celosias, (int16_t)v, a->celosias);
        if (estribos != NULL) est_estribos_de_tramo(estribos, (int16_t)v, a->estribos);
        if (grampos != NULL) gra_grampos_de_tramo(grampos, (int16_t)v, &a->grampo_org, &a->grampo_ext);
        if (pieles != NULL) a->piel = bar_piel_de_tramo(pieles, v);
        if (montajes_alas != NULL) a->montaje_ala = bar_montaje_alas_de_tramo(montajes_alas, v);
        // These lists take a bar in every span of its range, while barras_zona takes it in its own
        // span alone. A bar placed from span 3 over 2..4 enters positivos of spans 2, 3 and 4 but
        // barras_zona of span 3.
        if (positivos != NULL) bar_barras_en_tramo(positivos, v, a->positivos);
        if (montajes != NULL) bar_barras_en_tramo(montajes, v, a->montaje);
        if (negativos != NULL) bar_barras_en_tramo(negativos, v, a->negativos);
        // Needs the stirrup list filled above, and must come before the layers and the free band,
        // which both start inside this diameter.
        a->fi_max_est = est_diametro_maximo(a->estribos);
        a->diam_min_pos = bar_diametro_minimo(a->positivos);
        a->diam_max_pos = bar_diametro_maximo(a->positivos);
        a->diam_min_mon = bar_diametro_minimo(a->montaje);
        a->diam_max_mon = bar_diametro_maximo(a->montaje);
        a->diam_min_neg = bar_diametro_minimo(a->negativos);
        a->diam_max_neg = bar_diametro_maximo(a->negativos);
        if (positivos != NULL) bar_barras_de_tramo(positivos, v, a->barras_zona[zona_pos]);
        // Assembly and negative bars share one zone list, with the assembly bars first.
        if (montajes != NULL) bar_barras_de_tramo(montajes, v, a->barras_zona[zona_neg]);
        if (negativos != NULL) bar_barras_de_tramo(negativos, v, a->barras_zona[zona_neg]);
        double fmin[arm_NUM_ZONAS_ARM], fmax[arm_NUM_ZONAS_ARM];
        fmin[zona_pos] = a->diam_min_pos;
        fmax[zona_pos] = a->diam_max_pos;
        // Taking the larger of the minima keeps an empty list, whose diameter is 0, from closing
        // the zone. With no assembly bars and negatives of 0.012 to 0.020 the zone gets 0.012 and
        // 0.020; std::min would give 0 and no layers.
        fmin[zona_neg] = std::max(a->diam_min_mon, a->diam_min_neg);
        fmax[zona_neg] = std::max(a->diam_max_mon, a->diam_max_neg);
        for (int z = 0; z < arm_NUM_ZONAS_ARM; z++)
            crea_capas(a, z, fmin[z], fmax[z], recLat, recSup, recInf, sepHorMin, sepVerMin);
        // Same arguments as in crea_capas, so the stored band is the one the layers were stacked
        // in.
        tr_rango_dz_alma(a->tramo, CIERTO, recInf, recSup, a->fi_max_est, &a->dz_inf, &a->dz_sup);
        arr_AnyadirPuntero(lista, a);
    }
    return lista;
}

void arm_libera_tramo(void *arm)
{
    struct arm_tramo *a = (struct arm_tramo *)arm;
    if (a == NULL) return;
    // Just the list containers go here; their elements belong to the lists given to the builder.
    for (array_t *l : {a->celosias, a->estribos, a->positivos, a->montaje, a->negativos, a->barras_zona[0],
                       a->barras_zona[1]})
        arr_DestruirSiExiste(l);
    for (int z = 0; z < arm_NUM_ZONAS_ARM; z++) arr_DestruirPunteros(a->capas[z], h_libera_capa);
    mem_free(a);
}

void arm_diametros_tipo(const struct arm_tramo *a, int32_t tipo, double *diam_min, double *diam_max)
{
    ASERTO_PUNTERO(a);
    double lo = 0, hi = 0;
    // A NULL record skips the switch, and an unknown kind reports an internal error; in both cases
    // the limits come out as 0.
    if (a != NULL) switch (tipo) {
        case BARRA_POS: lo = a->diam_min_pos, hi = a->diam_max_pos; break;
        case BARRA_NEG: lo = a->diam_min_neg, hi = a->diam_max_neg; break;
        case BARRA_MONTAJE: lo = a->diam_min_mon, hi = a->diam_max_mon; break;
        default: ERROR_INTERNO(); break;
        }
    if (diam_min != NULL) *diam_min = lo;
    if (diam_max != NULL) *diam_max = hi;
}

BOOL arm_limites_huecos_zona(const struct arm_tramo *a, BOOL superior, struct limites_t *rect)
{
    ASERTO(a != NULL && rect != NULL);
    if (a == NULL || rect == NULL) return FALSO;
    return h_limites_capas(a->capas[superior ? arm_ZONA_SUPERIOR : arm_ZONA_INFERIOR], rect);
}

BOOL arm_limites_barra(const array_t *armados, uint16_t tramo_barra, uint16_t tramo_org, uint16_t tramo_ext,
                       BOOL superior, double recLat, double recSup, double recInf, struct limites_t *rect)
{
    ASERTO(rect != NULL && tramo_org <= tramo_barra && tramo_barra <= tramo_ext && tramo_ext < num(armados));
    if (rect == NULL) return FALSO;
    // Emptied before the range checks, so a bad range also leaves the caller with an empty
    // rectangle.
    rec_Vacia(rect);
    if (tramo_org > tramo_barra || tramo_barra > tramo_ext || tramo_ext >= num(armados)) return FALSO;
    const struct arm_tramo *b = (const struct arm_tramo *)arr_GetPuntero(armados, tramo_barra);
    // The bar's own span contributes the extent of its gaps, not its whole free section, so a zone
    // without gaps ends the search here.
    if (!arm_limites_huecos_zona(b, superior, rect)) return FALSO;
    if (tramo_org == tramo_ext) return CIERTO;
    const struct tr_tramo_t *tb = b->tramo;
    double bx = 0, by = 0, bz = 0;
    tr_vector_tramo(tb, &bx, &by, &bz);
    // Each span measures from its own origin, so rectangles must be moved to the common axes
    // before they are intersected. With zorg 3.00 and a neighbour at 2.90, both free from -0.45 to
    // -0.05, the common part is 2.55 to 2.85, which the final shift turns back into -0.45 to
    // -0.15.
    rec_Desplaza(rect, tb->yorg, tb->zorg);
    struct limites_t *otro = lim_crea();
    for (uint16_t k = tramo_org; k <= tramo_ext && rec_Inicializado(rect); k++) {
        if (k == tramo_barra) continue;
        const struct arm_tramo *a = (const struct arm_tramo *)arr_GetPuntero(armados, k);
        const struct tr_tramo_t *t = a->tramo;
        double vx = 0, vy = 0, vz = 0;
        tr_vector_tramo(t, &vx, &vy, &vz);
        // The three components of the cross product must all be near zero. Opposite directions
        // pass too.
        const BOOL paralelos = std::fabs(by * vz - bz * vy) <= PORT_TOL && std::fabs(bz * vx - bx * vz) <= PORT_TOL &&
                               std::fabs(bx * vy - by * vx) <= PORT_TOL;
        if (!paralelos) {
            // A change of slope: no common section.
            rec_Vacia(rect);
            break;
        }
        // Uses the smaller of the two largest stirrup diameters, that of this span and that of the
        // bar's own span.
        tr_rectangulo_util(t, std::min(a->fi_max_est, b->fi_max_est), recLat, recSup, recInf, otro);
        rec_Desplaza(otro, t->yorg, t->zorg);
        rec_Interseccion(rect, otro);
    }
    // Both the normal end of the loop and the break come through here, so the work rectangle is
    // freed on either path.
    rec_Libera(otro);
    if (!rec_Inicializado(rect)) return FALSO;
    rec_Desplaza(rect, -tb->yorg, -tb->zorg);
    return CIERTO;
}
