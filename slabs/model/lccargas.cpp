// lccargas.cpp - the loads of a calculated slab carried to its nodes.
#define MODULO_FUENTE "losacont (DORVALE)"
#include "lccargas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "lcarea.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "veassert.h"
#include "velkio.h"

namespace {

bool entre(double v, double a, double b) { return v >= std::fmin(a, b) && v <= std::fmax(a, b); }

// Along one alignment of the current slab, the nodes either side of c
// (the coordinate of the load along it), offered when they lie within
// [desde, hasta].  punto gives an element's grid point.
template <typename P>
void ofrece(const lc_alineacion_t *a, double c, double desde, double hasta, double x, double y, P &&punto,
            std::vector<lc_candidato_t> *lista)
{
    const uint16_t primero = lc_primero(a);
    if (primero >= a->numElems) return;
    const uint16_t ultimo = lc_ultimo(a);
    uint16_t b = primero, ant = primero;
    while (lc_coordenada_elemento(a, b) < c && b != ultimo) {
        ant = b;
        b = lc_siguiente(b, a);
    }
    uint16_t A = ant, B = b;
    if (!(lc_coordenada_elemento(a, B) > c)) A = B;
    if (lc_coordenada_elemento(a, A) == c) B = A;
    double xn, yn;
    // both within the cell: a walk that ran off the slab's last (or first)
    // element must not hand a load beyond it to that element
    const double ca = lc_coordenada_elemento(a, A), cb = lc_coordenada_elemento(a, B);
    if (ca >= desde && ca <= hasta) {
        punto(A, &xn, &yn);
        lc_anyade_candidato(xn, yn, (uint32_t)a->pElemAlin[A].indNudo, x, y, lista);
    }
    if (cb <= hasta && cb >= desde) {
        punto(B, &xn, &yn);
        lc_anyade_candidato(xn, yn, (uint32_t)a->pElemAlin[B].indNudo, x, y, lista);
    }
}

}   // namespace

void lc_anyade_candidato(double xn, double yn, uint32_t nudo, double x, double y, std::vector<lc_candidato_t> *lista)
{
    if (lista->size() == 1 && (*lista)[0].d == 0) return;
    const double d = std::sqrt((xn - x) * (xn - x) + (yn - y) * (yn - y));
    if (d == 0 && !lista->empty()) lista->clear();
    for (const lc_candidato_t &k : *lista)
        if (k.nudo == nudo) return;
    const lc_candidato_t nuevo{xn, yn, d, nudo};
    for (lc_candidato_t &k : *lista) {
        if ((xn == k.x && entre(yn, k.y, y)) || (yn == k.y && entre(xn, k.x, x))) {
            k = nuevo;   // nearer the load on the same line
            return;
        }
        if ((k.x == xn && entre(k.y, yn, y)) || (k.y == yn && entre(k.x, xn, x))) return;
    }
    lista->push_back(nuevo);
}

void lc_carga_puntual(double valor, uint16_t hipotesis, double x, double y)
{
    ASERTO(hipotesis < s_numHipotesisFrontEstaticas);
    if (hipotesis >= s_numHipotesisFrontEstaticas) error_salir(4);
    const uint16_t conjunto = s_GoC;
    s_GoC = 0;
    const double fx = std::floor(x), cx = std::ceil(x), fy = std::floor(y), cy = std::ceil(y);
    std::vector<lc_candidato_t> lista;
    for (double i = fx; i <= cx; i++) {
        if (i < 1 || i - 1 >= s_numAlinsVert[0]) continue;
        const uint16_t n = (uint16_t)(i - 1);
        const lc_alineacion_t *a = &s_pAlinVert[0][n];
        ofrece(a, y, fy, cy, x, y,
               [&](uint16_t e, double *px, double *py) { lc_punto_elem_alin_de('V', a, n, e, px, py); },
               &lista);
    }
    for (double j = fy; j <= cy; j++) {
        if (j < 1 || j - 1 >= s_numAlinsHorz[0]) continue;
        const uint16_t n = (uint16_t)(j - 1);
        const lc_alineacion_t *a = &s_pAlinHorz[0][n];
        ofrece(a, x, fx, cx, x, y,
               [&](uint16_t e, double *px, double *py) { lc_punto_elem_alin_de('H', a, n, e, px, py); },
               &lista);
    }
    if (lista.empty()) {
        double px = x, py = y;
        lc_malla_a_global_actual(&px, &py);
        s_GoC = conjunto;
        lc_rechaza(LC_RECHAZO_DATOS,
                   "La carga puntual %g de la hip\xA2tesis %u en (%.3f, %.3f) de la planta no cae sobre ning\xA3n "
                   "nudo de su losa (est\xA0 en un hueco o fuera de la losa)",
                   valor, (unsigned)(hipotesis + 1), px, py);
    }
    if (lista.size() == 1) {
        lista[0].d = 1;
    } else {
        double suma = 0;
        for (const lc_candidato_t &k : lista) suma += 1 / k.d;
        for (lc_candidato_t &k : lista) k.d = 1 / k.d / suma;
    }
    lc_nudo_t r;
    for (const lc_candidato_t &k : lista) {
        lc_lee_nudo(k.nudo, &r);
        r.carga[hipotesis] += valor * k.d;
        lc_graba_nudo(k.nudo, &r);
    }
    s_GoC = conjunto;
}

// ---------------------------------------------------------------- line loads

#define LC_EPSILON_CARGA 0.0001

namespace {

uint16_t s_hipotesisLineal = 0;

bool entero(double v) { return v == std::floor(v); }
double redondea6(double v) { return std::floor(v * 1000000 + 0.5) / 1000000; }

struct Reparto {
    double x2, y2;   // the ordered end, for the refusal
    uint16_t grupo, h;
    double metida;
    void da(uint32_t nudo, double valor)
    {
        lc_nudo_t r;
        lc_lee_nudo(nudo, &r);
        r.carga[h] += valor;
        lc_graba_nudo(nudo, &r);
        metida += valor;
    }
    // A share at coordinate c of alignment a ('H' along x, 'V' along y),
    // onto the slab's nodes either side by the lever rule.
    void a_linea(const lc_alineacion_t *a, double c, double px, double py, double cuota)
    {
        const uint16_t n = a->numElems;
        uint16_t j1 = lc_primero(a), j2 = lc_ultimo(a);
        if (j1 >= n || j2 == LC_NINGUN_ELEMENTO) lc_error_carga_fuera(px, py, x2, y2, grupo);
        while (lc_coordenada_elemento(a, j1) < c - LC_EPSILON_CARGA) {
            j1 = lc_siguiente(j1, a);
            if (j1 >= n) lc_error_carga_fuera(px, py, x2, y2, grupo);
        }
        if (lc_coordenada_elemento(a, j1) > c + LC_EPSILON_CARGA) {
            j1 = lc_anterior(j1, a);
            if (j1 == LC_NINGUN_ELEMENTO) lc_error_carga_fuera(px, py, x2, y2, grupo);
        }
        while (lc_coordenada_elemento(a, j2) > c + LC_EPSILON_CARGA) {
            j2 = lc_anterior(j2, a);
            if (j2 == LC_NINGUN_ELEMENTO) lc_error_carga_fuera(px, py, x2, y2, grupo);
        }
        if (lc_coordenada_elemento(a, j2) < c - LC_EPSILON_CARGA) {
            j2 = lc_siguiente(j2, a);
            if (j2 >= n) lc_error_carga_fuera(px, py, x2, y2, grupo);
        }
        const double ca = lc_coordenada_elemento(a, j1), cb = lc_coordenada_elemento(a, j2);
        ASERTO_TEXTO(j1 == j2 || j1 == lc_anterior(j2, a) || std::fabs(cb - ca) <= 2 * LC_EPSILON_CARGA,
                     "j1 == lc_anterior(j2, ...) || j1 == j2 || fabs(pNodo2 - pNodo) <= 2 * Epsilon");
        if (j1 == j2) {
            da((uint32_t)a->pElemAlin[j1].indNudo, cuota);
            return;
        }
        // between the slab's FIN and its next INI lies a hole or another slab
        if (a->pElemAlin[j1].IniContFin == LC_ICF_FIN && a->pElemAlin[j2].IniContFin == LC_ICF_INI)
            lc_error_carga_fuera(px, py, x2, y2, grupo);
        const double pa = cb == ca ? 0.5 : (cb - c) / (cb - ca);
        da((uint32_t)a->pElemAlin[j1].indNudo, cuota * pa);
        da((uint32_t)a->pElemAlin[j2].indNudo, cuota * (1 - pa));
    }
    // A share at a grid intersection: the slab's node there.
    bool a_nudo(const lc_alineacion_t *a, double c, double px, double py, double cuota)
    {
        const uint16_t n = a->numElems;
        uint16_t j = lc_primero(a);
        if (j >= n) return false;
        while (lc_coordenada_elemento(a, j) < c - LC_EPSILON_CARGA) {
            j = lc_siguiente(j, a);
            if (j >= n) lc_error_carga_fuera(px, py, x2, y2, grupo);
        }
        if (lc_coordenada_elemento(a, j) > c + LC_EPSILON_CARGA) lc_error_carga_fuera(px, py, x2, y2, grupo);
        da((uint32_t)a->pElemAlin[j].indNudo, cuota);
        return true;
    }
};

}   // namespace

int lc_compara_puntos_carga(const lc_pt_carga_t *a, const lc_pt_carga_t *b)
{
    double d = a->x - b->x;
    if (d == 0) d = a->y - b->y;
    return d < 0 ? -1 : d > 0 ? 1 : 0;
}

void lc_error_carga_fuera(double xa, double ya, double xb, double yb, uint16_t)
{
    lc_malla_a_global_actual(&xa, &ya);
    lc_malla_a_global_actual(&xb, &yb);
    s_GoC = 0;
    lc_rechaza(LC_RECHAZO_DATOS,
               "La carga lineal de la hip\xA2tesis %u sale de su losa en (%.3f, %.3f) de la planta, camino de "
               "(%.3f, %.3f): pasa sobre un hueco, otra losa o el borde",
               (unsigned)(s_hipotesisLineal + 1), xa, ya, xb, yb);
}

void lc_carga_lineal_a_nudos(double q, uint16_t h, double x1, double y1, double x2, double y2, uint16_t grupo)
{
    ASERTO(h < s_numHipotesisFrontEstaticas);
    if (h >= s_numHipotesisFrontEstaticas) error_salir(4);
    const uint16_t conjunto = s_GoC;
    s_GoC = 0;
    s_hipotesisLineal = h;
    const double total = q * std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    if (x1 > x2 || (x1 == x2 && y1 > y2)) std::swap(x1, x2), std::swap(y1, y2);
    const double xs = std::ceil(x1), xe = std::floor(x2);
    const double ys = std::ceil(std::fmin(y1, y2)), ye = std::floor(std::fmax(y1, y2));
    const bool cruzaV = xs <= xe && !(x1 == x2 && x1 == xs && xs == xe);
    const bool cruzaH = ys <= ye && !(y1 == y2 && y1 == ys && ys == ye);
    Reparto r{x2, y2, grupo, h, 0};
    if (!cruzaV && !cruzaH) {
        lc_carga_puntual(total, h, (x1 + x2) / 2, (y1 + y2) / 2);
        r.metida = total;
    } else {
        auto xDe = [&](double Y) { return x1 + (x2 - x1) * (Y - y1) / (y2 - y1); };
        auto yDe = [&](double X) { return y1 + (y2 - y1) * (X - x1) / (x2 - x1); };
        std::vector<lc_pt_carga_t> puntos;
        if (!cruzaV) {
            const char v = x1 == x2 && entero(x1) ? 'S' : 'N';
            for (double Y = ys; Y <= ye; Y++) puntos.push_back({x1 == x2 ? x1 : xDe(Y), Y, 'S', v});
        } else if (!cruzaH) {
            const char hz = y1 == y2 && entero(y1) ? 'S' : 'N';
            for (double X = xs; X <= xe; X++) puntos.push_back({X, y1 == y2 ? y1 : yDe(X), hz, 'S'});
        } else {
            std::vector<double> enteras;   // vertical crossings on a horizontal line
            for (double X = xs; X <= xe; X++) {
                const double W = redondea6(yDe(X));
                if (entero(W)) {
                    puntos.push_back({X, W, 'S', 'S'});
                    enteras.push_back(W);
                } else {
                    puntos.push_back({X, W, 'N', 'S'});
                }
            }
            for (double Y = ys; Y <= ye; Y++) {
                bool esta = false;
                for (double W : enteras) esta = esta || W == Y;
                if (!esta) puntos.push_back({xDe(Y), Y, 'S', 'N'});
            }
        }
        std::sort(puntos.begin(), puntos.end(),
                  [](const lc_pt_carga_t &a, const lc_pt_carga_t &b) { return lc_compara_puntos_carga(&a, &b) < 0; });
        const size_t n = puntos.size();
        auto dist = [](double ax, double ay, double bx, double by) {
            return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
        };
        for (size_t i = 0; i < n; i++) {
            const lc_pt_carga_t &p = puntos[i];
            const double antes = i == 0 ? dist(x1, y1, p.x, p.y) : dist(puntos[i - 1].x, puntos[i - 1].y, p.x, p.y) / 2;
            const double despues =
                i + 1 == n ? dist(p.x, p.y, x2, y2) : dist(p.x, p.y, puntos[i + 1].x, puntos[i + 1].y) / 2;
            const double cuota = q * (antes + despues);
            if (p.sobreHorz == 'S' && p.sobreVert == 'N') {
                const double Y = p.y;
                if (Y < 1 || Y - 1 >= s_numAlinsHorz[0]) lc_error_carga_fuera(p.x, p.y, x2, y2, grupo);
                r.a_linea(&s_pAlinHorz[0][(uint16_t)(Y - 1)], p.x, p.x, p.y, cuota);
            } else if (p.sobreHorz == 'N') {
                const double X = p.x;
                if (X < 1 || X - 1 >= s_numAlinsVert[0]) lc_error_carga_fuera(p.x, p.y, x2, y2, grupo);
                r.a_linea(&s_pAlinVert[0][(uint16_t)(X - 1)], p.y, p.x, p.y, cuota);
            } else {
                const bool v = p.x >= 1 && p.x - 1 < s_numAlinsVert[0] &&
                               r.a_nudo(&s_pAlinVert[0][(uint16_t)(p.x - 1)], p.y, p.x, p.y, cuota);
                const bool hz = !v && p.y >= 1 && p.y - 1 < s_numAlinsHorz[0] &&
                                r.a_nudo(&s_pAlinHorz[0][(uint16_t)(p.y - 1)], p.x, p.x, p.y, cuota);
                if (!v && !hz) lc_error_carga_fuera(p.x, p.y, x2, y2, grupo);
            }
        }
    }
    if (!(std::fabs(total - r.metida) <= 1e-9 * std::fabs(total)))
        lc_rechaza(LC_RECHAZO_FICHERO, "Error interno: la carga lineal de %g se ha puesto como %g (fabs(carga_total - "
                                       "carga_metida) < 1e-9 carga_total)",
                   total, r.metida);
    s_GoC = conjunto;
}

// ---------------------------------------------------------------- surface loads

namespace {

[[noreturn]] void carga_sin_losa(double x, double y, uint16_t h, uint16_t numCarga)
{
    lc_malla_a_global_actual(&x, &y);
    s_GoC = 0;
    lc_rechaza(LC_RECHAZO_DATOS,
               "La carga superficial %u de la hip\xA2tesis %u sale de su losa: su l\xA1nea de la rejilla por (%.3f, "
               "%.3f) de la planta no tiene nudos de la losa",
               numCarga, (unsigned)(h + 1), x, y);
}

// The shares of the surface load being spread, gathered in the order they
// are made and added to the node file once the whole load is spread.  A
// load over a whole slab gives every node of it two to four shares: a read
// and a write of its record a share made the spreading a matter of the
// file's seeks, so the records go in runs of neighbours, one read and one
// write a run, each node's shares added in the order they were made.
std::vector<std::pair<uint32_t, double>> s_cuotas;

#define LC_HUECO_TRAMO 64      // records between two nodes of one run, at most
#define LC_MAX_TRAMO 16384     // records of one run, at most

void suma(uint32_t nudo, uint16_t, double valor) { s_cuotas.push_back({nudo, valor}); }

// Adds the gathered shares to load h of set 0's node records.
void vuelca_cuotas(uint16_t h)
{
    std::stable_sort(s_cuotas.begin(), s_cuotas.end(),
                     [](const std::pair<uint32_t, double> &a, const std::pair<uint32_t, double> &b) { return a.first < b.first; });
    FILE *f = s_pfNodos[0];
    ASERTO_TEXTO(f != NULL, "s_pfNodos[0] != NULL");
    if (f == NULL) error_salir(4);
    lc_olvida_cache_nudos();
    const uint32_t tam = lc_tam_registro_nudo();
    std::vector<uint8_t> bloque;
    for (size_t i = 0; i < s_cuotas.size();) {
        const uint32_t primero = s_cuotas[i].first;
        size_t j = i;
        while (j + 1 < s_cuotas.size() && s_cuotas[j + 1].first - s_cuotas[j].first <= LC_HUECO_TRAMO &&
               s_cuotas[j + 1].first - primero < LC_MAX_TRAMO)
            j++;
        const uint32_t num = s_cuotas[j].first - primero + 1;
        bloque.resize((size_t)num * tam);
        // node n of set 0 is record s_primerNudoCont[0] + n after the file's header (lcnudos.h)
        const int64_t pos = LC_CABECERA_NUDOS + (int64_t)tam * ((int64_t)primero + s_primerNudoCont[0]);
        lc_fseek64(f, pos, SEEK_SET);
        lc_fread(bloque.data(), 1, bloque.size(), f, MODULO_FUENTE, __LINE__);
        for (; i <= j; i++) {
            uint8_t *c = &bloque[(size_t)(s_cuotas[i].first - primero) * tam + LC_TAM_NUDO_FIJO + 8u * h];
            uint64_t u = 0;
            for (int b = 0; b < 8; b++) u |= (uint64_t)c[b] << (8 * b);
            double v;
            memcpy(&v, &u, 8);
            v += s_cuotas[i].second;
            memcpy(&u, &v, 8);
            for (int b = 0; b < 8; b++) c[b] = (uint8_t)(u >> (8 * b));
        }
        lc_fseek64(f, pos, SEEK_SET);
        lc_fwrite(bloque.data(), 1, bloque.size(), f, MODULO_FUENTE, __LINE__);
    }
    s_cuotas.clear();
}

bool de_la_losa(const lc_alineacion_t *a, uint16_t k)
{
    const int32_t nudo = a->pElemAlin[k].indNudo;
    const uint32_t *t = s_numNudosCont[0];
    return nudo >= 0 && (uint32_t)nudo >= t[s_numLosa] && (uint32_t)nudo < t[s_numLosa + 1];
}

// Elements of a before the first whose coordinate is above c (hasta) or
// at least c (!hasta); the elements lie in coordinate order.
uint16_t corte(const lc_alineacion_t *a, double c, bool hasta)
{
    uint16_t lo = 0, hi = a->numElems;
    while (lo < hi) {
        const uint16_t m = (uint16_t)(lo + (hi - lo) / 2);
        const double v = lc_coordenada_elemento(a, m);
        if (hasta ? v <= c : v < c) lo = (uint16_t)(m + 1);
        else hi = m;
    }
    return lo;
}

// The current slab's last element at or before c, primero when none.
uint16_t ultimo_hasta(const lc_alineacion_t *a, double c, uint16_t primero, uint16_t ultimo)
{
    const uint16_t k = corte(a, c, true);
    if (k == 0) return primero;
    uint16_t j = (uint16_t)(k - 1);
    if (j > ultimo) j = ultimo;
    if (!de_la_losa(a, j)) j = lc_anterior(j, a);
    return j == LC_NINGUN_ELEMENTO || j < primero ? primero : j;
}

// The current slab's first element at or after c, ultimo when none.
uint16_t primero_desde(const lc_alineacion_t *a, double c, uint16_t primero, uint16_t ultimo)
{
    uint16_t j = corte(a, c, false);
    if (j < primero) j = primero;
    if (j >= a->numElems || j > ultimo) return ultimo;
    if (!de_la_losa(a, j)) j = lc_siguiente(j, a);
    return j > ultimo ? ultimo : j;
}

// The stretches of one direction of set 1 onto set 0's same lines.
double reparte_direccion(char HoV, double b, uint16_t h, uint16_t numCarga)
{
    const bool hz = HoV == 'H';
    double metida = 0;
    const uint16_t num1 = hz ? s_numAlinsHorz[1] : s_numAlinsVert[1];
    std::vector<std::pair<uint16_t, uint16_t>> tramos;
    for (uint16_t i = 0; i < num1; i++) {
        const lc_alineacion_t *a1 = hz ? &s_pAlinHorz[1][i] : &s_pAlinVert[1][i];
        ASERTO(a1->numElems % 2 == 0);
        lc_tramos_carga(a1, &tramos);
        const uint16_t num0 = hz ? s_numAlinsHorz[0] : s_numAlinsVert[0];
        const lc_alineacion_t *a0 = i < num0 ? (hz ? &s_pAlinHorz[0][i] : &s_pAlinVert[0][i]) : NULL;
        const uint16_t n = a0 != NULL ? a0->numElems : 0;
        const uint16_t primero = a0 != NULL ? lc_primero(a0) : 0, ultimo = a0 != NULL ? lc_ultimo(a0) : 0;
        for (const auto &[k1, k2] : tramos) {
            const double xa = lc_coordenada_elemento(a1, k1), xb = lc_coordenada_elemento(a1, k2);
            const double linea = i + 1.0;
            const double px = hz ? xb : linea, py = hz ? linea : xb;
            if (a0 == NULL) carga_sin_losa(px, py, h, numCarga);
            if (primero >= n || primero == ultimo) carga_sin_losa(px, py, h, numCarga);
            // j1 the last slab node at or before xa (the first at the
            // least), j2 the first at or after xb (the last at the most),
            // found by halving: a load over a whole slab has a stretch or
            // more on every line, and each must not walk the line from its start
            uint16_t j1 = ultimo_hasta(a0, xa, primero, ultimo);
            uint16_t j2 = primero_desde(a0, xb, primero, ultimo);
            for (uint16_t P = j1; P < j2;) {
                const uint16_t Q = lc_siguiente(P, a0);
                if (Q >= n) break;
                const double v = lc_coordenada_elemento(a0, P), o = lc_coordenada_elemento(a0, Q);
                const double w = std::fmax(v, xa), t = std::fmin(o, xb);
                if (t > w) {
                    const double s = b * (t - w), c = (w + t) / 2;
                    const double aP = o == v ? 0.5 : (o - c) / (o - v);
                    suma((uint32_t)a0->pElemAlin[P].indNudo, h, s * aP);
                    suma((uint32_t)a0->pElemAlin[Q].indNudo, h, s * (1 - aP));
                    metida += s;
                }
                P = Q;
            }
        }
    }
    return metida;
}

}   // namespace

void lc_carga_superficial_a_nudos(double q, uint16_t h, uint16_t, uint16_t numCarga)
{
    ASERTO(h < s_numHipotesisFrontEstaticas);
    if (h >= s_numHipotesisFrontEstaticas) error_salir(4);
    const uint16_t conjunto = s_GoC;
    if (s_areaEstimada == 0) {
        if (s_areaReal != 0) lc_carga_puntual(q * s_areaReal, h, s_momentoX / s_areaReal, s_momentoY / s_areaReal);
        s_GoC = conjunto;
        return;
    }
    const double b = q * s_areaReal / s_areaEstimada, total = q * s_areaReal;
    s_GoC = 0;
    s_cuotas.clear();
    const double metida = reparte_direccion('H', b, h, numCarga) + reparte_direccion('V', b, h, numCarga);
    vuelca_cuotas(h);
    if (!(std::fabs(metida - total) <= 1e-9 * std::fabs(total)))
        lc_rechaza(LC_RECHAZO_DATOS,
                   "La carga superficial %u de la hip\xA2tesis %u no cae entera sobre su losa: llegan %g de %g (sale "
                   "de la losa)",
                   numCarga, (unsigned)(h + 1), metida, total);
    s_GoC = conjunto;
}
