// kirtab.cpp - the design's bar and stirrup sets from the job's beam tables
// (kirtab.h).
#include "kirtab.h"

#include <algorithm>

#include "datmater.h"
#include "obra.h"
#include "tabrec.h"

// Slack of a nanometre: a width typed as 0.30 and one computed as 0.30000000000000004 still meet
// the same limit.
#define TOL_RANGO 1e-9   // m

// Both ends count as inside, so a section on the limit shared by two adjoining ranges matches both
// entries.
static BOOL en_rango(double v, double min, double max) { return v >= min - TOL_RANGO && v <= max + TOL_RANGO; }

// Diameter i of the job's series s in metres, or 0 when it has none.
static double diametro(const datosRes_t *d, uint16_t s, unsigned i)
{
    // The indices come from the tables, so both are checked here. Both callers drop an entry whose
    // diameter comes back as 0.
    if (d->serie == NULL || s >= d->numSeries) return 0.;
    const serie_diametros_t &sd = d->serie[s];
    if (sd.diam == NULL || i >= sd.numDiams) return 0.;
    return sd.diam[i].diametro_mm / 1000.;
}

// One diameter's count of a bar entry; FALSO when it mixes diameters.
static BOOL una_barra(const tab_ent_vigas_t &e, uint16_t serie, const datosRes_t *d, kir_entrada_barras_t *r)
{
    // ind stays -1 until a group with bars fixes the diameter. Two bars and one bar of the same
    // index give num = 3.
    int num = 0, ind = -1;
    for (const tab_barras_t &g : {e.base, e.ref1, e.ref2}) {
        // Skipped before the comparison, so the index held by an empty group cannot make the entry
        // look mixed.
        if (g.numBarras == 0) continue;
        if (ind >= 0 && g.indDiam != ind) return FALSO;
        ind = g.indDiam;
        num += g.numBarras;
    }
    const double diam = ind >= 0 ? diametro(d, serie, (unsigned)ind) : 0.;
    if (num == 0 || diam <= 0.) return FALSO;
    *r = {(int16_t)num, diam};
    return CIERTO;
}

static void barras(const tabla_armado_t *t, const datosRes_t *d, double b, double h,
                   std::vector<kir_entrada_barras_t> *v)
{
    for (uint16_t i = 0; t->lista.vigas != NULL && i < t->numEntradas; i++) {
        const tab_ent_vigas_t &e = t->lista.vigas[i];
        kir_entrada_barras_t r;
        // una_barra goes last because it fills r, which is pushed only when it succeeds.
        if (en_rango(b, e.anchoMin, e.anchoMax) && en_rango(h, e.cantoMin, e.cantoMax) &&
            una_barra(e, t->diametros.serie, d, &r))
            v->push_back(r);
    }
    // Areas less than 1e-12 apart count as equal, so rounding noise does not reorder the entries.
    std::stable_sort(v->begin(), v->end(), [](const kir_entrada_barras_t &x, const kir_entrada_barras_t &y) {
        return kir_area_barras(&x) < kir_area_barras(&y) - 1e-12;
    });
}

static void estribos(const tabla_armado_t *t, const datosRes_t *d, double b, double h,
                     std::vector<kir_entrada_estribos_t> *v)
{
    for (uint16_t i = 0; t->lista.estr != NULL && i < t->numEntradas; i++) {
        const tab_ent_estr_t &e = t->lista.estr[i];
        // A hoop crosses the section twice: 1 x 2 hoops and 1 x 1 single legs give 2 * 2 + 1 = 5.
        const int ramas = 2 * e.cercos.veces * e.cercos.numero + e.ramas.veces * e.ramas.numero;
        const double diam = diametro(d, t->diametros.serie, e.indDiam);
        if (!en_rango(b, e.anchoMin, e.anchoMax) || !en_rango(h, e.cantoMin, e.cantoMax) || ramas <= 0 ||
            diam <= 0. || e.separacion <= 0.)
            continue;
        v->push_back({diam, (int16_t)ramas, e.separacion});
    }
    std::stable_sort(v->begin(), v->end(), [](const kir_entrada_estribos_t &x, const kir_entrada_estribos_t &y) {
        return kir_area_estribos(&x) < kir_area_estribos(&y) - 1e-12;
    });
}

// The top table of montage choice m and end form p; -1 when the series
// holds none of the four.
static int tabla_superior(const serie_vigas_t *s, BOOL m, BOOL p)
{
    auto tipo = [](BOOL mont, BOOL pat) {
        return mont ? (pat ? SV_TABLA_SUP_MONT_PATILLA : SV_TABLA_SUP_MONT_RECTA)
                    : (pat ? SV_TABLA_SUP_SIN_MONT_PATILLA : SV_TABLA_SUP_SIN_MONT_RECTA);
    };
    // With montage bars and a straight end the search runs montage straight, montage hooked, no
    // montage straight, no montage hooked.
    const int orden[4] = {tipo(m, p), tipo(m, !p), tipo(!m, p), tipo(!m, !p)};
    for (int k : orden)
        if (s->tabla[k] != NULL) return k;
    return -1;
}

void kir_tablas_superiores(const serie_vigas_t *s, const kir_criterio_tablas_t *c, int *izq, int *der)
{
    const kir_criterio_tablas_t defecto = {CIERTO, FALSO, FALSO};
    if (c == NULL) c = &defecto;
    *izq = tabla_superior(s, c->montaje, c->patillaIzq);
    *der = tabla_superior(s, c->montaje, c->patillaDer);
}

BOOL kir_tablas_de_obra(const datosRes_t *d, BOOL cimentacion, uint16_t serie, double b, double h,
                        const kir_criterio_tablas_t *criterio, kir_tablas_obra_t *out)
{
    // Emptied before any check, so an answer of FALSO leaves no sets or pointers from an earlier
    // call.
    out->inf.clear(), out->sup.clear(), out->supDer.clear(), out->estr.clear();
    out->t = {};
    if (d == NULL) return FALSO;
    const lista_series_vigas_t &l = cimentacion ? d->VigasCimentacion : d->VigasNormales;
    if (l.serie == NULL || serie >= l.numSeries) return FALSO;
    const serie_vigas_t &s = l.serie[serie];
    int izq = -1, der = -1;
    kir_tablas_superiores(&s, criterio, &izq, &der);
    const tabla_armado_t *inf = s.tabla[SV_TABLA_INF], *estr = s.tabla[SV_TABLA_ESTRIBOS];
    // Testing izq covers der too: each search tries all four top tables, so both are -1 or neither
    // is.
    if (inf == NULL || izq < 0 || estr == NULL) return FALSO;
    barras(inf, d, b, h, &out->inf);
    barras(s.tabla[izq], d, b, h, &out->sup);
    barras(s.tabla[der], d, b, h, &out->supDer);
    estribos(estr, d, b, h, &out->estr);
    // Taken last because filling a vector can move its storage. The pointers refer to out's own
    // lists: changing these, or copying out, leaves t out of step with them. A list may be empty,
    // with count 0, and the answer is still CIERTO.
    out->t = {(int)out->inf.size(), (int)out->sup.size(), (int)out->estr.size(), out->inf.data(), out->sup.data(),
              out->estr.data(), (int)out->supDer.size(), out->supDer.data()};
    return CIERTO;
}
