// lptramos.cpp - the shear spread along a checked contour and the bars of
// its stretches.
#include "lptramos.h"

#include <algorithm>
#include <cmath>

#include "fpunz.h"
#include "lpaci.h"
#include "lpcalc.h"
#include "lpehe.h"
#include "lptabla.h"
#include "velkspy.h"

// Turns the shear and utilisation held by a contour's cuts into lines of bars and writes them to
// the punching file. lp_arma_contornos drives the work: on a contour with a cut above the
// threshold it spreads the shear, joins single low cuts, finds the runs still above the threshold
// and lays bars on each run, every step reading what the step before left in the cuts. The steps
// share one numbering of the cuts, side after side from point 0. lp_diseno_superficie has to fill
// the design beforehand, and lp_graba_refuerzos takes the finished list.
int lp_inserta_corte(lp_punto_t *p, uint16_t dist_org, float cortante, float factor)
{
    int i = 0;
    while (i < p->numCortes && p->corte[i].dist_org < dist_org) i++;
    // A position already held keeps its old shear and factor; the values passed in are dropped.
    if (i < p->numCortes && p->corte[i].dist_org == dist_org) return i;
    // The array may move here, so pointers to this side's cuts taken earlier, such as those of
    // cortes_en_orden, no longer hold.
    p->corte = (lp_corte_t *)mem_realloc(p->corte, (size_t)(p->numCortes + 1) * sizeof(lp_corte_t));
    // Shifts from the end down, so that each cut is copied before its place is overwritten.
    for (int j = p->numCortes; j > i; j--) p->corte[j] = p->corte[j - 1];
    p->corte[i].dist_org = dist_org;
    p->corte[i].cortante = cortante;
    p->corte[i].factor = factor;
    p->numCortes++;
    return i;
}

// Five points make four sides on an open contour and five on a closed one; any mark other than 'A'
// counts as closed.
static int num_lados(const lp_contorno_t *c)
{
    return c->abierto_o_cerrado == 'A' ? c->numPuntos - 1 : c->numPuntos;
}

static const lp_corte_t &corte_de(const lp_contorno_t *c, const lp_posicion_corte_t &p)
{
    return c->punto[p.lado].corte[p.corte];
}

static lp_corte_t &corte_de(lp_contorno_t *c, const lp_posicion_corte_t &p) { return c->punto[p.lado].corte[p.corte]; }

BOOL lp_posiciones_cortes(const lp_contorno_t *c, double pasoMaximo, const char *etapa,
                          std::vector<lp_posicion_corte_t> *pos, double *T)
{
    pos->clear();
    const int lados = num_lados(c);
    const BOOL abierto = c->abierto_o_cerrado == 'A';
    double total = 0.0;
    if (lados < 1) {
        lp_rechaza_etapa(etapa, c->numPuntos > 0 ? c->punto[0].x : 0.0, c->numPuntos > 0 ? c->punto[0].y : 0.0);
        return FALSO;
    }
    for (int i = 0; i < lados; i++) {
        const lp_punto_t &a = c->punto[i], &b = c->punto[(i + 1) % c->numPuntos];
        const double L = std::hypot(b.x - a.x, b.y - a.y);
        // Abscissas are summed from the start of each side, so a side has to open with a cut at 0
        // or the lengths would not join up.
        if (a.numCortes <= 0 || a.corte == NULL || a.corte[0].dist_org != 0) {
            lp_rechaza_etapa(etapa, a.x, a.y);
            return FALSO;
        }
        for (int j = 0; j < a.numCortes; j++) {
            const uint16_t p = a.corte[j].dist_org;
            double paso = 0.0;
            if (j > 0) {
                // Only a position going back is refused; two equal positions pass with a step of
                // zero.
                if (p < a.corte[j - 1].dist_org) {
                    lp_rechaza_etapa(etapa, a.x, a.y);
                    return FALSO;
                }
                // On a 2 m side, going from position 0 to 13107 is a fifth of 65535, a step of 0.4
                // m.
                paso = (p - a.corte[j - 1].dist_org) * L / LP_DIST_ORG_FIN;
            }
            if (pasoMaximo > 0.0 && paso >= pasoMaximo) {
                lp_rechaza_etapa(etapa, a.x, a.y);
                return FALSO;
            }
            total += paso;
            const double t = p / (double)LP_DIST_ORG_FIN;
            pos->push_back({i, j, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), total});
        }
        const uint16_t ultimo = a.corte[a.numCortes - 1].dist_org;
        // When the last cut stops short of the corner, the rest of the side is added so that the
        // next side's cut 0 gets the corner's abscissa. When it stands on the corner, both cuts
        // share one abscissa.
        if (ultimo != LP_DIST_ORG_FIN) {
            const double resto = (LP_DIST_ORG_FIN - ultimo) * L / LP_DIST_ORG_FIN;
            // An open contour's last side has no following side whose cut 0 could hold the end
            // point, so it must bring that cut itself.
            if (abierto && i == lados - 1) {
                lp_rechaza_etapa(etapa, b.x, b.y);
                return FALSO;
            }
            if (pasoMaximo > 0.0 && resto >= pasoMaximo) {
                lp_rechaza_etapa(etapa, a.x, a.y);
                return FALSO;
            }
            total += resto;
        }
    }
    *T = total;
    return CIERTO;
}

// The step between cut m and the one before it (-1: none, on an open contour).
static double paso_anterior(const std::vector<lp_posicion_corte_t> &pos, int m, double T, BOOL cerrado)
{
    // Cut 0 of a closed contour looks back across the closing point: with T = 10 and the last cut
    // at 9.7 the step is 0.3.
    if (m > 0) return pos[m].abscisa - pos[m - 1].abscisa;
    return cerrado ? T - pos.back().abscisa + pos[0].abscisa : -1.0;
}

static double paso_siguiente(const std::vector<lp_posicion_corte_t> &pos, int m, double T, BOOL cerrado)
{
    const int N = (int)pos.size();
    if (m < N - 1) return pos[m + 1].abscisa - pos[m].abscisa;
    return cerrado ? T - pos.back().abscisa + pos[0].abscisa : -1.0;
}

// The window holds a walked length of exactly 0.4 m.
static const double TOL_VENTANA = 1e-9;

// Works in two passes: all the windows are summed from the unchanged shears first, and only then
// are the cuts overwritten, so the order of the cuts does not affect the result.
short lp_distribuye_cortante(lp_contorno_t *c, double umbral, double pasoMaximo)
{
    static const char *etapa = "lp_distribuye_cortante";
    std::vector<lp_posicion_corte_t> pos;
    double T = 0.0;
    if (!lp_posiciones_cortes(c, pasoMaximo, etapa, &pos, &T)) return LP_ETAPA_RECHAZA;
    const int N = (int)pos.size();
    const BOOL cerrado = c->abierto_o_cerrado != 'A';
    // Each cut's window sends its shear to the cuts it reaches; a cut takes
    // the weighted mean of what reaches it (weights w L of the senders), so
    // a uniform shear stays uniform however the cuts are spaced, and the
    // whole is scaled to keep the trapezoid integral.  On evenly spaced cuts
    // this is the same as spreading each cut's share over its window.
    std::vector<double> recibido((size_t)N, 0.0), peso((size_t)N, 0.0), tributarias((size_t)N, 0.0);
    double antes = 0.0;
    for (int k = 0; k < N; k++) {
        double W = 0.0, andado = 0.0;
        int atras = 0, m = k;
        for (;;) {
            const double s = paso_anterior(pos, m, T, cerrado);
            if (s < 0.0) break;   // the open contour's first cut
            const int previo = (m - 1 + N) % N;
            // The walk ends on coming round to the cut itself or on leaving the window; the tent
            // then falls to zero over this last step, which leaves half a step times the current
            // weight.
            if (previo == k || andado + s > LP_VENTANA_REPARTO + TOL_VENTANA) {
                W += s / 2.0 / (atras + 1);
                break;
            }
            // Trapezoid between two neighbouring weights: a first step of 0.2 m between weights 1
            // and 1/2 adds 0.1 x 1.5 = 0.15.
            W += s / 2.0 * (1.0 / (atras + 1) + 1.0 / (atras + 2));
            andado += s;
            atras++;
            m = previo;
        }
        // Remembers how far the backward walk came. On a short closed contour the forward walk
        // stops before this cut, so that no cut receives the same shear from both directions.
        const int finAtras = m;
        int adelante = 0;
        andado = 0.0;
        m = k;
        for (;;) {
            const double s = paso_siguiente(pos, m, T, cerrado);
            if (s < 0.0) break;
            const int siguiente = (m + 1) % N;
            if (siguiente == k || siguiente == finAtras || andado + s > LP_VENTANA_REPARTO + TOL_VENTANA) {
                W += s / 2.0 / (adelante + 1);
                break;
            }
            W += s / 2.0 * (1.0 / (adelante + 1) + 1.0 / (adelante + 2));
            andado += s;
            adelante++;
            m = siguiente;
        }
        const double sa = paso_anterior(pos, k, T, cerrado), ss = paso_siguiente(pos, k, T, cerrado);
        // Half the step on each side, 0.25 m for steps of 0.2 and 0.3; the missing side at an open
        // end counts as nothing. Shear times this length, summed over the cuts, is the trapezoid
        // integral.
        const double tributaria = (sa > 0.0 ? sa / 2.0 : 0.0) + (ss > 0.0 ? ss / 2.0 : 0.0);
        // W serves only as this test: it is zero when the steps walked around the cut have no
        // length, which leaves nothing to spread over.
        if (!(W > 0.0)) {
            lp_rechaza_etapa(etapa, pos[k].x, pos[k].y);
            return LP_ETAPA_RECHAZA;
        }
        const double q = corte_de(c, pos[k]).cortante;
        tributarias[(size_t)k] = tributaria;
        antes += q * tributaria;
        for (int o = -atras; o <= adelante; o++) {
            const size_t j = (size_t)((k + o + N) % N);
            recibido[j] += q * tributaria / (std::abs(o) + 1);
            peso[j] += tributaria / (std::abs(o) + 1);
        }
    }
    std::vector<double> repartido((size_t)N, 0.0);
    double despues = 0.0;
    for (int k = 0; k < N; k++) {
        // With even steps of 0.3 m the window holds one neighbour each way, so shears 1, 4, 1 give
        // the middle cut (0.5 + 4 + 0.5) / 2 = 2.5 before scaling.
        repartido[(size_t)k] = peso[(size_t)k] > 0.0 ? recibido[(size_t)k] / peso[(size_t)k] : 0.0;
        despues += repartido[(size_t)k] * tributarias[(size_t)k];
    }
    if (despues > 0.0)
        for (double &v : repartido) v *= antes / despues;
    short queda = 0;
    for (int k = 0; k < N; k++) {
        lp_corte_t &ck = corte_de(c, pos[k]);
        // Written as negated comparisons so that a NaN is refused too. The old shear is a divisor
        // just below, and cuts before the refused one have already been rewritten.
        if (!(ck.cortante > 0.0f) || !(ck.factor > 0.0f) || !(repartido[(size_t)k] > 0.0)) {
            lp_rechaza_etapa(etapa, pos[k].x, pos[k].y);
            return LP_ETAPA_RECHAZA;
        }
        // Shear over factor is the resistance the cut was checked with, and the ratio keeps it:
        // shear 4 at factor 1.6 means 2.5, so a spread shear of 2.5 gets factor 1.0.
        const double factor = repartido[(size_t)k] / ck.cortante * ck.factor;
        ck.factor = (float)factor;
        ck.cortante = (float)repartido[(size_t)k];
        if (factor > umbral) queda = 1;
    }
    return queda;
}

// The cuts of the contour in order, as pointers.
static std::vector<lp_corte_t *> cortes_en_orden(lp_contorno_t *c)
{
    std::vector<lp_corte_t *> v;
    const int lados = num_lados(c);
    for (int i = 0; i < lados; i++)
        for (int j = 0; j < c->punto[i].numCortes; j++) v.push_back(&c->punto[i].corte[j]);
    return v;
}

void lp_une_tramos(lp_contorno_t *c, double umbral)
{
    std::vector<lp_corte_t *> v = cortes_en_orden(c);
    const int N = (int)v.size();
    const BOOL cerrado = c->abierto_o_cerrado != 'A';
    // With fewer than three cuts, a cut has no two distinct neighbours to be joined between.
    if (N < 3) return;
    for (int k = 0; k < N; k++) {
        if (v[(size_t)k]->factor > umbral) continue;
        if (!cerrado && (k == 0 || k == N - 1)) continue;
        const lp_corte_t *a = v[(size_t)((k - 1 + N) % N)], *b = v[(size_t)((k + 1) % N)];
        // With threshold 1, factors 1.2, 0.9, 1.1 become 1.2, 1.01, 1.1, while two low cuts side
        // by side stay as they are. Only the factor is raised; the shear, from which the bars are
        // sized, is kept.
        if (a->factor > umbral && b->factor > umbral) v[(size_t)k]->factor = (float)(1.01 * umbral);
    }
}

std::vector<std::pair<int, int>> lp_tramos_contorno(const lp_contorno_t *c, double umbral)
{
    std::vector<std::pair<int, int>> tramos;
    std::vector<lp_corte_t *> v = cortes_en_orden(const_cast<lp_contorno_t *>(c));
    const int N = (int)v.size();
    if (N == 0) return tramos;
    const BOOL cerrado = c->abierto_o_cerrado != 'A';
    int primerBajo = -1;
    for (int k = 0; k < N && primerBajo < 0; k++)
        if (v[(size_t)k]->factor <= umbral) primerBajo = k;
    // A closed contour is walked from a cut at or below the threshold, so
    // that a stretch across its closing point is one stretch.
    const int inicio = cerrado && primerBajo > 0 ? primerBajo : 0;
    // abierto is the first cut of the run in progress, -1 between runs, and previo the cut visited
    // last, which closes the run when a low cut follows.
    int abierto = -1, previo = -1;
    for (int n = 0; n < N; n++) {
        const int k = (inicio + n) % N;
        if (v[(size_t)k]->factor > umbral) {
            if (abierto < 0) abierto = k;
        } else if (abierto >= 0) {
            tramos.push_back({abierto, previo});
            abierto = -1;
        }
        previo = k;
    }
    // Closes a run that lasts to the end of the scan. Closed factors 1.2, 0.8, 0.9, 1.3 are
    // scanned from cut 1 and give (3, 0); a closed contour wholly above the threshold gives (0, N
    // - 1).
    if (abierto >= 0) tramos.push_back({abierto, previo});
    return tramos;
}

// ---------------------------------------------------------------- design

static const double LP_FY_MAXIMO_TABLA = 4200.0 * 0.0980665;   // N/mm2
// Dividing by it takes N/mm2 to the table's kp/cm2, and multiplying brings the table's tau back.
static const double KP_CM2 = 0.0980665;                        // N/mm2 a kp/cm2

double lp_area_barra(const lp_diseno_punz_t *e, double V, double b, double s)
{
    double area;
    if (e->familia == LP_FAMILIA_TABLA) {
        // The factor 1000 turns N/mm2 times m2 into kN. With tau 0.5, b and d 0.2, the concrete
        // takes 20 kN; of V = 38 the other 18 kN, at sr 0.1 and fy 400, need 25 mm2.
        const double resto = V - e->tauRd * b * e->d * 1000.0;
        area = resto <= 0.0 ? 0.0 : resto * e->sr / (0.9 * e->d * std::min(e->fy, LP_FY_MAXIMO_TABLA) * 1000.0);
    } else if (e->familia == LP_FAMILIA_ACI) {
        // Phi divides the whole acting stress here, so it is compared with the nominal vc, which
        // must not carry phi already.
        const double vn = V / (e->phi * b * e->d * 1000.0);
        area = aci_area_armadura(vn, e->vc, b, e->sr, e->fy);
    } else {
        area = ehe_area_armadura(V, e->tauRd, b, e->d, e->sr, e->fy);
    }
    if (area > 0.0) return area;
    // For fcd 20, fy 400, s 0.15 and sr 0.1 the minimum is 15 mm2. It goes by the spacing s, not
    // by the band b, which may be cut short at the stretch's ends.
    return 0.02 * e->fcd / e->fy * s * e->sr;
}

// The stretch's points in order: plan point, abscissa from 0, shear.
typedef struct punto_tramo_t {
    double x, y, u, v;
} punto_tramo_t;

// Interpolates linearly between the two points around u and holds the end values outside. It reads
// p[1] at once, so the stretch needs two points or more.
static double valor_en(const std::vector<punto_tramo_t> &p, double u, double *x, double *y)
{
    size_t i = 1;
    while (i + 1 < p.size() && p[i].u < u) i++;
    const punto_tramo_t &a = p[i - 1], &b = p[i];
    // A corner can hold two points at one abscissa; the zero length then takes the first instead
    // of dividing by zero.
    const double L = b.u - a.u, t = L > 0.0 ? std::clamp((u - a.u) / L, 0.0, 1.0) : 0.0;
    if (x != NULL) *x = a.x + t * (b.x - a.x);
    if (y != NULL) *y = a.y + t * (b.y - a.y);
    return a.v + t * (b.v - a.v);
}

// The trapezoid integral of the shear over [a, b].
static double integral(const std::vector<punto_tramo_t> &p, double a, double b)
{
    double suma = 0.0;
    for (size_t i = 1; i < p.size(); i++) {
        // Each segment is clipped to [a, b], and the shear is read again at the clipped ends.
        // Segments outside, or without length, are skipped.
        const double u0 = std::max(p[i - 1].u, a), u1 = std::min(p[i].u, b);
        if (u1 <= u0) continue;
        suma += (u1 - u0) * (valor_en(p, u0, NULL, NULL) + valor_en(p, u1, NULL, NULL)) / 2.0;
    }
    return suma;
}

// The small addition keeps whole centimetres that floating point puts just below: 0.29 x 100 comes
// out under 29 and would otherwise drop to 0.28.
static double cm_abajo(double s) { return std::floor(s * 100.0 + 1e-9) / 100.0; }

// Rounds up unless the quotient is whole within the tolerance: 1.2 / 0.4 gives 3 bars and 1.3 /
// 0.4 gives 4.
static int barras_para(double T, double s)
{
    const double q = T / s, r = std::round(q);
    if (std::fabs(q - r) < 1e-9) return std::max((int)r, 1);
    return (int)std::floor(q) + 1;
}

static double area_de(double mm) { return M_PI * mm * mm / 4.0 * 1e-6; }

// The first diameter of the table whose area is at least the area needed; -1: none.
static int diametro_para(const lp_diseno_punz_t *e, double area)
{
    for (int i = 0; i < e->numDiametros; i++)
        if (area_de(e->diametros[i].mm) * (1.0 + 1e-9) >= area) return i;
    return -1;
}

static void sin_armado(const std::vector<punto_tramo_t> &p, lp_refuerzo_t *r)
{
    std::vector<punto_tramo_t> q(p);
    size_t i = 1;
    while (q.size() > 2 && i + 1 < q.size()) {
        // Twice the area of the triangle of three successive points. Near zero the middle one is
        // on the line or repeated, so it goes, and i stays to test the next point against the same
        // predecessor. The first and last points are kept.
        const double cruz = (q[i].x - q[i - 1].x) * (q[i + 1].y - q[i].y) - (q[i + 1].x - q[i].x) * (q[i].y - q[i - 1].y);
        if (std::fabs(cruz) < 0.00001)
            q.erase(q.begin() + (long)i);
        else
            i++;
    }
    r->barra.clear();
    // The outline's corners take the place of bars in the list, so lp_graba_refuerzos writes both
    // in the same way.
    for (const punto_tramo_t &a : q) r->barra.push_back({a.x, a.y, (uint8_t)LP_INDICE_SIN_ARMADO});
    r->separacion = 0.0;
    r->area = 0.0;
}

int lp_arma_tramo(const lp_contorno_t *c, int primero, int ultimo, const lp_diseno_punz_t *e, lp_refuerzos_t *refuerzos)
{
    static const char *etapa = "lp_arma_tramo";
    std::vector<lp_posicion_corte_t> pos;
    double T = 0.0;
    if (!lp_posiciones_cortes(c, 0.0, etapa, &pos, &T)) return LP_ETAPA_RECHAZA;
    const int N = (int)pos.size();
    const BOOL cerrado = c->abierto_o_cerrado != 'A';
    if (primero < 0 || primero >= N || ultimo < 0 || ultimo >= N || e->numDiametros <= 0 || e->d <= 0.0) {
        lp_rechaza_etapa(etapa, pos.empty() ? 0.0 : pos[0].x, pos.empty() ? 0.0 : pos[0].y);
        return LP_ETAPA_RECHAZA;
    }
    // One cut more at each end.
    int a = primero, b = ultimo;
    if (cerrado || a > 0) {
        const int n = (a - 1 + N) % N;
        // On a closed contour the widening must not step onto the stretch's other end, or a run
        // round the whole contour would wrap over itself.
        if (n != b) a = n;
    }
    if (cerrado || b < N - 1) {
        const int n = (b + 1) % N;
        if (n != a) b = n;
    }
    // Counts across the closing point: N = 10, a = 8, b = 1 gives 4 cuts, 8, 9, 0 and 1.
    const int cuenta = (b - a + N) % N + 1;
    std::vector<punto_tramo_t> p;
    double u = 0.0;
    for (int n = 0; n < cuenta; n++) {
        const int k = (a + n) % N;
        if (n > 0) u += paso_anterior(pos, k, T, cerrado);
        p.push_back({pos[(size_t)k].x, pos[(size_t)k].y, u, corte_de(c, pos[(size_t)k]).cortante});
    }
    // The whole closed contour: its first point again at the end.
    if (cerrado && cuenta == N) p.push_back({p[0].x, p[0].y, T, p[0].v});
    double factorMax = 0.0, cortanteMax = 0.0;
    for (int n = 0; n < cuenta; n++) {
        const lp_corte_t &k = corte_de(c, pos[(size_t)((a + n) % N)]);
        factorMax = std::max(factorMax, (double)k.factor);
        cortanteMax = std::max(cortanteMax, (double)k.cortante);
    }
    const double largo = p.back().u;
    refuerzos->refuerzo.push_back(lp_refuerzo_t());
    // The item is appended before the outcome is known, so a stretch that cannot be reinforced is
    // listed too. The reference holds only until the list grows again.
    lp_refuerzo_t &r = refuerzos->refuerzo.back();
    r.x = p[0].x;
    r.y = p[0].y;
    // A limit of 0 is off. A stretch without length is sent the same way, before valor_en or the
    // spacing could need a length.
    if ((e->factorMaximo > 0.0 && factorMax > e->factorMaximo) ||
        (e->cortanteMaximo > 0.0 && cortanteMax > e->cortanteMaximo) || !(largo > 0.0)) {
        sin_armado(p, &r);
        return LP_TRAMO_SIN_ARMADO;
    }
    const BOOL tramoCerrado = std::fabs(p.front().x - p.back().x) + std::fabs(p.front().y - p.back().y) < 1e-9;
    double s = cm_abajo(e->d * e->separacionFactor);
    if (!(s > 0.0)) s = 0.01;
    for (;;) {
        // For an open stretch of 1.0 m at s = 0.16, 7 bars span 1.12 m, so the first stands at
        // 0.08 - 0.06 = 0.02 and the last at 0.98. A closed one spaces them at 1/7 m.
        const int n = barras_para(largo, s);
        double sb = s;
        if (tramoCerrado) sb = largo / n;
        const double f = std::max(sb / 2.0 - (sb * n - largo) / 2.0, 0.0);
        r.barra.clear();
        r.area = 0.0;
        r.areaNecesaria = 0.0;
        BOOL ninguno = FALSO, grueso = FALSO;
        for (int i = 0; i < n; i++) {
            // The bands touch and are clipped to the stretch, so its shear is shared out once: in
            // that example the first band runs from 0 to 0.10.
            const double ub = f + i * sb, u0 = std::max(ub - sb / 2.0, 0.0), u1 = std::min(ub + sb / 2.0, largo);
            double x = 0.0, y = 0.0;
            valor_en(p, ub, &x, &y);
            const double V = integral(p, u0, u1) * e->kNPorUnidad;
            const double necesaria = lp_area_barra(e, V, u1 - u0, sb);
            r.areaNecesaria += necesaria;
            const int j = diametro_para(e, necesaria);
            if (j < 0) {
                ninguno = CIERTO;
                break;
            }
            // The table's first diameter is exempt from the 13 mm limit, as closer bars could not
            // get an earlier one.
            if (j > 0 && e->diametros[j].mm > 13.0) grueso = CIERTO;
            r.barra.push_back({x, y, e->diametros[j].indice});
            r.area += area_de(e->diametros[j].mm);
        }
        r.separacion = sb;
        // From 0.16 the spacing goes to 0.08 and 0.04, where a thick bar is accepted. The loop
        // starts the item's bars and areas afresh each time.
        if ((ninguno || grueso) && s > 0.05 + 1e-9) {
            s = cm_abajo(s / 2.0);
            continue;
        }
        if (ninguno) {
            // Halving 0.01 rounds down to 0, which ends the loop.
            const double s2 = cm_abajo(s / 2.0);
            if (s2 > 0.0) {
                s = s2;
                continue;
            }
            sin_armado(p, &r);
            return LP_TRAMO_SIN_ARMADO;
        }
        return LP_TRAMO_ARMADO;
    }
}

BOOL lp_diseno_superficie(const lp_datos_superficie_t *a, lp_diseno_punz_t *e, double *umbral, double *resistencia)
{
    *e = lp_diseno_punz_t();
    // The limits not set below stay at 0, that is, off. The diameter table is only pointed to, so
    // it must outlive the design.
    e->d = a->d;
    e->separacionFactor = a->separacionFactor;
    e->sr = a->sr;
    e->fy = a->fy;
    e->fcd = a->fcd;
    e->kNPorUnidad = a->kNPorUnidad;
    e->diametros = a->diametros;
    e->numDiametros = a->numDiametros;
    *umbral = 1.0;
    if (a->numDiametros <= 0 || a->diametros == NULL || !(a->d > 0.0) || !(a->kNPorUnidad > 0.0)) return FALSO;
    switch (a->norma) {
    case 1:
    case 2:
    case 4:
    case 5:
        e->familia = LP_FAMILIA_EHE;
        // The resistance is per metre of width in the shear's units: tau 0.6 and d 0.2 make 120
        // kN/m, which is 12 when one unit is 10 kN.
        e->tauRd = ehe_tau_rd(a->d, a->rho_l, a->fck);
        *resistencia = e->tauRd * a->d * 1000.0 / a->kNPorUnidad;
        return CIERTO;
    case 3: {
        double tau = 0.0, maxima = 0.0;
        if (!tabla_tensiones_punzonamiento(a->fcd / KP_CM2, &tau, &maxima)) return FALSO;
        e->familia = LP_FAMILIA_TABLA;
        e->tauRd = tau * KP_CM2;
        // A plain ratio, as a cut's factor is already its shear over tau d: 18 / 5 lets factors up
        // to 3.6 be reinforced.
        e->factorMaximo = maxima / tau;
        *resistencia = e->tauRd * a->d * 1000.0 / a->kNPorUnidad;
        return CIERTO;
    }
    case 6:
    case 7:
        e->familia = LP_FAMILIA_ACI;
        e->phi = LP_ACI_PHI;
        // Two concrete stresses are in play: this one is what the bars may count on beside them,
        // while the resistance that sets the threshold comes from aci_vc.
        e->vc = aci_vc_con_armadura(a->d, a->fck, a->beta, a->posicion, a->bo, a->tipoArmadura);
        e->cortanteMaximo = LP_ACI_PHI * aci_vn_maximo(a->fck, a->tipoArmadura) * a->d * 1000.0 / a->kNPorUnidad;
        *resistencia = LP_ACI_PHI * aci_vc(a->d, a->fck, a->beta, a->posicion, a->bo) * a->d * 1000.0 / a->kNPorUnidad;
        return CIERTO;
    default:
        return FALSO;
    }
}

int lp_arma_contornos(lp_contornos_t *copia, const lp_diseno_punz_t *diseno, double umbral, double pasoMaximo,
                      lp_refuerzos_t *refuerzos, int *sinArmar)
{
    // The list may already hold other surfaces' items; only those added here are counted in the
    // answer.
    const size_t antes = refuerzos->refuerzo.size();
    for (int i = 0; i < copia->numContornos; i++) {
        lp_contorno_t *c = &copia->contorno[i];
        std::vector<lp_corte_t *> v = cortes_en_orden(c);
        BOOL alguno = FALSO;
        for (const lp_corte_t *k : v) alguno = alguno || k->factor > umbral;
        if (!alguno) continue;
        const short r = lp_distribuye_cortante(c, umbral, pasoMaximo);
        if (r == LP_ETAPA_RECHAZA) return LP_ETAPA_RECHAZA;
        // Spreading alone can bring a short peak under the threshold, and the contour then needs
        // no bars.
        if (r == 0) continue;
        // Joining has to follow the spreading, which rewrites the factors, and come before the
        // runs are read.
        lp_une_tramos(c, umbral);
        for (const std::pair<int, int> &t : lp_tramos_contorno(c, umbral)) {
            const int a = lp_arma_tramo(c, t.first, t.second, diseno, refuerzos);
            if (a == LP_ETAPA_RECHAZA) return LP_ETAPA_RECHAZA;
            if (a == LP_TRAMO_SIN_ARMADO) (*sinArmar)++;
        }
    }
    return (int)(refuerzos->refuerzo.size() - antes);
}

BOOL lp_graba_refuerzos(const lp_refuerzos_t *refuerzos, int *numero)
{
    for (size_t i = 0; i < refuerzos->refuerzo.size(); i++) {
        // With *numero at 4, three items are written as 5, 6 and 7. *numero moves only after all
        // are written, so on FALSO it still holds the old value.
        const int n = *numero + (int)i + 1;
        if (!fpunz_nuevo_elemento(n)) return FALSO;
        for (const lp_barra_t &b : refuerzos->refuerzo[i].barra)
            if (!fpunz_anyade_barra(n, b.indDiam, b.x, b.y)) return FALSO;
    }
    *numero += (int)refuerzos->refuerzo.size();
    return CIERTO;
}

void lp_libera_refuerzos(lp_refuerzos_t *refuerzos) { refuerzos->refuerzo.clear(); }
