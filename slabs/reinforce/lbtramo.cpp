// lbtramo.cpp - the bars of one face of one stretch.
#include "lbtramo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "agrupcor.h"
#include "armrech.h"
#include "lbcalc.h"
#include "lbextrem.h"
#include "lbinnece.h"
#include "lbley.h"
#include "losarcom.h"
#include "losatab.h"
#include "mallarm.h"

namespace {

// Lays the bars of one face of one stretch by repeated passes over its law. A pass works out the
// need of each point, places a package at the greatest need, takes its area off and goes on until
// none is left. When a bar is too long or two bars should be one, the pass changes the law and
// asks for a new pass, which starts without bars. Once a pass ends, bars asked for by groups are
// added, and the bottom face's bars are lengthened, joined, pruned and fitted to their groups
// again. A trozo_t carries the stretch, its limits and the needs through these steps.
const double EPS = 0.01;

// The state of one stretch while it is laid. Ley is the caller's law and is changed in place, so
// what one pass alters is seen by the next.
struct trozo_t {
    lc_trozo_t *Ley;
    const lc_maximos_trozo_t *Max;
    const lb_contexto_trozo_t *c;
    const lb_malla_t *m;
    const serie_diametros_t *d;
    // The longest bar allowed, in metres, hooks included.
    double L;
    BOOL montaje;
    double medio;   // the fixed half overlap of the code
    // One entry per point of Ley, with the same index; laid bars are taken off here while the law
    // keeps its full values.
    std::vector<lb_necesidad_t> nec;
    // For each bar, the point whose need called for it. It runs parallel to the bar vector during
    // the passes and barras_de_grupos, so both must grow and shrink together; the later
    // bottom-face steps no longer keep it up.
    std::vector<int> pos;
};

// The law stores abscissae in centimetres, while bars, limits and lengths here are in metres.
double X(const lc_trozo_t *L, int i) { return L->punto[i].abscisa / 100.0; }

// barra is the index from 0, printed from 1; a negative one makes the message speak of the whole
// stretch. The result is the positive refusal code, which pasada negates to keep it apart from its
// own 1.
int rechaza(const trozo_t &t, int barra, const char *motivo)
{
    const lb_malla_t *m = t.m;
    if (barra >= 0)
        return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %u %c, cara %s, tramo %d, barra %d: %s", (unsigned)m->malla,
                          (unsigned)t.c->alin + 1, t.c->HoV, t.c->IoS == 'I' ? "inferior" : "superior", t.c->trozo + 1,
                          barra + 1, motivo);
    return vs_rechaza(VS_FICHEROS, "malla %u, alineaci\xA2n %u %c, cara %s, tramo %d: %s", (unsigned)m->malla,
                      (unsigned)t.c->alin + 1, t.c->HoV, t.c->IoS == 'I' ? "inferior" : "superior", t.c->trozo + 1,
                      motivo);
}

double cantidad(const lc_punto_ley_t &p, char IoS) { return IoS == 'I' ? p.cuanPos : p.cuanNeg; }
double minimo(const lc_punto_ley_t &p, char IoS) { return IoS == 'I' ? p.cuanPosMin : p.cuanNegMin; }

double area(const trozo_t &t, const barra_losa_t &b)
{
    // The two area functions take diameter and cada in opposite order, so the arguments must not
    // be lined up alike.
    return t.m->Reti_o_Losa == 'R' ? lc_area_nervio(b.cada, (uint16_t)b.indfi, t.d)
                                   : lc_area_losa((uint16_t)b.indfi, b.cada, t.d);
}

// The length to cut from stock: the straight part plus both hooks. It is this sum, not the
// straight part, that is held against L.
double largo(const barra_losa_t &b) { return b.abscext - b.abscorg + b.patorg + b.patext; }

// The need of every point: the face's quantities less the base there.
BOOL llena_necesidad(trozo_t &t)
{
    const char IoS = t.c->IoS;
    lc_trozo_t *L = t.Ley;
    t.nec.assign(L->numpuntos, lb_necesidad_t{0.0, 0.0});
    for (int i = 0; i < L->numpuntos; i++) {
        lc_punto_ley_t &p = L->punto[i];
        double base = 0.0;
        if (!lc_cuantia_base_punto(&p, t.c->HoV, IoS, t.m, FALSO, &base)) return FALSO;
        // Either value may be negative, meaning that the base reinforcement more than covers the
        // point.
        t.nec[(size_t)i] = lb_necesidad_t{cantidad(p, IoS) - base, minimo(p, IoS) - base};
        // a drop panel's top face always gets a bar
        if (IoS == 'S' && t.nec[(size_t)i].minima <= 0.0 && p.losa < t.m->numdelosas && i > 0 &&
            i + 1 < L->numpuntos && t.m->losas[p.losa].tipo == 'A' &&
            (L->punto[i + 1].abscisa - p.abscisa > 1 || p.abscisa - L->punto[i - 1].abscisa > 1)) {
            BOOL cubierto = FALSO;
            // Only a point the base leaves uncovered is given a token need.
            if (!lb_punto_cubierto(&p, t.c->HoV, IoS, t.m, t.montaje, &cubierto)) return FALSO;
            if (!cubierto) {
                // 0.0001 is just enough for the search of the greatest need to see the point. It
                // goes into the law as well, so a merge and later passes find the same minimum.
                p.cuanNegMin = (float)(base + 0.0001);
                t.nec[(size_t)i].minima = 0.0001;
            }
        }
    }
    return CIERTO;
}

// The outermost reach of the bars of the package of bar k up to k: the
// smallest origin less its hook and the largest end plus its hook.
void alcance(const std::vector<barra_losa_t> &B, int k, double *menor, double *mayor)
{
    // Steps back to the first bar of the package: bar 5 with package number 2 starts at 3. Bars
    // after k are left out, as they may not have their final ends yet.
    int j = k - (int)B[(size_t)k].numero_en_paquete;
    *menor = 1e30, *mayor = -1e30;
    for (; j <= k; j++) {
        *menor = std::min(*menor, B[(size_t)j].abscorg - B[(size_t)j].patorg);
        *mayor = std::max(*mayor, B[(size_t)j].abscext + B[(size_t)j].patext);
    }
}

// Declared ahead because lb_condicion_solape, outside this namespace, calls it before its body.
int condicion(const trozo_t &t, const std::vector<barra_losa_t> &B, int k, int p);

BOOL borde(const trozo_t &t, double x, double y)
{
    BOOL bien = CIERTO;
    // Rounded to whole centimetres to match the law. An empty or reversed span has no border, and
    // neither has one where the lookup fails.
    const int32_t a = (int32_t)lround(x * 100.0), b = (int32_t)lround(y * 100.0);
    if (a >= b) return FALSO;
    return lb_hay_borde_losa(a, b, t.Ley, &bien) && bien;
}

// The support maxima (m) below and above x.
BOOL maximo_bajo(const trozo_t &t, double x, double *v)
{
    // The last maximum below x wins, which is the nearest one because the list is taken to run
    // upwards; maximo_sobre stops at its first hit for the same reason. Without a hit *v is left
    // alone.
    BOOL hay = FALSO;
    if (t.Max == NULL) return FALSO;
    for (int i = 0; i < t.Max->numMaximos; i++)
        if (t.Max->listaMaximos[i] / 100.0 < x) *v = t.Max->listaMaximos[i] / 100.0, hay = CIERTO;
    return hay;
}
BOOL maximo_sobre(const trozo_t &t, double x, double *v)
{
    if (t.Max == NULL) return FALSO;
    for (int i = 0; i < t.Max->numMaximos; i++)
        if (t.Max->listaMaximos[i] / 100.0 > x) {
            *v = t.Max->listaMaximos[i] / 100.0;
            return CIERTO;
        }
    return FALSO;
}

}  // namespace

int lb_condicion_solape(const std::vector<barra_losa_t> &B, int k, int p, char IoS, const lc_trozo_t *Ley,
                        const lc_maximos_trozo_t *Maximos, const lb_malla_t *m)
{
    // The lap test reads only the mesh and the face from the context, so direction, alignment and
    // stretch are fillers and the groups and callbacks stay NULL. The diameter table can be NULL
    // too, as no area is worked out.
    const lb_contexto_trozo_t c{m, 'H', IoS, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL};
    trozo_t t{const_cast<lc_trozo_t *>(Ley), Maximos, &c, m, NULL, m->tablaArm->longitud_maxima, FALSO,
              lb_medio_solape(m->norma), {}, {}};
    return condicion(t, B, k, p);
}

namespace {

// Tells whether bars k and p lie so that one bar should replace them. The result is 0 for no, 1 to
// 12 for the case that matched, and -1 where a bottom case matched but a slab border lies at the
// joint. The caller merges only on a positive value. The cases are tried in order and the first
// match decides.
int condicion(const trozo_t &t, const std::vector<barra_losa_t> &B, int k, int p)
{
    const barra_losa_t &K = B[(size_t)k], &P = B[(size_t)p];
    const BOOL sup = t.c->IoS == 'S';
    // the bottom face laps by the larger bar's lap, half of it a side
    double medio = t.medio, solape = 0.0;
    // With a lap of 0.60 m for the larger bar, half less EPS is 0.29 m, which replaces the fixed
    // half lap if that is smaller.
    if (!sup && lb_solape_inferior(t.m, (uint16_t)K.indfi, (uint16_t)P.indfi, &solape))
        medio = std::max(medio, solape / 2 - EPS);
    const double s = sup ? 0.0 : medio;
    const BOOL otras = K.numero_en_paquete > 0 && P.numero_en_paquete > 0;
    // How far apart the ends may be and still count as meeting. The top face allows a gap; on the
    // bottom face the negative value demands more overlap, except between two further bars of
    // packages.
    const double a = sup ? 0.3 : otras ? 0.0 : -2.0 * medio;
    const BOOL distintas = K.indfi != P.indfi || K.cada != P.cada || K.numero_en_paquete > 0 || P.numero_en_paquete > 0;
    // Bars that differ in diameter or spacing, or belong to a package's further bars, are merged
    // only up to 0.8 of the longest bar: 9.60 m when L is 12 m.
    const double lambda = distintas ? 0.8 * t.L : t.L;
    double Lk, Mk, Op, Np;
    alcance(B, k, &Lk, &Mk);
    alcance(B, p, &Op, &Np);
    const double oK = K.abscorg, eK = K.abscext, oP = P.abscorg, eP = P.abscext;
    const double poK = K.patorg, peK = K.patext, poP = P.patorg, peP = P.patext;
    const double envolvente = std::max(Mk, Np) - std::min(Lk, Op);
    // 1: K begins at P's end
    if (!(poK != 0.0 || peP != 0.0 || oK + s + EPS - a > eP - (s + EPS) || Lk + EPS < Op || Mk - Op > lambda)) {
        // On the bottom face two bars that each run well past the joint stay apart if a slab
        // border lies in the overlap.
        if (sup || !(eK >= eP + 0.8 && oP <= oK + 0.8 && borde(t, oK, eP))) return 1;
        return -1;
    }
    // 2: K ends at P's start
    if (!(poP != 0.0 || peK != 0.0 || Mk - EPS > Np || a + eK - s - EPS < s + EPS + oP || Np - Lk > lambda)) {
        if (sup || !(eP >= eK + 0.5 && oK <= oP + 0.8 && borde(t, oP, eK))) return 2;
        return -1;
    }
    // Cases 3 and 4 repeat the test with the ends the calculation asked for, before any
    // lengthening, and limit the whole reach of both bars.
    if (poK == 0.0 && peP == 0.0 && K.abscorg_calculo - a <= P.abscext_calculo && P.abscorg_calculo <= K.abscorg_calculo &&
        envolvente <= lambda)
        return sup || !borde(t, K.abscorg_calculo, P.abscext_calculo) ? 3 : -1;
    if (poP == 0.0 && peK == 0.0 && P.abscext_calculo >= K.abscext_calculo && K.abscext_calculo + a >= P.abscorg_calculo &&
        envolvente <= lambda)
        return sup || !borde(t, P.abscorg_calculo, K.abscext_calculo) ? 4 : -1;
    // Bars that start or end together may use the full length L, not the reduced one. When the
    // origins agree but the reach is too long, the common end is not looked at.
    if (fabs(oP - oK) < EPS) {
        if (std::max(Mk, Np) - Op <= t.L) return 5;
    } else if (fabs(eP - eK) < EPS) {
        if (Np - std::min(Lk, Op) <= t.L) return 6;
    }
    const BOOL primeras = K.numero_en_paquete == 0 && P.numero_en_paquete == 0;
    // A first bar without hooks lying wholly inside another first bar adds nothing in length, so
    // no length limit is tested in cases 7 and 8.
    if (primeras && poP == 0.0 && peP == 0.0 && oP >= oK && eP <= eK) return 7;
    if (primeras && poK == 0.0 && peK == 0.0 && oP <= oK && eK <= eP) return 8;
    // Two bars both longer than 1.50 m are left to lap; cases 9 and 10 are for pairs with at least
    // one short bar.
    const BOOL largas = eK - oK > 1.5 && eP - oP > 1.5;
    if (poK == 0.0 && peP == 0.0 && oK - a <= eP && oP <= oK + EPS && !largas && Mk - Op <= lambda) return 9;
    if (poP == 0.0 && peK == 0.0 && oP <= eK + a && eK - EPS <= eP && !largas && Np - Lk <= lambda) return 10;
    // Cases 11 and 12 join bottom bars that do not touch but share both cut limits. The comparison
    // with the other bar's middle checks that no support maximum lies between the two middles, and
    // a long gap also keeps them apart.
    if (!sup && primeras && fabs(K.abscLimIzq - P.abscLimIzq) < 1e-6 && fabs(K.abscLimDer - P.abscLimDer) < 1e-6 &&
        envolvente <= lambda) {
        const double mK = (K.abscorg_calculo + K.abscext_calculo) / 2, mP = (P.abscorg_calculo + P.abscext_calculo) / 2;
        double v = 0.0;
        if (oK >= eP) {
            if ((!maximo_bajo(t, mK, &v) || v < mP) &&
                !lb_hay_hueco_largo((int32_t)lround(P.abscext_calculo * 100), (int32_t)lround(K.abscorg_calculo * 100), t.Ley))
                return 11;
        } else if (eK <= oP) {
            if ((!maximo_sobre(t, mK, &v) || v > mP) &&
                !lb_hay_hueco_largo((int32_t)lround(K.abscext_calculo * 100), (int32_t)lround(P.abscorg_calculo * 100), t.Ley))
                return 12;
        }
    }
    return 0;
}

// The merge of two bars: the minimum between their maxima raised to the
// smaller uncovered need of the two.  0 nothing to merge, 1 merged (the law
// changed), -1 a merge that changes nothing.
int fusiona(trozo_t &t, int k, int p)
{
    lc_trozo_t *L = t.Ley;
    const char IoS = t.c->IoS;
    int a = std::min(t.pos[(size_t)k], t.pos[(size_t)p]), b = std::max(t.pos[(size_t)k], t.pos[(size_t)p]);
    // A maximum on the first or last point of the stretch is not merged.
    if (a <= 0 || b >= L->numpuntos - 1) return 0;
    // Points more than 1.50 m apart say too little about what lies between them, so the minimum is
    // not carried across.
    for (int i = a; i < b; i++)
        if (L->punto[i + 1].abscisa - L->punto[i].abscisa > 150) return 0;
    auto sin_cubrir = [&](int i, double *v) {
        double base = 0.0;
        // Taken from the law and not from t.nec, where the bars already laid have been subtracted.
        if (!lc_cuantia_base_punto(&L->punto[i], t.c->HoV, IoS, t.m, FALSO, &base)) return FALSO;
        *v = std::max(cantidad(L->punto[i], IoS), minimo(L->punto[i], IoS)) - base;
        return CIERTO;
    };
    double va = 0.0, vb = 0.0;
    if (!sin_cubrir(a, &va) || !sin_cubrir(b, &vb)) return -1;
    // With 3.2 and 2.1 uncovered at the two maxima, every point between is raised to at least 2.1,
    // so the next pass sees one continuous need. The floor of 0.0001 keeps the need positive when
    // the base covers one of them.
    const double relleno = std::max(std::min(va, vb), 0.0001);
    BOOL cambio = FALSO;
    for (int i = a; i <= b; i++) {
        double base = 0.0;
        lc_punto_ley_t &q = L->punto[i];
        if (!lc_cuantia_base_punto(&q, t.c->HoV, IoS, t.m, FALSO, &base)) return -1;
        // Points that already ask for as much keep their minimum. If this holds for all of them
        // nothing changes, and the caller must not lay again, since the next pass would repeat
        // this one.
        if (minimo(q, IoS) - base < relleno - 1e-7) {
            (IoS == 'I' ? q.cuanPosMin : q.cuanNegMin) = (float)(base + relleno);
            cambio = CIERTO;
        }
    }
    return cambio ? 1 : -1;
}

// A bar longer than L where no cut fits: L long, centred on its maximum,
// within the ends the calculation asked for and its cut limits, without
// hooks; *origen and *extremo become the points it covers.
void limita(trozo_t &t, barra_losa_t *b, int posicion, int *origen, int *extremo)
{
    const lc_trozo_t *L = t.Ley;
    const double x = X(L, posicion);
    // The bar stays 2 cm inside its cut limits and does not grow beyond the ends it had.
    const double izq = std::max(b->abscLimIzq + 0.02, b->abscorg), der = std::min(b->abscLimDer - 0.02, b->abscext);
    double o = x - t.L / 2, e = x + t.L / 2;
    // The window is slid, not cut, when it passes one side: L = 12 and x = 10 give 4 to 16, and a
    // left bound of 5 makes it 5 to 17. Only if the room is shorter than L do the final max and
    // min trim it.
    if (o < izq) e += izq - o, o = izq;
    if (e > der) o -= e - der, e = der;
    b->abscorg = std::max(o, izq), b->abscext = std::min(e, der);
    b->patorg = b->patext = 0.0;
    // The covered points are narrowed towards the maximum but not past it, so the area is taken
    // off only where the shortened bar reaches, and the rest of the need stays for other packages.
    int i = *origen;
    while (i < posicion && X(L, i) < b->abscorg - 1e-9) i++;
    int k = *extremo;
    while (k > posicion && X(L, k) > b->abscext + 1e-9) k--;
    *origen = i, *extremo = k;
}

void aviso_factor(void *datos, const char *opcion, double valor, double norma)
{
    // Called back from lb_porcentajes_negativos, which is given the stretch context as its data;
    // the text then goes on with the context's own datos.
    const lb_contexto_trozo_t *c = (const lb_contexto_trozo_t *)datos;
    if (c->aviso == NULL) return;
    const std::string s = lb_formatea("%s = %.2f por debajo de %.2f de la norma: se arma con %.2f", opcion, valor, norma, norma);
    c->aviso(c->datos, s.c_str());
}

// 1 the pass ended asking for a re-lay, 0 done, else a refusal code (< 0
// as -code).
int pasada(trozo_t &t, std::vector<barra_losa_t> &B, BOOL admite, const agr_tramo_t &tramo, lb_cuenta_trozo_t &cuenta)
{
    lc_trozo_t *L = t.Ley;
    const char IoS = t.c->IoS, HoV = t.c->HoV;
    const lb_malla_t *m = t.m;
    // Each pass starts without bars; what carries over from the one before is the changed law.
    B.clear(), t.pos.clear();
    if (!llena_necesidad(t)) return -rechaza(t, -1, lb_motivo_calc());
    if (lb_corta_tramos_largos(t.L, L, t.Max, &t.nec, m, IoS) < 0) return -rechaza(t, -1, lb_motivo_ley());
    // The four group tables are ordered H bottom, V bottom, H top, V top: V and the top face give
    // 1 + 2 = 3.
    if (t.c->grupos != NULL && !tramo.corte.empty() &&
        !lb_necesidad_agrupaciones(L, &t.nec, &tramo, &t.c->grupos[(HoV != 'H') + 2 * (IoS != 'I')], m, HoV, IoS))
        return -rechaza(t, -1, lb_motivo_ley());
    // a waffle mesh's bars come from the face's waffle table
    const tabla_armado_t *tabla = m->Reti_o_Losa == 'R' ? (IoS == 'I' ? m->tablaArm->retiInf : m->tablaArm->retiSup)
                                                         : lc_tabla_armado(m->tablaArm, IoS, m->cimentacion);
    if (tabla == NULL) return -rechaza(t, -1, "la cara no tiene tabla de armado");
    // every package takes need off at least its own maximum: more packages
    // than points twice over is the layout's own fault
    for (int paquetes = 0;; paquetes++) {
        // For 20 points the pass gives up after 49 packages instead of looping for ever.
        if (paquetes > 2 * L->numpuntos + 8) return -rechaza(t, -1, "la necesidad no baja con las barras");
        double mayor = 0.0;
        int p = -1;
        if (!lb_maxima_necesidad(L, &t.nec, IoS, B, &mayor, &p)) return -rechaza(t, -1, lb_motivo_ley());
        // The normal end of the pass. The negated test also stops on a value that is not a number.
        if (p < 0 || !(mayor > 0.0)) break;
        const uint16_t losa = L->punto[p].losa;
        if (losa >= m->numdelosas) return -rechaza(t, -1, lb_formatea("el punto a %ld cm no tiene losa", (long)L->punto[p].abscisa).c_str());
        const double canto = m->losas[losa].canto;
        int izq = 0, der = 0, izqC = 0, derC = 0;
        // Two ranges are needed: izq and der bound where the bar may be cut, while izqC and derC
        // bound the points its package has to cover.
        if (!lb_limites_corte(IoS, p, L, &izq, &der) || !lb_limites_cubrir(IoS, p, L, &izqC, &derC))
            return -rechaza(t, -1, lb_formatea("sin l\xA1mites en el punto a %ld cm", (long)L->punto[p].abscisa).c_str());
        vs_par_base_t base{0, 0};
        if (!lc_armado_base_tramo(L, izqC, derC, HoV, IoS, m, &base)) return -rechaza(t, -1, lb_motivo_calc());
        lb_armado_t armado{};
        const int r = m->Reti_o_Losa == 'R'
                          ? lb_elige_armado_reticular(IoS, tabla, base.indfi, base.cada, canto, mayor, t.montaje, &armado)
                          : lb_elige_armado_losa(IoS, tabla, base.indfi, base.cada, canto, mayor, t.montaje, m->norma, &armado);
        if (r != VS_BIEN) return -r;
        // Without zeroing the range, the same point would come up as the greatest need again.
        if (armado.cada[0] == 0) {
            // nothing to lay here: the table asks for no bar
            for (int i = izqC; i <= derC; i++) t.nec[(size_t)i] = lb_necesidad_t{0.0, 0.0};
            continue;
        }
        const int primer = (int)B.size();
        int rehechos = 0;
        // A package has at most three bars, and the first zero spacing ends it.
        for (uint16_t k = 0; k < 3 && armado.cada[k] != 0; k++)
            lb_nueva_barra(&B, &t.pos, (int16_t)armado.indfi[k], armado.cada[k], L, izq, der, p, k);
        // The size is read anew each turn because the fitting to groups may change the number of
        // bars in the package.
        for (int k = primer; k < (int)B.size(); k++) {
            barra_losa_t &b = B[(size_t)k];
            if ((int)b.numero_en_paquete != k - primer) return -rechaza(t, k, "fuera de su paquete");
            // Copied for each bar because the calculation gets pointers to them and the next bar
            // must start from the package's own limits.
            int cIzq = izqC, cDer = derC;
            const double x = X(L, p);
            lb_inicia_barra(&b, X(L, izq), X(L, der), x, x);
            if (k > primer) {
                const barra_losa_t &J = B[(size_t)primer];
                const double centro = (J.abscorg + J.abscext) / 2, l = J.abscext - J.abscorg;
                // A further bar starts centred on the first with 0.6 of its length on the top face
                // and 0.1 on the bottom. A first bar from 2.00 to 7.00 m gives 3.00 to 6.00 or
                // 4.25 to 4.75. The calculation below then sets the ends.
                const double f = IoS == 'S' ? 0.6 : 0.1;
                b.abscorg = centro - f * l / 2, b.abscext = centro + f * l / 2;
                b.grupoI = J.grupoI, b.grupoD = J.grupoD, b.lnodoI = J.lnodoI, b.lnodoD = J.lnodoD;
                b.xcorteI = J.xcorteI, b.ycorteI = J.ycorteI, b.xcorteD = J.xcorteD, b.ycorteD = J.ycorteD;
            }
            int origen = -1, extremo = -1;
            const int rc = lc_limites_barra_calculo(&b, IoS, L, p, t.nec.data(), izq, der, &cIzq, &cDer,
                                                    m->tablaArm->decalaje, &origen, &extremo, m);
            if (rc != VS_BIEN) return -rc;
            lb_traza_barra("por calculo:\t", k, B.data(), t.d);
            if (largo(b) > t.L + 0.0001) {
                BOOL cambiado = FALSO;
                // Tried before capping, because a cut changes the law and the stretch can then be
                // laid with shorter bars. The bars laid so far are dropped with the return.
                const int n = lb_corta_trozo(IoS, b.abscorg, b.abscext, L, t.Max, m, &t.nec, &cambiado);
                if (n < 0) return -rechaza(t, k, lb_motivo_ley());
                if (n > 0) {
                    cuenta.cortes++;
                    return 1;
                }
                // no cut fits: the bar is capped and the pass goes on
                limita(t, &b, p, &origen, &extremo);
                cuenta.limitadas++;
                lb_traza_barra("limitada:\t", k, B.data(), t.d);
            }
            // These extensions come after the length check, so the final check against L further
            // down is still needed.
            if (IoS == 'S') {
                if (m->Reti_o_Losa == 'R' && !lb_borde_abaco(&b, L, m, t.L)) return -rechaza(t, k, "sin borde de \xA0" "baco");
                if (!lb_porcentajes_negativos(&b, L, t.Max, m, t.L, aviso_factor, (void *)t.c))
                    return -rechaza(t, k, "no se prolonga por los negativos");
            } else if (m->Reti_o_Losa == 'R' && k == primer) {
                if (!lb_extremo_forjado(&b, L, m, t.L, HoV, t.montaje)) return -rechaza(t, k, "sin extremo del forjado");
            }
            b.origen = origen, b.extremo = extremo;
            // the groups that cross the package
            if (t.c->grupos != NULL && !tramo.corte.empty()) {
                // The extent of the stretch and the slab depths at its ends are converted to
                // metres here, as the fitting works in the bars' unit.
                const agr_ajuste_t aj{HoV, IoS, m->Reti_o_Losa, t.c->alin, t.c->grupos, &tramo, X(L, 0),
                                      X(L, L->numpuntos - 1), L->cantoOrg / 100.0, L->cantoExt / 100.0, t.L, L, t.d,
                                      m->norma, t.c->lista, t.c->geometria, t.c->aviso, t.c->datos};
                int ultimo = (int)B.size() - 1;
                BOOL cambiado = FALSO, movida = FALSO;
                // The result is negative for a refusal, 1 when the package took the group's set of
                // bars, and 2 when the bar did not settle, which is reported while the layout goes
                // on.
                const int rg = lc_ajusta_barra_agrupaciones(&B, k, primer, &ultimo, &t.pos, &cambiado, &t.nec, &aj, &movida);
                if (rg < 0) return -rechaza(t, k, agr_motivo());
                // The call may resize the vector, which would leave b pointing to freed memory, so
                // the bar is looked up again by index.
                barra_losa_t &bg = B[(size_t)k];
                lb_traza_barra(lb_formatea("por relacion agr.:%s%s\n", movida ? "Barra cambiada. " : "",
                                           rg == 1 ? "Paquete cambiado." : "").c_str(),
                               k, B.data(), t.d);
                if (rg == 2 && t.c->aviso != NULL)
                    t.c->aviso(t.c->datos, lb_formatea("malla %u, alineaci\xA2n %u %c, cara %s, tramo %d, barra %d (%.3f a %.3f m): "
                                                       "no se ajusta a sus agrupaciones en 20 pasadas",
                                                       (unsigned)m->malla, (unsigned)t.c->alin + 1, HoV,
                                                       IoS == 'I' ? "inferior" : "superior", t.c->trozo + 1, k + 1,
                                                       bg.abscorg, bg.abscext).c_str());
                if (rg == 1) {
                    // the package took the group's set: laid again from the bar
                    // whose kind changed
                    if (++rehechos > 3) return -rechaza(t, k, "el paquete no se ajusta a sus agrupaciones");
                    // One less than the bar wanted, as the loop's k++ follows. The retry counter
                    // keeps two groups from pulling the package back and forth without end.
                    k = (cambiado ? primer : k) - 1;
                    continue;
                }
            }
            barra_losa_t &b2 = B[(size_t)k];
            if (largo(b2) > t.L + 0.01) return -rechaza(t, k, "m\xA0s larga que la barra mayor");
            // Uses the bar as it stands after fitting, since the group may have changed its
            // diameter or spacing.
            const double A = area(t, b2);
            for (int i = origen; i <= extremo && i >= 0 && i < L->numpuntos; i++) {
                lb_necesidad_t &n = t.nec[(size_t)i];
                // Inner points always lose the area and may go negative. The two end points lose
                // it only while they still need something.
                const BOOL borde_ = i == origen || i == extremo;
                if (!borde_ || n.necesaria > 0.0) n.necesaria -= A;
                if (!borde_ || n.minima > 0.0) n.minima -= A;
            }
            // the laps against the bars before the package
            const int hasta = primer - (int)b2.numero_en_paquete;
            for (int q = 0; q < hasta; q++) {
                const int cond = condicion(t, B, k, q);
                // Once retries are used up the laps are left as they are, so that the pass can
                // finish.
                if (cond <= 0 || !admite) continue;
                const barra_losa_t &P = B[(size_t)q];
                // One bar in place of both would have to fit the cut limits of each, so a pair
                // reaching beyond the common part is not merged.
                const double li = std::max(b2.abscLimIzq, P.abscLimIzq), ld = std::min(b2.abscLimDer, P.abscLimDer);
                if (std::min(b2.abscorg, P.abscorg) < li - 1e-9 || std::max(b2.abscext, P.abscext) > ld + 1e-9) continue;
                // 0 leaves the pair alone and the search goes on with the next bar; a negative
                // result is refused, as laying again with the same law would come back here.
                const int f = fusiona(t, k, q);
                if (f == 0) continue;
                if (f < 0)
                    return -rechaza(t, k, lb_formatea("se vuelve a armar sin cambiar la ley (barra %d con %d, condici\xA2n %d)",
                                                      k + 1, q + 1, cond).c_str());
                FILE *lst = lb_listado();
                if (lst != NULL)
                    fprintf(lst, ">> Se vuelve a armar el trozo por solapes...(Barra %d con %d) (condicion=%hu)\n", k, q,
                            (unsigned short)cond);
                cuenta.fusiones++;
                return 1;
            }
        }
        // a package whose bars do not share their groups takes none
        for (int k = primer + 1; k < (int)B.size(); k++)
            if (B[(size_t)k].grupoI != B[(size_t)primer].grupoI || B[(size_t)k].grupoD != B[(size_t)primer].grupoD) {
                // The whole package is reset, not just the odd bar, because lb_arma_alineacion
                // refuses a package whose bars differ in their groups.
                for (int j = primer; j < (int)B.size(); j++) {
                    B[(size_t)j].grupoI = B[(size_t)j].grupoD = -1;
                    B[(size_t)j].lnodoI = 1e6f, B[(size_t)j].lnodoD = -1e6f;
                }
                break;
            }
    }
    return 0;
}

// The bars the groups that cross the stretch ask for where no bar lies on
// their line.
int barras_de_grupos(trozo_t &t, std::vector<barra_losa_t> &B, const agr_tramo_t &tramo)
{
    if (t.c->grupos == NULL) return VS_BIEN;
    lc_trozo_t *L = t.Ley;
    const int np = L->numpuntos;
    // The reach test below uses the second point and the last but one, so at least three points
    // are needed.
    if (np < 3) return VS_BIEN;
    const vs_agrupaciones_t &tabla = t.c->grupos[(t.c->HoV != 'H') + 2 * (t.c->IoS != 'I')];
    FILE *lst = lb_listado();
    if (lst != NULL && !tramo.corte.empty()) fprintf(lst, "\nColocar nuevas barras necesarias por agrupacion pero no por calculo:\n");
    for (const agr_corte_t &c : tramo.corte) {
        if (c.grupo < 0 || c.grupo >= tabla.num) return rechaza(t, -1, "agrupaci\xA2n fuera de la tabla");
        const vs_agrupacion_t &g = tabla.lista[c.grupo];
        if (g.numbarras_en_agrup == 0 || g.barras_en_agrup == NULL) continue;
        const double Xc = c.abscisa;
        BOOL cubierta = FALSO;
        // Any bar over the line will do, whether or not it carries this group.
        for (const barra_losa_t &b : B)
            if (b.abscorg <= Xc && Xc <= b.abscext) cubierta = CIERTO;
        if (cubierta) continue;
        // R and N become the common part of the group's bars: the largest origin and the smallest
        // end.
        double R = -1e30, N = 1e30;
        BOOL todas = CIERTO;
        for (uint16_t k = 0; k < g.numbarras_en_agrup; k++) {
            const vs_barra_agrup_t &e = g.barras_en_agrup[k];
            R = std::max(R, Xc - e.longIzq), N = std::min(N, Xc + e.longDer);
            // A bar without length on either side means the group has no set to copy here, and the
            // group is passed over.
            if (e.longIzq == 0.0 && e.longDer == 0.0) todas = FALSO;
        }
        // The common part must reach past the second point and start before the last but one; a
        // group that only touches the ends of the stretch adds no bars.
        if (!(N > X(L, 1) && R < X(L, np - 2) && todas)) continue;
        // The cut limits are asked at the last point not beyond the group's line.
        int i = 0;
        while (i + 1 < np && X(L, i + 1) <= Xc) i++;
        int izq = 0, der = 0;
        if (!lb_limites_corte(t.c->IoS, i, L, &izq, &der)) return rechaza(t, -1, "agrupaci\xA2n sin l\xA1mites de corte");
        // Remembered so that the whole set can be taken out again if one bar proves too long.
        const size_t antes = B.size();
        BOOL larga = FALSO;
        for (uint16_t k = 0; k < g.numbarras_en_agrup; k++) {
            vs_barra_agrup_t &e = g.barras_en_agrup[k];
            barra_losa_t b{};
            lb_inicia_barra(&b, X(L, izq), X(L, der), Xc - e.longIzq, Xc + e.longDer);
            b.cada = (uint16_t)e.cada, b.indfi = e.indfi, b.numero_en_paquete = k;
            b.lnodoI = b.lnodoD = (float)Xc;
            b.grupoI = b.grupoD = c.grupo;
            b.xcorteI = b.xcorteD = c.xcorte, b.ycorteI = b.ycorteD = c.ycorte;
            // With the limit at 3.00 m, an origin at 3.00 moves to 3.02 and gets a hook. A hook
            // missing in the group is worked out from the slab depth and stored in the group
            // table, so later users of the group find the same one.
            if (b.abscLimIzq + 0.02 + 0.0001 > b.abscorg) {
                b.abscorg = b.abscLimIzq + 0.02;
                if (e.patIzq == 0.0) e.patIzq = lb_patilla(L->cantoOrg / 100.0);
                b.patorg = e.patIzq;
            }
            if (b.abscLimDer - 0.02 - 0.0001 < b.abscext) {
                b.abscext = b.abscLimDer - 0.02;
                if (e.patDer == 0.0) e.patDer = lb_patilla(L->cantoExt / 100.0);
                b.patext = e.patDer;
            }
            if (!(b.abscext > b.abscorg)) return rechaza(t, (int)B.size(), "barra de agrupaci\xA2n sin longitud");
            B.push_back(b);
            t.pos.push_back(i);
            lb_traza_barra("necesaria por agr.:", (int)B.size() - 1, B.data(), t.d);
            if (largo(b) > t.L + 0.0001) larga = CIERTO;
        }
        if (larga) {
            if (lst != NULL)
                fprintf(lst, ">> Alguna tiene m\xA0s de %lf m. No se colocan las %d ultimas.\n", t.L, (int)(B.size() - antes));
            // All the group's bars go, as an incomplete package would no longer match the group.
            // The positions are cut back with them.
            B.resize(antes), t.pos.resize(antes);
        }
    }
    return VS_BIEN;
}

// The outer bottom bars carried to their limits over points that need no bar.
int prolonga_extremos(trozo_t &t, std::vector<barra_losa_t> &B)
{
    lc_trozo_t *L = t.Ley;
    const int np = L->numpuntos;
    int primero = -1, ultimo = -1;
    for (int k = 0; k < (int)B.size(); k++) {
        // The outermost bars are sought among the first bars of the packages; further bars do not
        // take part.
        if (B[(size_t)k].numero_en_paquete != 0) continue;
        if (primero < 0 || B[(size_t)k].abscorg < B[(size_t)primero].abscorg) primero = k;
        if (ultimo < 0 || B[(size_t)k].abscext > B[(size_t)ultimo].abscext) ultimo = k;
    }
    if (primero < 0) return VS_BIEN;
    FILE *lst = lb_listado();
    if (lst != NULL) fprintf(lst, "\nProlongamos las barras de positivos para que se unan con las siguientes\n");
    auto cubierto = [&](int i, BOOL *c) { return lb_punto_cubierto(&L->punto[i], t.c->HoV, 'I', t.m, t.montaje, c); };
    {
        barra_losa_t &b = B[(size_t)primero];
        int j = 0;
        while (j < np && X(L, j) < b.abscLimIzq - 1e-9) j++;
        // Walks from the cut limit towards the bar over points the base covers, and stops at the
        // first uncovered one or once past the bar's origin.
        for (; j < np; j++) {
            if (L->punto[j].IniContFin == 'L' && X(L, j) <= b.abscLimIzq + 1e-9) continue;
            BOOL c = FALSO;
            if (!cubierto(j, &c)) return rechaza(t, primero, "punto sin losa v\xA0lida");
            if (X(L, j) > b.abscLimIzq + 1e-9 && (X(L, j) > b.abscorg || !c)) break;
        }
        if (j < np - 1 && b.patorg == 0.0 && X(L, j) < b.abscorg) {
            const double xj = X(L, j), lim = b.abscLimIzq;
            // With the limit at 0, a stop at 1.00 m moves the origin to 0.75, 25 cm beyond the
            // uncovered point. A stop at 0.20 m has no room for that, so the origin goes to 0.02.
            // Closer than 2 cm, it goes to the point itself.
            const double obj = xj - lim > 0.27 ? xj - 0.25 : xj - lim > 0.02 ? lim + 0.02 : xj;
            if (obj < b.abscorg && !lb_prolonga_origen(t.L, &b, obj, 0.0, L, t.m))
                return rechaza(t, primero, "no se prolonga el origen");
            lb_traza_barra("prolonga origen (P):", primero, B.data(), t.d);
        }
    }
    {
        // The same at the other side, and possibly on the same bar, whose origin has by then been
        // moved.
        barra_losa_t &b = B[(size_t)ultimo];
        int j = np - 1;
        while (j >= 0 && X(L, j) > b.abscLimDer + 1e-9) j--;
        for (; j >= 0; j--) {
            if (L->punto[j].IniContFin == 'L' && X(L, j) >= b.abscLimDer - 1e-9) continue;
            BOOL c = FALSO;
            if (!cubierto(j, &c)) return rechaza(t, ultimo, "punto sin losa v\xA0lida");
            if (X(L, j) < b.abscLimDer - 1e-9 && (X(L, j) < b.abscext || !c)) break;
        }
        if (j > 0 && b.patext == 0.0 && X(L, j) > b.abscext) {
            const double xj = X(L, j), lim = b.abscLimDer;
            // With the limit at 6.00 m, a stop at 5.00 gives an end at 5.25 and a stop at 5.80
            // gives 5.98.
            const double obj = lim - xj > 0.27 ? xj + 0.25 : lim - xj > 0.02 ? lim - 0.02 : xj;
            if (obj > b.abscext && !lb_prolonga_extremo(t.L, &b, obj, 0.0, L, t.m))
                return rechaza(t, ultimo, "no se prolonga el extremo");
            lb_traza_barra("prolonga extremo (U):", ultimo, B.data(), t.d);
        }
    }
    return VS_BIEN;
}

// The least length of the further bars of each bottom package.
void porcentaje_positivos(trozo_t &t, std::vector<barra_losa_t> &B)
{
    FILE *lst = lb_listado();
    if (lst != NULL) fprintf(lst, "\nAplicamos un porcentaje minimo en positivos\n");
    // Returns the support maximum between the two ends that is nearest their middle, or the first
    // bar's end when none lies there. The further bar's least length is so measured from support
    // to support where possible.
    auto cercano = [&](double a, double b, double defecto) {
        const double lo = std::min(a, b), hi = std::max(a, b), medio = (a + b) / 2;
        double mejor = defecto, dist = 1e30;
        if (t.Max != NULL)
            for (int i = 0; i < t.Max->numMaximos; i++) {
                const double x = t.Max->listaMaximos[i] / 100.0;
                if (x >= lo && x <= hi && fabs(x - medio) < dist) dist = fabs(x - medio), mejor = x;
            }
        return mejor;
    };
    for (size_t i = 0; i < B.size(); i++) {
        if (B[i].numero_en_paquete != 0) continue;
        BOOL cambio = FALSO;
        size_t j = i + 1;
        for (; j < B.size() && B[j].numero_en_paquete != 0; j++) {
            const barra_losa_t &I = B[i];
            barra_losa_t &J = B[j];
            const double o = cercano(I.abscorg, J.abscorg, I.abscorg), e = cercano(J.abscext, I.abscext, I.abscext);
            const double medio = (o + e) / 2;
            // The second bar of a package uses the first factor and the third bar the second.
            const double p = t.m->tablaArm->pos_min[J.numero_en_paquete == 1 ? 0 : 1];
            // With supports at 2.00 and 8.00 m and a factor of 0.5, the bar must cover at least
            // 3.50 to 6.50. An end already beyond that, or one with a hook, is left alone, so bars
            // are only lengthened.
            const double h = (medio - o) * p;
            if (medio - h + 0.0001 < J.abscorg && J.patorg == 0.0) J.abscorg = medio - h, cambio = CIERTO;
            if (medio + h - 0.0001 > J.abscext && J.patext == 0.0) J.abscext = medio + h, cambio = CIERTO;
        }
        if (cambio)
            for (size_t k = i; k < j; k++) lb_traza_barra("%% minimo:", (int)k, B.data(), t.d);
    }
}

// The packages the bottom face's last steps moved or added (carried to the
// edge, joined, constructive, lengthened) are fitted to their groups again,
// from the last so that a package that takes its group's set moves none
// still to be fitted.
int relaciona_cambiadas(trozo_t &t, std::vector<barra_losa_t> &B, const std::vector<barra_losa_t> &antes,
                        const agr_tramo_t &tramo)
{
    if (t.c->grupos == NULL || tramo.corte.empty()) return VS_BIEN;
    // Exact comparison is intended: the values were copied, so a bar no step touched is equal to
    // the last bit.
    auto igual = [](const barra_losa_t &a, const barra_losa_t &b) {
        return a.abscorg == b.abscorg && a.abscext == b.abscext && a.patorg == b.patorg && a.patext == b.patext &&
               a.cada == b.cada && a.indfi == b.indfi;
    };
    const lc_trozo_t *L = t.Ley;
    const agr_ajuste_t aj{t.c->HoV, t.c->IoS, t.m->Reti_o_Losa, t.c->alin, t.c->grupos, &tramo, X(L, 0),
                          X(L, L->numpuntos - 1), L->cantoOrg / 100.0, L->cantoExt / 100.0, t.L, L, t.d,
                          t.m->norma, t.c->lista, t.c->geometria, t.c->aviso, t.c->datos};
    for (int primer = (int)B.size() - 1; primer >= 0; primer--) {
        if (B[(size_t)primer].numero_en_paquete != 0) continue;
        int ultimo = primer;
        while (ultimo + 1 < (int)B.size() && B[(size_t)ultimo + 1].numero_en_paquete != 0) ultimo++;
        BOOL cambio = FALSO;
        for (int k = primer; k <= ultimo; k++)
            if (k >= (int)antes.size() || !igual(B[(size_t)k], antes[(size_t)k])) cambio = CIERTO;
        if (!cambio) continue;
        for (int k = primer; k <= ultimo; k++) {
            BOOL movida = FALSO;
            // Needs and positions are passed as NULL because no more bars are laid from them. Only
            // a negative result stops the walk here.
            const int rg = lc_ajusta_barra_agrupaciones(&B, k, primer, &ultimo, NULL, NULL, NULL, &aj, &movida);
            if (rg < 0) return rechaza(t, k, agr_motivo());
            lb_traza_barra("por relacion agr.:", k, B.data(), t.d);
        }
    }
    return VS_BIEN;
}

}  // namespace

// They add up over all calls, refused stretches included, and are not set back to zero here.
static unsigned long s_tramos = 0, s_pasadas = 0;   // every stretch laid in the run, and its passes

static int arma_trozo(lc_trozo_t *Ley, const lc_maximos_trozo_t *Maximos, const lb_contexto_trozo_t *c,
                      std::vector<barra_losa_t> *Barras, lb_cuenta_trozo_t &n);

int lb_arma_trozo(lc_trozo_t *Ley, const lc_maximos_trozo_t *Maximos, const lb_contexto_trozo_t *c,
                  std::vector<barra_losa_t> *Barras, lb_cuenta_trozo_t *cuenta)
{
    lb_cuenta_trozo_t propia{};
    lb_cuenta_trozo_t &n = cuenta != nullptr ? *cuenta : propia;
    // The caller's counters may already hold earlier stretches, so only the difference goes into
    // the total.
    const unsigned antes = n.pasadas;
    const int r = arma_trozo(Ley, Maximos, c, Barras, n);
    s_tramos++, s_pasadas += n.pasadas - antes;
    return r;
}

void lb_total_trozos(unsigned long *tramos, unsigned long *pasadas)
{
    *tramos = s_tramos, *pasadas = s_pasadas;
}

// Prepares the law, repeats pasada until it asks for no further pass, then runs the closing steps.
// Several steps write to Ley, so the caller's law is changed on return.
static int arma_trozo(lc_trozo_t *Ley, const lc_maximos_trozo_t *Maximos, const lb_contexto_trozo_t *c,
                      std::vector<barra_losa_t> *Barras, lb_cuenta_trozo_t &n)
{
    const lb_malla_t *m = c->m;
    Barras->clear();
    trozo_t t{Ley, Maximos, c, m, lc_diametros_tabla(m->tablaArm, m->Reti_o_Losa, c->IoS, m->cimentacion),
              m->tablaArm->longitud_maxima, FALSO, 0.0, {}, {}};
    if (m->Reti_o_Losa == 'L') t.montaje = m->tablaArm->detallar_montaje_losas != 0;
    else if (m->Reti_o_Losa == 'R') t.montaje = m->tablaArm->detallar_montaje_reti != 0;
    else return rechaza(t, -1, "malla de un tipo desconocido");
    // Comes before the end points are read: a stretch of fewer than two points has no length and
    // gives no bars, which is not an error.
    if (Ley->numpuntos < 2) return VS_BIEN;
    // the bottom face's laps: half the larger bar's lap, at least the fixed one
    t.medio = lb_medio_solape(m->norma);
    lb_separa_contornos(Ley, c->IoS);
    agr_tramo_t tramo;
    // Without groups or mesh data tramo stays empty, and the steps that fit bars to groups are
    // skipped.
    if (c->grupos != NULL && c->datos_malla != NULL)
        lc_cortes_agrupaciones(c->HoV, c->IoS, Ley->xTrozo, Ley->yTrozo, X(Ley, 0), X(Ley, Ley->numpuntos - 1), c->grupos,
                               &tramo, c->datos_malla);
    FILE *lst = lb_listado();
    if (lst != NULL && !tramo.corte.empty()) {
        fprintf(lst, "Agrup. en tramo: ");
        for (const agr_corte_t &k : tramo.corte) fprintf(lst, "%hd (%g), ", k.grupo, k.abscisa);
        fprintf(lst, "\n");
    }
    if (!lb_une_zonas(Ley, Maximos, c->HoV, c->IoS, m)) return rechaza(t, -1, lb_motivo_ley());
    uint8_t contador = 0;
    std::vector<barra_losa_t> &B = *Barras;
    // merges end with the 101st pass; every cut shortens a run, so a
    // stretch never needs more passes than merges and cuts of its points
    const unsigned tope = 101u + 8u * Ley->numpuntos, pasadas0 = n.pasadas;
    for (;;) {
        // Asked once per pass, so its counter follows the passes and ends the merges.
        const BOOL admite = lista_admite_reintento(&contador);
        if (++n.pasadas - pasadas0 > tope) {
            B.clear();
            return rechaza(t, -1, lb_formatea("el tramo se ha vuelto a armar %u veces sin acabar", tope).c_str());
        }
        const int r = pasada(t, B, admite, tramo, n);
        if (r < 0) {
            // On failure the caller gets an empty list, not the bars of a half-finished pass.
            B.clear();
            return -r;
        }
        if (r == 0) break;
    }
    int r = barras_de_grupos(t, B, tramo);
    if (r == VS_BIEN && c->IoS == 'I') {
        // A copy from before the closing steps, by which relaciona_cambiadas finds the packages
        // they changed.
        const std::vector<barra_losa_t> antes = B;
        r = prolonga_extremos(t, B);
        std::string motivo;
        // The order matters: bars are carried out before they are joined, needless ones go once
        // the joins are known, the least lengths follow on what is left, and the fitting to groups
        // comes last because all of these move bars.
        if (r == VS_BIEN && !lb_une_barras_inferiores(&B, Ley, Maximos, m, t.L, c->HoV, t.montaje, &motivo))
            r = rechaza(t, -1, motivo.c_str());
        const lb_tramo_t tr{Ley, Maximos, m, c->HoV, t.montaje};
        if (r == VS_BIEN) r = lb_barras_innecesarias(&B, &tr);
        if (r == VS_BIEN) porcentaje_positivos(t, B);
        if (r == VS_BIEN) r = relaciona_cambiadas(t, B, antes, tramo);
    }
    // The closing steps may have changed some bars before failing, so nothing is handed over.
    if (r != VS_BIEN) B.clear();
    return r;
}
