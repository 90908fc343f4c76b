// armcoloc.cpp - the placement of a frame's bars in the sections (armcoloc.h).
#include "armcoloc.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "armhueco.h"
#include "armpiel.h"
#include "armtramo.h"
#include "barra.h"
#include "defmath.h"
#include "estribo.h"
#include "grupos.h"
#include "hueco.h"
#include "portdef.h"
#include "portico.h"
#include "rectng.h"
#include "tramo.h"
#include "trgeo.h"
#include "veassert.h"
#include "velklim.h"
#include "velknomb.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigdatos.h"

#define MODULO_FUENTE "armcoloc.cpp (PORTICO)"

#define ARM_FUERA 0.2

namespace {

// A NULL list counts as empty, so loops over optional lists such as the errors or the stirrups
// simply do not run.
uint32_t num(const array_t *a) { return a == NULL ? 0 : arr_GetNumElementos(a); }

// The type of the required bar picks the code; a type outside the four is an internal error and
// gives 0.
uint8_t codigo_error(int32_t tipo)
{
    switch (tipo) {
    case BARRA_POS: return 64;
    case BARRA_NEG: return 66;
    case BARRA_MONTAJE: return 65;
    case BARRA_ALMA: return 67;
    default: ERROR_INTERNO(); return 0;
    }
}

// Second type value handed to ib_barra_portico: an assembly bar passes its own position, a web bar
// is always vig_PIEL_NORMAL, and the others have none.
int32_t tipo_extendido(const struct barra_t *r)
{
    switch (r->tipo) {
    case BARRA_MONTAJE: return r->posicion;
    case BARRA_ALMA: return vig_PIEL_NORMAL;
    default: return 0;
    }
}

// An index past the end gives NULL instead of an error. genera_barras relies on this for the end
// spans, which it passes on as NULL, while a missing span of the bar itself makes it give up.
const struct tr_tramo_t *tramo_de(const struct arm_contexto_t *c, uint16_t i)
{
    return i < num(c->tramos) ? (const struct tr_tramo_t *)arr_GetPuntero(c->tramos, i) : NULL;
}

// The two arrays run in parallel: entry i of barras_en_capas counts the bars that went into the
// layer numbered ind_capas[i]. Always add to both together.
void anyade_capa(struct arm_barra *b, uint16_t capa, uint16_t n)
{
    arr_AnyadirUShort(b->ind_capas, capa);
    arr_AnyadirUShort(b->barras_en_capas, n);
}

// The frame bars of a placed bar, layer by layer.
void genera_barras(const struct barra_t *r, const struct arm_barra *b, const struct arm_contexto_t *c,
                   const struct ib_parametros_t *par)
{
    const struct tr_tramo_t *tb = tramo_de(c, r->tramo_barra), *to = tramo_de(c, r->tramo_org),
                            *te = tramo_de(c, r->tramo_ext);
    if (tb == NULL) return;
    // The end spans' records are wanted only for their largest stirrup diameter; without a record,
    // 0 is passed below.
    const struct arm_tramo *ao = r->tramo_org < num(c->armados) ? (const struct arm_tramo *)arr_GetPuntero(c->armados, r->tramo_org) : NULL;
    const struct arm_tramo *ae = r->tramo_ext < num(c->armados) ? (const struct arm_tramo *)arr_GetPuntero(c->armados, r->tramo_ext) : NULL;
    ASERTO(to == NULL || te == NULL || tr_serie_tramo(to) == tr_serie_tramo(te));
    // k is not reset between layers, because despl is one flat list of points in placing order.
    // With counts 2 and 3, points 0 and 1 belong to the first layer and points 2 to 4 to the
    // second. Whoever places bars must therefore add points and layer counts in the same order.
    uint32_t k = 0;
    for (uint32_t i = 0; i < num(b->ind_capas); i++) {
        const uint16_t capa = arr_GetUShort(b->ind_capas, i), n = arr_GetUShort(b->barras_en_capas, i);
        // Layer numbers must strictly rise, so a layer may have only one entry. coloca_en_capas
        // keeps to this by raising the last count when it returns to a layer already entered.
        ASERTO(i == 0 || capa > arr_GetUShort(b->ind_capas, i - 1));
        std::vector<std::pair<double, double>> p;
        for (uint16_t j = 0; j < n && k < num(b->despl); j++, k++) {
            double t = 0, z = 0;
            arr_GetPunto2D(b->despl, k, &t, &z);
            p.push_back({t, z});
        }
        // Orders the bars of this layer by their horizontal offset and then by height; points that
        // compare equal keep their placing order.
        std::stable_sort(p.begin(), p.end(), [](const std::pair<double, double> &u, const std::pair<double, double> &v) {
            if (ES_MENOR(u.first, v.first)) return true;
            if (ES_MAYOR(u.first, v.first)) return false;
            return ES_MENOR(u.second, v.second) != FALSO;
        });
        array_t *infos = arr_CrearPunteros();
        // A range test on the type values, so it depends on the order of the BARRA_ constants.
        const BOOL vertical = r->tipo >= BARRA_POS && r->tipo <= BARRA_MONTAJE;
        for (const auto &q : p) {
            struct info_barra *info = ib_calcula_info_barra(r, q.first, q.second, tb, to, te, c->tramos, c->pilares,
                                                            c->brochales, ao != NULL ? ao->fi_max_est : 0,
                                                            ae != NULL ? ae->fi_max_est : 0, c->superior, vertical,
                                                            par, c->errores);
            // A bar without an info is left out of the list and gets no frame bar.
            if (info != NULL) arr_AnyadirPuntero(infos, info);
        }
        // Joining happens within one layer only, since infos is made anew for each. The loop below
        // reads the count again after the join.
        ib_une_info_barras(infos);
        for (uint32_t m = 0; m < num(infos); m++) {
            struct info_barra *info = (struct info_barra *)arr_GetPuntero(infos, m);
            ib_ajusta_longitud(info, c->vertices, c->tramos, r->tipo == BARRA_NEG);
            // The frame bar goes to the context's list, which outlives this call; the infos are
            // freed with their list at the end of each layer.
            struct barra *fb = ib_barra_portico(info, FALSO, FALSO, (uint16_t)tr_serie_tramo(tb), r->tipo,
                                                tipo_extendido(r), capa);
            if (fb != NULL) arr_AnyadirPuntero(c->barras, fb);
        }
        arr_DestruirPunteros(infos, ib_libera_info_barra);
    }
}

// Every bar of the required bar 0.2 outside the section, not anchored.
void barras_fuera(const struct barra_t *r, const struct arm_contexto_t *c)
{
    const struct tr_tramo_t *t = tramo_de(c, r->tramo_barra);
    if (t == NULL) return;
    struct arm_barra *b = arm_crea_barra(r);
    double ancho = 0, alto = 0, ala_der = 0;
    tr_dimensiones_tramo(t, &ancho, &alto, NULL, &ala_der, NULL, NULL);
    // Right of the section, past half the web and the right flange: a width of 0.3 without a
    // flange gives dt = 0.35. Heights are counted from the top face, so the top zone gives dz =
    // 0.2 and the bottom zone of a 0.5 deep span gives -0.7.
    const double dt = ancho / 2 + ala_der + ARM_FUERA, dz = c->superior ? ARM_FUERA : -alto - ARM_FUERA;
    // genera_barras reads the points through the layer counts, so even bars outside the section
    // need a layer entry. All of them go into layer 1, at one and the same point.
    anyade_capa(b, 1, b->numero);
    for (uint16_t i = 0; i < b->numero; i++) arr_AnyadirPunto2D(b->despl, dt, dz);
    b->por_poner = 0;
    // A copy of the context, so that the zeroed covers and spacings do not reach the caller's. The
    // list pointers are shared, and the frame bars still end up in the same list.
    struct arm_contexto_t sin = *c;
    sin.recLat = sin.recSup = sin.recInf = sin.sepHorMin = sin.sepVerMin = 0;
    // Only the label is taken from the pass; lengths are zero and the flags off.
    struct ib_parametros_t par = {0, 0, 0, 0, 0, c->par.etiqueta, IB_PATA_REQUERIDA, 0, FALSO, FALSO, FALSO};
    genera_barras(r, b, &sin, &par);
    arm_libera_barra(b);
}

// A deep copy, layer by layer, because placing bars replaces and frees gaps and whole layers. The
// caller owns the result and frees it with h_libera_capa.
array_t *copia_capas(const array_t *capas)
{
    array_t *c = arr_CrearPunteros();
    for (uint32_t i = 0; i < num(capas); i++)
        arr_AnyadirPuntero(c, h_copia_capa((const struct capa *)arr_GetPuntero(capas, i)));
    return c;
}

// The stirrup corners of the span's first layer.
void esquinas(struct arm_barra *b, struct arm_tramo *a, array_t *capas, const struct limites_t *libre,
              const struct arm_contexto_t *c)
{
    const struct tr_tramo_t *t = a->tramo;
    // Each early return of this function comes before anything is changed: the bars stay in
    // por_poner and coloca_en_capas deals with them.
    if (tr_tipo_tramo(t) == vig_PRETENSADA || num(a->estribos) == 0 || num(capas) == 0) return;
    struct capa *k = (struct capa *)arr_GetPuntero(capas, 0);
    if (h_num_huecos_capa(k) == 0) return;
    struct hueco *h = (struct hueco *)arr_GetPuntero(h_huecos_capa(k), 0);
    double si = 0, sd = 0, wi = 0, wd = 0;
    h_separaciones_tramo(h, 0, &si, &sd);
    tr_rango_dt_alma(t, c->recLat, 0, &wi, &wd);
    // The corners are tried only in a gap nobody has used: one stretch, at the extremes, without a
    // spacing limit on either side, and reaching the web's edges to within one stirrup diameter.
    // With a gap from -0.112, a stirrup of 0.008 and a web edge at -0.12, the left side just
    // passes.
    if (h_num_tramos_hueco(h) != 1 || h->posicion != h_POS_EXTREMOS || si < PORT_INFINITO || sd < PORT_INFINITO ||
        !ES_MENOR_IGUAL(h->dt_izq - a->fi_max_est, wi) || !ES_MAYOR_IGUAL(h->dt_der + a->fi_max_est, wd))
        return;
    const double fi = b->diametro;
    double lx0 = 0, lz0 = 0, lx1 = 0, lz1 = 0;
    rec_GetLimites(libre, &lx0, &lz0, &lx1, &lz1);
    // Bars must lie both in the free region of the required bar and in the web, so the narrower
    // limit counts on each side.
    const double b0 = std::max(lx0, wi), b1 = std::min(lx1, wd);
    const double alto = k->dz_arriba - k->dz_abajo;
    // The layer must be high enough for the diameter, and the web and the free region must
    // overlap.
    if ((alto - fi) / 2 < 0 || !(b0 <= b1)) return;
    const double medio = (k->dz_arriba + k->dz_abajo) / 2;
    if (ES_MENOR(medio - fi / 2, lz0) || ES_MAYOR(medio + fi / 2, lz1)) return;
    // The legs of every stirrup in the web band.
    double z0 = 0, z1 = 0;
    tr_rango_dz_alma(t, CIERTO, c->recInf, c->recSup, 0, &z0, &z1);
    std::vector<double> cand;
    for (uint32_t i = 0; i < num(a->estribos); i++) {
        const struct estribo_t *e = (const struct estribo_t *)arr_GetPuntero(a->estribos, i);
        array_t *pos = arr_CrearPunteros(), *err = arr_CrearPunteros();
        // Positions come back relative to the middle of the web, hence the shift by centro below.
        // Errors of this call go to a list that is dropped after use, not to the context's.
        est_posiciones_seccion(e->num_cercos, e->cant_cercos, e->num_ramas, e->cant_ramas, e->diametro, wd - wi, z1 - z0,
                               c->sepHorMin, c->sepVerMin, CIERTO, (int16_t)a->tramo->indice, pos, err);
        const double centro = (wi + wd) / 2;
        for (uint32_t j = 0; j < num(pos); j++) {
            const struct est_posicion_t *p = (const struct est_posicion_t *)arr_GetPuntero(pos, j);
            if (p->ancho > PORT_TOL) {
                // A stirrup with a width offers two corners, each bar touching the inside of a
                // leg. A width of 0.24, a stirrup of 0.008 and a bar of 0.016 give d = 0.12 -
                // 0.008 - 0.008 = 0.104 to each side. A position without width offers one place,
                // at its own offset.
                const double d = p->ancho / 2 - e->diametro - fi / 2;
                cand.push_back(centro + p->dt - d);
                cand.push_back(centro + p->dt + d);
            } else
                cand.push_back(centro + p->dt);
        }
        arr_DestruirPunteros(pos, est_libera_posicion);
        arr_DestruirPunteros(err, err_libera);
    }
    // Sorting lets the selection below compare each candidate with just the last one kept.
    std::sort(cand.begin(), cand.end());
    // Clear distance between bars: the larger of the diameter and the minimum spacing. A bar of
    // 0.016 with a spacing of 0.03 needs 0.046 between centres.
    const double s = std::max(fi, c->sepHorMin);
    std::vector<double> validos;
    for (double x : cand) {
        if (ES_MENOR(x - fi / 2, b0) || ES_MAYOR(x + fi / 2, b1)) continue;
        // Of two corners too close together the left one stays. This also drops duplicates from
        // stirrups whose legs coincide.
        if (!validos.empty() && ES_MENOR(x - validos.back(), fi + s)) continue;
        validos.push_back(x);
    }
    if (validos.empty()) return;
    std::vector<uint16_t> lleva(validos.size(), 0);
    // Chooses which of the valid corners are used for the bars still to place. Only whether a
    // corner received something matters afterwards: each used corner holds exactly one bar.
    gr_distribuye(b->por_poner, (uint16_t)validos.size(), lleva.data(), 1, 2);
    std::vector<double> barras;
    for (size_t i = 0; i < validos.size(); i++)
        if (lleva[i] > 0) barras.push_back(validos[i]);
    if (barras.empty()) return;
    // The bar touches the outer face of its layer: the upper one in the top zone, the lower one in
    // the bottom zone.
    const double dz = c->superior ? k->dz_arriba - fi / 2 : k->dz_abajo + fi / 2;
    for (double x : barras) arr_AnyadirPunto2D(b->despl, x, dz);
    // The gap is replaced by the intervals left free beside the bars.
    struct intervalo_t {
        double izq, der, sep;
    };
    std::vector<intervalo_t> iv;
    // Sweeps the old gap from left to right, cutting out each bar with the clear distance s on
    // both sides. A gap from -0.12 to 0.12 with bars of 0.016 at -0.104 and 0.104 and s = 0.03
    // leaves one interval, from -0.066 to 0.066; the pieces outside the bars have negative width
    // and are dropped.
    double izq = h->dt_izq;
    for (size_t i = 0; i <= barras.size(); i++) {
        const double der = i < barras.size() ? barras[i] - fi / 2 - s : h->dt_der;
        const bool extremo = i == barras.size() || (i == 0 && lleva[0] > 0);
        if (der - izq > PORT_TOL) iv.push_back({izq, der, extremo ? PORT_INFINITO : s});
        if (i < barras.size()) izq = barras[i] + fi / 2 + s;
    }
    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    std::vector<uint16_t> unos(iv.size(), 1);
    for (const intervalo_t &v : iv) arr_AnyadirPunto2D(puntos, v.der - v.izq, v.sep);
    // Intervals with matching width and spacing are grouped, so that a group becomes one gap with
    // several stretches. Each interval enters with a count of one.
    array_t *grupos = iv.empty() ? arr_CrearPunteros() : gr_agrupa_posiciones((uint16_t)iv.size(), unos.data(), puntos);
    arr_Destruir(puntos);
    std::vector<struct hueco *> nuevos;
    for (uint32_t gi = 0; gi < num(grupos); gi++) {
        const struct grupo *g = (const struct grupo *)arr_GetPuntero(grupos, gi);
        array_t *sep = arr_Crear(0, elem_PUNTO2D, 0), *rep = arr_Crear(0, elem_DOUBLE, 0);
        const bool inf = iv[g->pos].sep >= PORT_INFINITO;
        for (uint16_t m = 0; m < g->num; m++) {
            // A group names its members by first index, count and step: pos 1, num 3 and dist 2
            // are the intervals 1, 3 and 5.
            const intervalo_t &v = iv[g->pos + m * g->dist];
            if (!inf)
                arr_AnyadirPunto2D(sep, s, s);
            else
                arr_AnyadirPunto2D(sep, ES_MENOR_IGUAL(v.izq, h->dt_izq) ? PORT_INFINITO : s,
                                   ES_MAYOR_IGUAL(v.der, h->dt_der) ? PORT_INFINITO : s);
            // Step from the previous stretch's left edge to this one, so there is one entry fewer
            // than there are stretches.
            if (m > 0) arr_AnyadirDouble(rep, v.izq - iv[g->pos + (m - 1) * g->dist].izq);
        }
        const intervalo_t &v0 = iv[g->pos];
        // The new gaps inherit the ends and end classes of the old one, which is why h may be
        // freed only after this loop.
        nuevos.push_back(h_crea_hueco(h->xorg, h->xext, h->xorg_abs, h->xext_abs, h->clase_org, h->clase_ext, v0.izq,
                                      v0.der, sep, rep, inf ? h_POS_EXTREMOS : h_POS_CENTRO));
        arr_Destruir(sep);
        arr_Destruir(rep);
    }
    arr_DestruirPunteros(grupos, gr_libera_grupo);
    arr_BorrarPuntero(h_huecos_capa(k), 0);
    h_libera_hueco(h);
    for (struct hueco *n : nuevos) arr_AnyadirPuntero(h_huecos_capa(k), n);
    anyade_capa(b, k->numero, (uint16_t)barras.size());
    // The subtraction is capped at the bars left, since por_poner is unsigned and would wrap round
    // below zero.
    b->por_poner = (uint16_t)(b->por_poner - std::min<size_t>(barras.size(), b->por_poner));
}

// The layer's gaps in the filling order for the bars still to place.
void ordena_huecos(struct capa *k, uint16_t por_poner)
{
    // Gaps whose number of stretches has the same parity as the bars still to place come first;
    // h_compara_huecos decides within each half. With 3 bars left, gaps of 1 or 3 stretches go
    // before those of 2. The order goes stale as soon as por_poner changes.
    array_t *l = h_huecos_capa(k);
    std::vector<struct hueco *> v;
    for (uint32_t i = 0; i < num(l); i++) v.push_back((struct hueco *)arr_GetPuntero(l, i));
    const bool impar = por_poner % 2 == 1;
    std::stable_sort(v.begin(), v.end(), [impar](const struct hueco *a, const struct hueco *b) {
        const bool pa = (h_num_tramos_hueco(a) % 2 == 1) == impar, pb = (h_num_tramos_hueco(b) % 2 == 1) == impar;
        if (pa != pb) return pa;
        return h_compara_huecos(a, b) < 0;
    });
    for (uint32_t i = 0; i < v.size(); i++) arr_SetPuntero(l, i, v[i]);
}

// Fills the layers in order until no bar is left, and returns CIERTO only then. On failure the
// layers, the band limits and b stay as far as it got; the caller puts the first two back.
BOOL coloca_en_capas(struct arm_barra *b, struct arm_tramo *a, array_t *capas, const struct limites_t *libre,
                     double diam_min, uint16_t competidores, const struct arm_contexto_t *c)
{
    const struct tr_tramo_t *t = a->tramo;
    const double fi = b->diametro;
    double lx0 = 0, lz0 = 0, lx1 = 0, lz1 = 0;
    rec_GetLimites(libre, &lx0, &lz0, &lx1, &lz1);
    // Limits for the turns that keep to the web. Where the flanges are reinforced they are the
    // whole free region; otherwise an empty overlap is marked with PORT_INFINITO, and those turns
    // are skipped.
    double w0 = lx0, w1 = lx1;
    if (!tr_armar_alas_tramo(t)) {
        double wi = 0, wd = 0;
        tr_rango_dt_alma(t, c->recLat, 0, &wi, &wd);
        w0 = std::max(lx0, wi), w1 = std::min(lx1, wd);
        if (w0 > w1) w0 = w1 = PORT_INFINITO;
    }
    const struct arm_oferta_t oferta = {c->con_clases, c->sepHorMin, diam_min, c->superior, c->pasada_negativos,
                                        competidores};
    const bool ya_en_capas = num(b->ind_capas) > 0;
    struct limites_t *permitido = lim_crea();
    // ic moves on only when the layer is still there; after a removal the next layer has already
    // slid into this index.
    for (uint32_t ic = 0; ic < num(capas) && b->por_poner > 0;) {
        struct capa *k = (struct capa *)arr_GetPuntero(capas, ic);
        bool entrada = false, quitada = false;
        // When the corners have already taken bars, the layer at index 0 starts directly with the
        // second turn.
        for (int turno = (ic == 0 && ya_en_capas) ? 1 : 0; turno < 2 && b->por_poner > 0 && !quitada; turno++) {
            const bool alma = b->tipo == BARRA_MONTAJE || (b->tipo == BARRA_NEG && turno == 0);
            const double a0 = alma ? w0 : lx0, a1 = alma ? w1 : lx1;
            if (a0 >= PORT_INFINITO || a0 > a1) continue;
            rec_Asigna(permitido, a0, lz0, a1, lz1);
            const double medio = (k->dz_arriba + k->dz_abajo) / 2;
            // The region must meet the layer, a bar at the layer's mid-height must lie wholly
            // inside the region, and the layer must be as high as the diameter.
            const bool usable = !ES_MAYOR(a0, lx1) && !ES_MENOR(a1, lx0) && !ES_MAYOR(k->dz_abajo, lz1) &&
                                !ES_MENOR(k->dz_arriba, lz0) && ES_MAYOR_IGUAL(medio - fi / 2, lz0) &&
                                ES_MENOR_IGUAL(medio + fi / 2, lz1) && k->dz_arriba - k->dz_abajo - fi >= -PORT_TOL;
            if (!usable) continue;
            ordena_huecos(k, b->por_poner);
            for (uint32_t ih = 0; ih < h_num_huecos_capa(k) && b->por_poner > 0;) {
                struct hueco *h = (struct hueco *)arr_GetPuntero(h_huecos_capa(k), ih);
                double hi = 0, hd = 0;
                h_limites_hueco(h, &hi, &hd);
                if (ES_MAYOR(hi, a1) || ES_MENOR(hd, a0)) {
                    ih++;
                    continue;
                }
                // The fill has to add the points to b->despl and lower por_poner itself, as
                // nothing here does. It must also leave h at index ih, because that entry is
                // deleted below.
                const uint16_t n = arm_rellena_hueco(b, k, h, permitido, t, &oferta);
                if (n == 0) {
                    ih++;
                    continue;
                }
                // The free band of the span shrinks to the inner face of the layer just used: the
                // top limit comes down or the bottom limit goes up. The two must never meet.
                if (c->superior)
                    a->dz_sup = k->dz_abajo;
                else
                    a->dz_inf = k->dz_arriba;
                ASERTO(a->dz_sup > a->dz_inf);
                arr_BorrarPuntero(h_huecos_capa(k), ih);
                h_libera_hueco(h);
                // A layer gets its entry with its first fill; further fills, in either turn, raise
                // the last count. If the corners put 2 bars into this layer, a fill of 1 makes
                // that entry 3 instead of adding a second one.
                if (!entrada && !(ya_en_capas && ic == 0 && num(b->ind_capas) > 0 &&
                                  arr_GetUShort(b->ind_capas, num(b->ind_capas) - 1) == k->numero)) {
                    anyade_capa(b, k->numero, n);
                    entrada = true;
                } else {
                    const uint32_t u = num(b->barras_en_capas) - 1;
                    arr_SetUShort(b->barras_en_capas, u, (uint16_t)(arr_GetUShort(b->barras_en_capas, u) + n));
                    entrada = true;
                }
                // por_poner and the list of gaps have both changed, so the order is made again and
                // the search starts from the first gap.
                ordena_huecos(k, b->por_poner);
                ih = 0;
            }
            // A layer without gaps has nothing for later bars and is removed. quitada then stops
            // the second turn, which would use the freed layer.
            if (h_num_huecos_capa(k) == 0) {
                arr_BorrarPuntero(capas, ic);
                h_libera_capa(k);
                quitada = true;
            }
        }
        if (!quitada) ic++;
    }
    rec_Libera(permitido);
    return b->por_poner == 0;
}

}  // namespace

BOOL arm_coloca_barra(const struct barra_t *r, struct arm_contexto_t *c)
{
    ASERTO(r != NULL && c != NULL);
    if (r == NULL || c == NULL) return FALSO;
    // The span index is used unchecked from here on, for the record and for c->primera, which must
    // therefore be at least as long as armados.
    if (r->tramo_barra >= num(c->armados)) {
        ERROR_INTERNO();
        return FALSO;
    }
    struct arm_tramo *a = (struct arm_tramo *)arr_GetPuntero(c->armados, r->tramo_barra);
    const int zona = c->superior ? arm_ZONA_SUPERIOR : arm_ZONA_INFERIOR;
    struct arm_barra *b = arm_crea_barra(r);
    struct limites_t *libre = lim_crea();
    BOOL puesta = FALSO;
    if (arm_limites_barra(c->armados, r->tramo_barra, r->tramo_org, r->tramo_ext, c->superior, c->recLat, c->recSup,
                          c->recInf, libre)) {
        // The bar leaves its zone's list before the count below, so it does not compete with
        // itself. Once placed it stays out, and the list holds just the bars still waiting.
        array_t *lista = a->barras_zona[zona];
        bool estaba = false;
        uint32_t pos_lista = 0;
        for (uint32_t i = 0; i < num(lista); i++)
            if (arr_GetPuntero(lista, i) == r) {
                arr_BorrarPuntero(lista, i);
                estaba = true;
                pos_lista = i;
                break;
            }
        ASERTO(estaba);
        // What a failed attempt gives back: the layers, the free band, the
        // zone list and the corners' flag when the corners took nothing.
        const double dz_sup = a->dz_sup, dz_inf = a->dz_inf;
        const BOOL primera = c->primera[r->tramo_barra];
        // Capped before narrowing: 70000 overlapping bars become 65535, where a plain cast would
        // give 4464.
        const uint16_t competidores = (uint16_t)std::min(bar_num_barras_solapadas(lista, r), (int)USHRT_MAX);
        // Taken before the corners are tried, because they already change the first layer.
        array_t *copia = copia_capas(a->capas[zona]);
        double diam_min = 0;
        arm_diametros_tipo(a, r->tipo, &diam_min, NULL);
        // Without a smallest diameter for this type in the span, the bar's own is used.
        if (!(diam_min > 0)) diam_min = r->diametro;
        bool en_esquinas = false;
        if (c->primera[r->tramo_barra]) {
            esquinas(b, a, a->capas[zona], libre, c);
            en_esquinas = b->por_poner < b->numero;
            // Cleared after one try, even if the corners took nothing; the flag comes back only
            // when the whole bar fails without having used them.
            c->primera[r->tramo_barra] = FALSO;
        }
        puesta = b->por_poner == 0 || coloca_en_capas(b, a, a->capas[zona], libre, diam_min, competidores, c);
        if (!puesta) {
            // The altered layers are freed and the copy becomes the span's own list. Pointers to
            // the old layers or gaps are dead from here on.
            arr_DestruirPunteros(a->capas[zona], h_libera_capa);
            a->capas[zona] = copia;
            a->dz_sup = dz_sup;
            a->dz_inf = dz_inf;
            // Back at its old index, so the list keeps the order it had before the attempt.
            if (estaba) arr_InsertarPuntero(lista, pos_lista, (void *)r);
            if (!en_esquinas) c->primera[r->tramo_barra] = primera;
        } else {
            arr_DestruirPunteros(copia, h_libera_capa);
            // Frame bars are made only after every bar has found its place, so a failed attempt
            // leaves none to take back.
            genera_barras(r, b, c, &c->par);
        }
    }
    // Reached both when the free region is empty and when the bars did not all fit.
    if (!puesta) {
        if (c->errores != NULL)
            arr_AnyadirPuntero(c->errores, err_crea(codigo_error(r->tipo), r->tramo_barra, 0, 0, 0));
        barras_fuera(r, c);
    }
    rec_Libera(libre);
    arm_libera_barra(b);
    return puesta;
}

void arm_coloca_armado_portico(struct portico *p, array_t *armados, const array_t *tramos, const array_t *pilares,
                               const array_t *brochales, const array_t *vertices, const array_t *positivos,
                               const array_t *montajes, const array_t *montajes_alas, const array_t *negativos,
                               BOOL cimentacion, double recLat, double recSup, double recInf, double sepHorMin,
                               double sepVerMin, double dist_lateral, const struct ib_parametros_t *par_pos,
                               const struct ib_parametros_t *par_neg, double diam_vibrador, array_t *errores)
{
    ASERTO(p != NULL && par_pos != NULL && par_neg != NULL);
    if (p == NULL || par_pos == NULL || par_neg == NULL) return;
    // One vibrator gap a span.
    if (p->vibrador != NULL) mem_free(p->vibrador);
    // Cleared at once, so a frame without spans does not keep a pointer to freed memory.
    p->vibrador = NULL;
    p->numVibradores = p->numVigas;
    if (p->numVigas > 0) {
        p->vibrador = (struct vibrador *)mem_calloc(p->numVigas, sizeof *p->vibrador);
        for (uint16_t i = 0; i < p->numVigas; i++) p->vibrador[i] = {i, 0.0, diam_vibrador};
    }
    // The new bars are collected apart; the frame keeps its old list until the last lines.
    array_t *barras = arr_CrearPunteros();
    // Decides only about the four passes. The hairpins, flange bars and skin bars are placed even
    // when this is zero.
    const uint32_t n_barras = num(positivos) + num(montajes) + num(negativos);
    const uint32_t n_tramos = num(tramos);
    (void)montajes_alas;   // the spans' records hold them
    // The context holds a raw pointer into this vector, so it may be refilled between passes but
    // never resized.
    std::vector<BOOL> primera(n_tramos, CIERTO);
    struct arm_contexto_t c = {barras, errores, tramos, pilares, brochales, vertices, armados, primera.data(),
                               FALSO, FALSO, FALSO, recLat, recSup, recInf, sepHorMin, sepVerMin, *par_pos};
    // The hairpins of each span, its origin one first, before any other bar.
    for (uint32_t i = 0; i < num(armados); i++) {
        const struct arm_tramo *a = (const struct arm_tramo *)arr_GetPuntero(armados, i);
        for (const struct grampo *g : {a->grampo_org, a->grampo_ext}) {
            if (g == NULL) continue;
            struct arm_grampo_t d;
            arm_datos_grampo(g, a->tramo, &d);
            arm_coloca_grampo(a->tramo, &d, tramos, pilares, brochales, barras, dist_lateral, recLat, recSup, recInf,
                              sepHorMin, sepVerMin, errores);
        }
    }
    if (n_barras > 0 && n_tramos > 0) {
        auto pasada = [&](const array_t *lista, BOOL superior, BOOL con_clases, BOOL negativos_pasada,
                          const struct ib_parametros_t *par) {
            // Sorts a list of pointers of its own, leaving the caller's untouched.
            std::vector<const struct barra_t *> v;
            for (uint32_t i = 0; i < num(lista); i++) v.push_back((const struct barra_t *)arr_GetPuntero(lista, i));
            std::stable_sort(v.begin(), v.end(), [](const struct barra_t *x, const struct barra_t *y) {
                return bar_compara_orden(x, y) < 0;
            });
            c.superior = superior;
            c.con_clases = con_clases;
            c.pasada_negativos = negativos_pasada;
            c.par = *par;
            // Bars are placed one after another in the same layers, so each sees only what the
            // earlier ones left; changing the order changes the result.
            for (const struct barra_t *r : v) arm_coloca_barra(r, &c);
        };
        // In a foundation the zones swap: positive bars go to the top and the others to the
        // bottom.
        const BOOL zona_pos = cimentacion ? CIERTO : FALSO, zona_neg = !zona_pos;
        std::fill(primera.begin(), primera.end(), CIERTO);
        pasada(positivos, zona_pos, FALSO, FALSO, par_pos);
        array_t *m1 = arr_CrearPunteros(), *m2 = arr_CrearPunteros();
        if (montajes != NULL) {
            bar_montaje_de_posicion(m1, montajes, 1);
            bar_montaje_de_posicion(m2, montajes, 2);
        }
        // The other zone has corners of its own, so the flags used up by the positive bars are set
        // again.
        std::fill(primera.begin(), primera.end(), CIERTO);
        pasada(m1, zona_neg, FALSO, FALSO, par_neg);
        // From here no span tries its corners, whether or not the previous pass put bars there.
        std::fill(primera.begin(), primera.end(), FALSO);
        pasada(negativos, zona_neg, FALSO, CIERTO, par_neg);
        pasada(m2, zona_neg, CIERTO, FALSO, par_neg);
        arr_DestruirSiExiste(m1);
        arr_DestruirSiExiste(m2);
    }
    // The flange bars, then the skin bars, of each span: in the top zone,
    // anchored but not trimmed.
    c.superior = CIERTO;
    c.con_clases = c.pasada_negativos = FALSO;
    c.par = *par_neg;
    c.par.calcular_anclaje = CIERTO;
    c.par.recortar = FALSO;
    // The kind is the outer loop, so the flange bars of all spans are placed before the first skin
    // bar.
    for (int piel = 0; piel < 2; piel++)
        for (uint32_t i = 0; i < num(armados); i++) {
            struct arm_tramo *a = (struct arm_tramo *)arr_GetPuntero(armados, i);
            const struct barra_t *r = piel ? a->piel : a->montaje_ala;
            if (r == NULL || (!piel && !tr_armar_alas_tramo(a->tramo))) continue;
            ASERTO(r->tramo_barra == i);
            struct arm_barra *b = arm_crea_barra(r);
            // These two return CIERTO on failure, the opposite of arm_coloca_barra.
            const BOOL falla = piel ? arm_coloca_piel(b, a, recLat, recSup, recInf, sepHorMin, sepVerMin)
                                    : arm_coloca_montaje_alas(b, a, recLat, recSup, recInf, sepHorMin, sepVerMin);
            if (!falla)
                genera_barras(r, b, &c, &c.par);
            else {
                if (errores != NULL) arr_AnyadirPuntero(errores, err_crea(codigo_error(r->tipo), (int32_t)i, 0, 0, 0));
                barras_fuera(r, &c);
            }
            arm_libera_barra(b);
        }
    // The old bars are freed only now, and the frame becomes the owner of the new list.
    if (p->barras != NULL) arr_DestruirPunteros(p->barras, vig_libera_barra);
    p->barras = barras;
}
