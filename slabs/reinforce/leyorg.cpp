// leyorg.cpp - source laws of alignments.
#define MODULO_FUENTE "leyorg (VESTRIN)"

#include "leyorg.h"

#include <cmath>
#include <cstdio>

#include "armrech.h"
#include "datmater.h"
#include "losanud.h"

// fyk / gamma_s of steel a, or 0 when the index is out of the table or gamma_s is not positive.
// cuantia_predet tests for that 0 before it divides or scales, so an unusable steel leaves the
// area unconverted instead of spoiling it.
static double fyd_acero(uint16_t a)
{
    if (a >= DatMater.numAceros || !(DatMater.acero[a].gamma_s > 0.0)) return 0.0;
    return DatMater.acero[a].fyk / DatMater.acero[a].gamma_s;
}

// Sums over the bars' segments, in grid steps, with a along the direction and b across it. Both
// results are zeroed first, so a NULL selection gives 0 and 0. Entries whose steel, series or
// diameter index falls outside DatMater are passed over without notice.
void cuantia_predet(double a, double b, const lc_predet_t *pr, double fydInf, double fydSup, double *pos, double *neg)
{
    *pos = *neg = 0.0;
    for (uint16_t i = 0; pr != NULL && i < pr->numRefuerzos; i++) {
        const lc_refuerzo_prede_t *r = &pr->refuerzo[i];
        if (r->tipoAcero >= DatMater.numAceros) continue;
        const acero_t *ac = &DatMater.acero[r->tipoAcero];
        if (ac->serie >= DatMater.numSeries || r->indiceDiam >= DatMater.serie[ac->serie].numDiams) continue;
        double area = DatMater.serie[ac->serie].diam[r->indiceDiam].area_m2 * 10000.0;
        const double fydCara = r->IoS == 'S' ? fydSup : fydInf, fydBarra = fyd_acero(r->tipoAcero);
        // Turns the bar's area into the equivalent area of the face's own steel: 2 cm2 of a steel
        // at 4000 on a face at 5000 count as 1.6 cm2. With either strength at 0 the area stays as
        // it is.
        if (fydCara > 0.0 && fydBarra > 0.0 && fydBarra != fydCara) area *= fydBarra / fydCara;
        for (uint16_t k = 0; k < r->numBarras; k++) {
            const lc_segmento_prede_t *s = &r->barras[k];
            // The test x2 > x1 keeps the divisions below from being by zero. A segment square to
            // the direction, or one stored with its ends swapped, therefore adds nothing.
            if (!(s->x1 <= a && a <= s->x2) || !(s->x2 > s->x1)) continue;
            const double y = s->y1 + (s->y2 - s->y1) / (s->x2 - s->x1) * (a - s->x1);
            const double d = fabs(y - b);
            if (!(d < 1.0)) continue;
            const double dx = s->x2 - s->x1, dy = s->y2 - s->y1, c2 = dx * dx / (dx * dx + dy * dy);
            // With a bar parallel to the direction and y - b = 0.25 the weight is 0.75, and the
            // alignment on its other side gets 0.25. A bar at 45 degrees has dx = dy, so c2 = 0.5
            // halves both shares.
            const double v = area * r->numRedondos * (1.0 - d) * c2;
            if (r->IoS == 'S') *neg += v;
            else *pos += v;
        }
    }
}

// alin = -1 is the mark of an empty law that lado_inicia tests, so it has to be reset together
// with the pieces.
void ley_org_libera(ley_org_t *l)
{
    l->trozo.clear();
    l->alin = -1;
}

static double proyeccion(const lo_malla_t *m, double x, double y)
{
    const lc_geometria_t *g = m->geometria;
    const double v = m->HoV == 'H' ? x * g->cos_alfa + y * g->sen_alfa : x * g->cos_beta + y * g->sen_beta;
    // Rounding to 1e-6 m before passing to cm removes the noise of the sines and cosines, so that
    // a true half such as 1234.5 reaches the tie rule of ley_org_construye as a half and not just
    // beside it.
    return floor(v * 1e6 + 0.5) / 1e6 * 100.0;
}

static BOOL de_calculo(const lo_punto_t &p, const lo_malla_t *m)
{
    // The order of the tests matters: the bound on losa comes before the index into DatosLosa, and
    // limit points carry LC_SIN_LOSA, which is no index.
    return p.IniContFin != 'L' && p.losa < m->numDeLosas && m->DatosLosa[p.losa].es_de_la_malla;
}

// A copy of p at abscisa, inserted; p keeps its values but no stretch mark.
static lo_punto_t copia(lo_punto_t *p, int32_t abscisa)
{
    // The copy is taken before p is cleared, so the 'I' or 'F' and the hinge move to the inserted
    // point. Exactly one of the two carries the mark afterwards, and the stretch now ends or
    // begins at the copy.
    lo_punto_t c = *p;
    c.abscisa = abscisa;
    c.auxiliar = 'S';
    p->IniContFin = ' ';
    p->articulado = 0;
    return c;
}

// The inserted points between the last two points of the piece.
static void inserta(std::vector<lo_punto_t> &v, const lo_malla_t *m)
{
    const size_t n = v.size();
    if (n < 2) return;
    lo_punto_t &a = v[n - 2], &b = v[n - 1];
    const BOOL ca = de_calculo(a, m), cb = de_calculo(b, m);
    const int32_t g = b.abscisa - a.abscisa;
    std::vector<lo_punto_t> nuevos;   // between a and b, in order
    if (ca && cb && a.IniContFin == 'F' && b.IniContFin == 'I' && g > 1) {
        // Stretches up to 5 cm apart are joined: with both marks and hinges cleared, the 'F' and
        // the 'I' become ordinary points of one longer stretch.
        if (g <= 5) {
            a.IniContFin = b.IniContFin = ' ';
            a.articulado = b.articulado = 0;
            return;
        }
        // Each stretch is lengthened 2 cm into the gap. With points at 500 and 530 the copies go
        // to 502 and 528; the gap is at least 6 cm here, so they cannot meet or cross.
        lo_punto_t pa = copia(&a, a.abscisa + 2), pb = copia(&b, b.abscisa - 2);
        for (lo_punto_t *c : {&pa, &pb})
            if (c->cuanNeg > 0.0f && c->cuanNeg_predet == 0.0f) c->cuanNeg += 0.0001f;
        nuevos.push_back(pa);
        // Over a wide gap the law drops to zero between the copies. Points at 500 and 600 give
        // copies at 502 and 598 and zeros at 512 and 588, one in the slab of either side.
        if (pb.abscisa - pa.abscisa > 60) {
            lo_punto_t z = pa;
            z.cuanPos = z.cuanNeg = z.cuanPos_predet = z.cuanNeg_predet = z.cortanteAbs = 0.0f;
            z.IniContFin = ' ', z.articulado = 0;
            z.abscisa = pa.abscisa + 10;
            nuevos.push_back(z);
            z.losa = pb.losa;
            z.abscisa = pb.abscisa - 10;
            nuevos.push_back(z);
        }
        nuevos.push_back(pb);
    } else if (ca != cb && g > 5) {
        // The copy comes from the calculated point and moves towards the other one, taking any
        // stretch mark with it. A gap of 200 cm moves it 15 cm, one of 100 cm moves it 30 cm, and
        // one of 20 cm puts it midway.
        lo_punto_t *p = ca ? &a : &b;
        const int32_t hacia = ca ? 1 : -1;
        int32_t E;
        if (g > 199) E = p->abscisa + hacia * 15;
        else if (g >= 60) E = p->abscisa + hacia * 30;
        else E = a.abscisa / 2 + b.abscisa / 2;
        nuevos.push_back(copia(p, E));
    }
    if (!nuevos.empty()) v.insert(v.end() - 1, nuevos.begin(), nuevos.end());
}

// Walks the elements once, opening a piece at a limit node and closing it at a limit of kind 3,
// with inserta run after each point. An alignment out of range or without elements gives an empty
// law and VS_BIEN. After a refusal ley can still hold the pieces closed before it.
int ley_org_construye(uint16_t alin, const lo_malla_t *m, ley_org_t *ley)
{
    ley_org_libera(ley);
    if (alin >= m->numAlins || m->alins[alin].numElems == 0) return VS_BIEN;
    ley->alin = alin;
    const lc_alineacion_t *al = &m->alins[alin];
    const char H = m->HoV;
    auto edificio = [&](uint16_t i, double *x, double *y) {
        lc_punto_elem_alin_de(H, al, alin, i, x, y);
        lc_malla_a_global(x, y, m->geometria);
    };
    double x, y;
    edificio(0, &x, &y);
    const double r0 = proyeccion(m, x, y);
    edificio((uint16_t)(al->numElems - 1), &x, &y);
    // Reference for exact halves: they round down below it and up from it, so rounding is
    // symmetrical about the middle of the alignment.
    const double medio = (r0 + proyeccion(m, x, y)) / 2.0;
    const double across = H == 'H' ? m->geometria->deltaY : m->geometria->deltaX;
    lo_trozo_t trozo;
    BOOL abierto = FALSO, origen = FALSO;
    for (uint16_t e = 0; e < al->numElems; e++) {
        const lc_elemento_t *el = &al->pElemAlin[e];
        const BOOL limite = el->indNudo < 0 || (uint32_t)el->indNudo < m->numNudosCont[1];
        // A limit node that the alignment merely passes through leaves no point and neither opens
        // nor closes a piece.
        if (limite && el->IniContFin == LC_ICF_CONT) continue;
        double gx, gy;
        lc_punto_elem_alin_de(H, al, alin, e, &gx, &gy);
        double bx = gx, by = gy;
        lc_malla_a_global(&bx, &by, m->geometria);
        lo_punto_t p{};
        p.articulado = lc_elem_alin_marcado(al, e) ? 1 : 0;
        if (!abierto) {
            if (!limite || p.articulado)
                return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %c%u, elemento %u: un tramo empieza %s; calcule la obra",
                                  (unsigned)m->mallaabs + 1, H, (unsigned)alin + 1, (unsigned)e + 1,
                                  limite ? "en una articulaci\xA2n" : "en un nudo de losa");
            trozo = lo_trozo_t{};
            abierto = CIERTO;
            // The law's origin is the first limit that opens a piece, and it stays so even if that
            // piece is dropped later.
            if (!origen) ley->x0 = bx, ley->y0 = by, origen = CIERTO;
        }
        p.auxiliar = 'N';
        p.IniContFin = el->IniContFin == 1 ? 'I' : el->IniContFin == 3 ? 'F' : ' ';
        if (el->IniContFin == LC_ICF_CONT) p.articulado = 0;
        if (limite) {
            p.IniContFin = 'L';
            p.losa = LC_SIN_LOSA;
        } else {
            p.losa = lc_losa_de_nudo(el->indNudo);
            if (p.losa == LC_SIN_LOSA_NUDO)
                return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %c%u, elemento %u: el nudo %d no es de la malla",
                                  (unsigned)m->mallaabs + 1, H, (unsigned)alin + 1, (unsigned)e + 1, (int)el->indNudo);
            trozo.cantoExt = (uint16_t)(m->DatosLosa[p.losa].canto * 100.0);
            // cantoOrg is set by the first slab node of the piece, while cantoExt is overwritten
            // at each one and ends as the depth of the last slab.
            if (trozo.cantoOrg == 0) trozo.cantoOrg = trozo.cantoExt;
        }
        // Hinges on continuing elements were cleared above, so what arrives here is a hinge on a
        // limit or on an unmarked point. The redistribution looks for hinges at 'I' and 'F'
        // points, where a stretch has an end.
        if (p.articulado && p.IniContFin != 'I' && p.IniContFin != 'F')
            return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %c%u, elemento %u: una articulaci\xA2n dentro de un tramo",
                              (unsigned)m->mallaabs + 1, H, (unsigned)alin + 1, (unsigned)e + 1);
        const double v = proyeccion(m, bx, by), f = floor(v);
        // With medio at 1000, 234.5 becomes 234 and 1234.5 becomes 1235. The margin of 0.00001 on
        // both sides lets a value a hair off the half still count as one.
        p.abscisa = (int32_t)((f + 0.49999 > v || (v <= f + 0.50001 && v < medio)) ? f : f + 1);
        if (!limite && lc_es_nudo_de_calculo(el->indNudo, m->mallaabs)) {
            // Global node numbers run slab after slab behind the limit nodes, so subtracting the
            // slab's first number gives the node's index within it, which the result readers take.
            const uint32_t nudo = (uint32_t)el->indNudo - m->numNudosCont[p.losa + 1];
            double q[4], env[6];
            const BOOL leido = (m->cuaBloque != NULL ? lc_lee_cuantias_bloque(m->cuaBloque, m->datos, p.losa, nudo, q)
                                                     : lc_lee_cuantias_nudo(m->cua, m->datos, m->grupo, m->mallaEnGrupo,
                                                                            p.losa, nudo, q)) &&
                               (m->envBloque != NULL
                                    ? lc_lee_envolventes_bloque(m->envBloque, m->datos, p.losa, nudo, env)
                                    : lc_lee_envolventes_nudo(m->env, m->datos, m->grupo, m->mallaEnGrupo, p.losa, nudo,
                                                              env));
            if (!leido)
                return vs_rechaza(VS_FICHEROS, "malla %u, losa %u, nudo %u: no se leen sus resultados",
                                  (unsigned)m->mallaabs + 1, (unsigned)p.losa + 1, (unsigned)nudo);
            p.cuanPos = (float)(H == 'H' ? q[0] : q[1]);
            p.cuanNeg = (float)-(H == 'H' ? q[2] : q[3]);
            p.cortanteAbs = (float)(H == 'H' ? env[4] : env[5]);
            double pp = 0, pn = 0;
            // gx and gy are still grid coordinates here, unlike bx and by. They are swapped for
            // 'V' so that the first argument runs along the alignment. The areas are then divided
            // by the grid spacing across it: 3 cm2 at a spacing of 0.8 give 3.75.
            cuantia_predet(H == 'H' ? gx : gy, H == 'H' ? gy : gx, m->predet, m->fydInf, m->fydSup, &pp, &pn);
            p.cuanPos_predet = (float)(pp / across), p.cuanNeg_predet = (float)(pn / across);
            // From here cuanPos and cuanNeg hold what remains after the predefined part, which is
            // kept beside them. The difference is not clamped, so it can be negative.
            p.cuanPos -= p.cuanPos_predet, p.cuanNeg -= p.cuanNeg_predet;
        } else if (!limite) {
            p.auxiliar = 'S';
        }
        trozo.punto.push_back(p);
        inserta(trozo.punto, m);
        // The size test stops the limit that has just opened a piece from closing it as well.
        if (limite && el->IniContFin == 3 && trozo.punto.size() > 1) {
            BOOL calculo = FALSO;
            for (size_t k = 1; k + 1 < trozo.punto.size(); k++)
                if (de_calculo(trozo.punto[k], m)) calculo = CIERTO;
            if (trozo.punto.size() >= 3 && calculo) ley->trozo.push_back(trozo);
            abierto = FALSO;
        }
    }
    if (abierto)
        return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %c%u: un tramo queda sin cerrar; calcule la obra",
                          (unsigned)m->mallaabs + 1, H, (unsigned)alin + 1);
    if (ley->trozo.empty()) ley_org_libera(ley);
    return VS_BIEN;
}

/* ---------------------------------------------------------------- the walk over a neighbour */

static char s_motivo[160] = "";

// The text is set when a walk call fails and is not cleared by a later success, so it is worth
// reading only right after a FALSO.
const char *lo_motivo(void) { return s_motivo; }

static void miembro(const lo_punto_t &p, int32_t *E, int16_t *losa, float *pos, float *neg, float *cort)
{
    *E = p.abscisa;
    *losa = p.losa == LC_SIN_LOSA ? (int16_t)-1 : (int16_t)p.losa;
    *pos = p.cuanPos, *neg = p.cuanNeg, *cort = p.cortanteAbs;
}

// The next point that is not 'L' after (t, i), later pieces included.
static BOOL siguiente(const ley_org_t *l, int32_t *t, int32_t *i, BOOL mismo_trozo)
{
    int32_t a = *t, b = *i + 1;
    while (a < (int32_t)l->trozo.size()) {
        const std::vector<lo_punto_t> &v = l->trozo[(size_t)a].punto;
        for (; b < (int32_t)v.size(); b++)
            if (v[(size_t)b].IniContFin != 'L') {
                *t = a, *i = b;
                return CIERTO;
            }
        if (mismo_trozo) return FALSO;
        a++, b = 0;
    }
    return FALSO;
}

static void acaba(datos_lado_t *d) { d->trozoLey2 = d->puntoLey2 = -1; }

BOOL lado_inicia(const ley_org_t *l, datos_lado_t *d)
{
    *d = datos_lado_t{};
    acaba(d);
    if (l->alin < 0 || l->trozo.empty()) return CIERTO;
    int32_t t = 0, i = -1;
    if (!siguiente(l, &t, &i, FALSO)) return CIERTO;
    const lo_punto_t &p = l->trozo[(size_t)t].punto[(size_t)i];
    if (p.IniContFin != 'I') return (snprintf(s_motivo, sizeof s_motivo, "la ley no empieza por un punto 'I'"), FALSO);
    miembro(p, &d->abscisa1, &d->losa1, &d->pos1, &d->neg1, &d->cort1);
    if (!siguiente(l, &t, &i, CIERTO)) return (snprintf(s_motivo, sizeof s_motivo, "tramo de un solo punto"), FALSO);
    miembro(l->trozo[(size_t)t].punto[(size_t)i], &d->abscisa2, &d->losa2, &d->pos2, &d->neg2, &d->cort2);
    d->trozoLey2 = t, d->puntoLey2 = i;
    return CIERTO;
}

BOOL lado_avanza(const ley_org_t *l, datos_lado_t *d)
{
    // A finished walk has -1 in both locators and is refused here, so callers must look at
    // trozoLey2 before advancing.
    if (d->trozoLey2 < 0 || d->trozoLey2 >= (int32_t)l->trozo.size() || d->puntoLey2 <= 0 ||
        d->puntoLey2 >= (int32_t)l->trozo[(size_t)d->trozoLey2].punto.size())
        return (snprintf(s_motivo, sizeof s_motivo, "recorrido de la vecina fuera de su ley"), FALSO);
    int32_t t = d->trozoLey2, i = d->puntoLey2;
    // An 'F' is never paired with the 'I' after it, so nothing is interpolated across the gap.
    // Points I 100, 200, F 300, I 500, F 600 give the pairs 100-200, 200-300 and 500-600.
    if (l->trozo[(size_t)t].punto[(size_t)i].IniContFin == 'F') {
        do {
            if (!siguiente(l, &t, &i, FALSO)) {
                acaba(d);
                return CIERTO;
            }
        } while (l->trozo[(size_t)t].punto[(size_t)i].IniContFin != 'I');
    }
    miembro(l->trozo[(size_t)t].punto[(size_t)i], &d->abscisa1, &d->losa1, &d->pos1, &d->neg1, &d->cort1);
    if (!siguiente(l, &t, &i, FALSO)) {
        acaba(d);
        return CIERTO;
    }
    miembro(l->trozo[(size_t)t].punto[(size_t)i], &d->abscisa2, &d->losa2, &d->pos2, &d->neg2, &d->cort2);
    d->trozoLey2 = t, d->puntoLey2 = i;
    return CIERTO;
}

BOOL lado_interpola(const datos_lado_t *d, const lc_punto_ley_t *p, double *pos, double *neg, double *cort,
                    int16_t *losa)
{
    if ((p->IniContFin == 'I' || p->IniContFin == 'F') && p->cuanPos == 0.0f && p->cuanNeg == 0.0f) {
        *pos = *neg = 0.0;
        if (cort != NULL) *cort = 0.0;
        *losa = -1;
        return CIERTO;
    }
    const int32_t x = p->abscisa;
    // The outputs are not touched in this case, so the caller must have loaded them with p's own
    // values beforehand.
    if (x < d->abscisa1) return CIERTO;
    if (x > d->abscisa2) return (snprintf(s_motivo, sizeof s_motivo, "el punto %d pasa de la vecina (%d)", (int)x, (int)d->abscisa2), FALSO);
    if (x == d->abscisa1 || d->abscisa2 == d->abscisa1) {
        *pos = d->pos1, *neg = d->neg1, *losa = d->losa1;
        if (cort != NULL) *cort = d->cort1;
        return CIERTO;
    }
    // In a pair 100-300 a point at 150 has f = 0.25: quantities 2 and 6 give 3, and the slab is
    // the first member's. From f = 0.5 on it is the second's.
    const double f = (double)(x - d->abscisa1) / (d->abscisa2 - d->abscisa1);
    *pos = d->pos1 + f * (d->pos2 - d->pos1);
    *neg = d->neg1 + f * (d->neg2 - d->neg1);
    if (cort != NULL) *cort = d->cort1 + f * (d->cort2 - d->cort1);
    *losa = f < 0.5 ? d->losa1 : d->losa2;
    return CIERTO;
}
