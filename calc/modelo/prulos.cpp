// prulos.cpp - the slab hand-over for the slab model program (prulos.h).
#include "prulos.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <map>
#include <vector>

#include "array.h"
#include "calcobra.h"
#include "grabamod.h"
#include "cargas.h"
#include "contorno.h"
#include "datcalc.h"
#include "datmater.h"
#include "datsismo.h"
#include "devanado.h"
#include "fpe.h"
#include "listas.h"
#include "panyo.h"
#include "planta.h"
#include "poliar_c.h"
#include "recintos.h"
#include "cruces.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

/* ---------------------------------------------------------------- meshes */

// A mesh's grid: its lines are a third of a cell apart and go in threes,
// the main line of each three (a cell's side) at grid coordinate 3k + 2
// with the lines 3k + 1 and 3k + 3 beside it.  Main line 0 lies at the
// plan point (baseX, baseY), a cell below and left of the slabs' box, so
// the file writes the grid's origin as that point and the offsets -2, -2:
// grid coordinate x lies at baseX + (x - 2) dX.
#define PRL_LINEAS_CELDA 3
#define PRL_ORIGEN_REJILLA (-2.0)
struct malla_t {
    char clase;                          // 'R' waffle, 'L' solid
    std::vector<panyo_t *> losas;        // waffles before their drop panels
    double celdaX = MOD_CELDA_LOSA, celdaY = MOD_CELDA_LOSA;   // between main lines (m)
    double baseX = 0, baseY = 0;         // main line 0
    double dX = MOD_CELDA_LOSA / PRL_LINEAS_CELDA, dY = MOD_CELDA_LOSA / PRL_LINEAS_CELDA;   // between lines
    double anchoX = 0, anchoY = 0;       // the limit contour's far lines (grid), a multiple of three
};

bool contorno_valido(const lista_t *r) { return r != NULL && l_longitud(r) >= 3; }

// The meshes of one floor group, keyed by kind and mesh number.
std::vector<malla_t> mallas_de(planta_uni_t *pl)
{
    std::vector<malla_t> r;
    if (pl == NULL || pl->panyos == NULL) return r;
    std::map<std::pair<char, int>, size_t> donde;
    std::vector<panyo_t *> abacos;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (!pa_bidireccional(pa) || pa->num_recs == 0 || !contorno_valido(pa->rec_panyo[0])) continue;
        if (pa_abaco(pa)) {
            abacos.push_back(pa);
            continue;
        }
        const std::pair<char, int> k{pa_reticular(pa) ? 'R' : 'L', (int)pa->ancho};
        auto it = donde.find(k);
        if (it == donde.end()) {
            it = donde.emplace(k, r.size()).first;
            r.push_back(malla_t{});
            r.back().clase = k.first;
        }
        r[it->second].losas.push_back(pa);
    }
    for (panyo_t *pa : abacos) {   // with the mesh of its waffle, after it
        panyo_t *w = pa_reticular_del_abaco(pa);
        const std::pair<char, int> k{'R', w != NULL ? (int)w->ancho : (int)pa->ancho};
        auto it = donde.find(k);
        if (it == donde.end()) {
            it = donde.emplace(k, r.size()).first;
            r.push_back(malla_t{});
            r.back().clase = 'R';
        }
        r[it->second].losas.push_back(pa);
    }
    for (malla_t &m : r) {
        if (m.clase == 'R') {
            const panyo_t *w = m.losas.front();
            if (w->pps[0] > 0) m.celdaX = w->pps[0] / 100.0;
            if (w->pps[1] > 0) m.celdaY = w->pps[1] / 100.0;
        }
        m.dX = m.celdaX / PRL_LINEAS_CELDA, m.dY = m.celdaY / PRL_LINEAS_CELDA;
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (panyo_t *pa : m.losas)
            for (nodo_lista_t *n = l_primero(pa->rec_panyo[0]); n != NULL; n = l_siguiente(n, pa->rec_panyo[0])) {
                const punto_t *p = (const punto_t *)l_dato(n);
                x0 = std::min(x0, p->x), y0 = std::min(y0, p->y), x1 = std::max(x1, p->x), y1 = std::max(y1, p->y);
            }
        // a cell of margin on every side: the slabs lie between main lines
        // 1 and the last but one, the limit contour on the outer lines of
        // the first and the last three, so every coordinate is at least 1
        m.baseX = x0 - m.celdaX, m.baseY = y0 - m.celdaY;
        const double kx = std::ceil((x1 - m.baseX) / m.celdaX - 1e-9), ky = std::ceil((y1 - m.baseY) / m.celdaY - 1e-9);
        m.anchoX = PRL_LINEAS_CELDA * (kx + 2.0), m.anchoY = PRL_LINEAS_CELDA * (ky + 2.0);
    }
    return r;
}

/* ---------------------------------------------------------------- writing */

struct escritor_t {
    FILE *f = NULL;
    bool bien = true;
    void linea(const char *fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list a;
        va_start(a, fmt);
        if (vfprintf(f, fmt, a) < 0) bien = false;
        va_end(a);
        if (fputs("\r\n", f) < 0) bien = false;
    }
};

FILE *abre(const char *ruta)
{
    vdir_crea_directorios_de_fichero(ruta);
    char sistema[VDIR_MAX_RUTA_SISTEMA];
    vdir_ruta_sistema(ruta, sistema, sizeof sistema);
    return fopen(sistema, "wb");
}

std::vector<punto_t> puntos_de(const lista_t *r)
{
    std::vector<punto_t> v;
    for (nodo_lista_t *n = l_primero(r); n != NULL; n = l_siguiente(n, r)) v.push_back(*(const punto_t *)l_dato(n));
    return v;
}

// Positive for counter-clockwise order.
double area_con_signo(const std::vector<punto_t> &v)
{
    double a = 0;
    for (size_t i = 0; i < v.size(); i++) {
        const punto_t &p = v[i], &q = v[(i + 1) % v.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

std::vector<punto_t> orientado(std::vector<punto_t> v, bool antihorario)
{
    if ((area_con_signo(v) > 0) != antihorario) std::reverse(v.begin(), v.end());
    return v;
}

// A grid coordinate as the file holds it (six decimals): the crossings are
// worked from the very values the slab program reads.
double seis_decimales(double v)
{
    char t[64];
    snprintf(t, sizeof t, "%.6f", v);
    return std::strtod(t, NULL);
}
double gx(const malla_t &m, double x) { return seis_decimales((x - m.baseX) / m.dX - PRL_ORIGEN_REJILLA); }
double gy(const malla_t &m, double y) { return seis_decimales((y - m.baseY) / m.dY - PRL_ORIGEN_REJILLA); }

bool en_segmento(const punto_t &p, const punto_t &a, const punto_t &b)
{
    const double ex = b.x - a.x, ey = b.y - a.y, L2 = ex * ex + ey * ey;
    if (L2 <= 0) return std::hypot(p.x - a.x, p.y - a.y) < MOD_TOLERANCIA_NUDO;
    const double t = ((p.x - a.x) * ex + (p.y - a.y) * ey) / L2;
    if (t < -1e-9 || t > 1 + 1e-9) return false;
    return std::fabs((p.x - a.x) * ey - (p.y - a.y) * ex) / std::sqrt(L2) < MOD_TOLERANCIA_NUDO;
}

// Whether p belongs to the slab: on its outer contour, or inside it and in
// none of its holes.
bool en_losa(panyo_t *pa, const punto_t &p)
{
    const std::vector<punto_t> ext = puntos_de(pa->rec_panyo[0]);
    for (size_t i = 0; i < ext.size(); i++)
        if (en_segmento(p, ext[i], ext[(i + 1) % ext.size()])) return true;
    std::vector<lista_t *> recs;
    for (uint16_t i = 0; i < pa->num_recs; i++)
        if (contorno_valido(pa->rec_panyo[i])) recs.push_back(pa->rec_panyo[i]);
    return r_punto_dentro_con_huecos(&p, (int)recs.size(), recs.data(), FALSO) != 0;
}

template <typename T> const T *elemento_lista(const lista_t *l, uint32_t indice)
{
    uint32_t i = 0;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l), i++)
        if (i == indice) return (const T *)l_dato(n);
    return NULL;
}

struct datos_t {
    const modelo_t *m;
    const obra_t *o;
    planta_uni_t *const *plantas;
    std::string *errores;
};

void hipotesis(escritor_t &w, const obra_t *o)
{
    const datosCalc_t *d = o->datosCalc;
    const uint16_t F = d->numHipotesisFrontEstaticas;
    std::vector<int> tipo(F, 1);
    std::vector<double> mas(F, 0.0), menos(F, 0.0);
    uint32_t r = 0;
    for (int t = 0; t < 5; t++)
        for (uint16_t k = 0; k < d->numTipos[t]; k++, r++) {
            if (r >= d->numHipotesisRealEstaticas) break;
            const uint16_t f = d->indiceH[r];
            if (f >= F) continue;
            tipo[f] = t + 1;
            if (d->coefH[r] >= 0) mas[f] = d->coefH[r];
            else menos[f] = -d->coefH[r];
        }
    for (uint16_t f = 0; f < F; f++) {
        if (tipo[f] == 3) w.linea("3 %.6f %.6f", mas[f], menos[f]);
        else w.linea("%d", tipo[f]);
    }
}

void cabecera_malla(escritor_t &w, const malla_t &ma, const obra_t *o)
{
    w.linea("%c", ma.clase);
    w.linea("%.6f %.6f", ma.baseX, ma.baseY);
    w.linea("%.0f %.0f", PRL_ORIGEN_REJILLA, PRL_ORIGEN_REJILLA);
    w.linea("%.6f %d", ma.celdaX, PRL_LINEAS_CELDA);
    w.linea("%.6f %d", ma.celdaY, PRL_LINEAS_CELDA);
    w.linea("0 90");
    if (ma.clase == 'R') w.linea("%.6f %.6f", ma.celdaX, ma.celdaY);
    const bool cimentacion = pa_losa_sobre_terreno(ma.losas.front());
    const uint16_t horm = cimentacion ? o->horm_forjados_cimentacion.indice : o->horm_forjados.indice;
    const uint16_t inf = cimentacion ? o->acero_inf_losas_cimentacion.indice : o->acero_inf_losas.indice;
    const uint16_t sup = cimentacion ? o->acero_sup_losas_cimentacion.indice : o->acero_sup_losas.indice;
    const double fcd = dmater_fcd(horm);
    w.linea("%.6f", dmater_Ec(horm) / 10.0);
    w.linea("%.6f", dmater_fyd(sup));
    w.linea("%.6f", dmater_fyd(inf));
    w.linea("%.6f", fcd);
    const bool sinCortante = o->normaHorm == 6 || o->normaHorm == 7;
    const double fcv = sinCortante ? 0.0 : 0.5 * std::sqrt(std::fmax(fcd, 0.0));
    w.linea("%.6f", sinCortante ? 0.0 : 0.3 * fcd);
    w.linea("%.6f %.6f", fcv, fcv);
    w.linea("%u", (unsigned)horm);
    w.linea("%u", (unsigned)inf);
    w.linea("%u", (unsigned)sup);
    w.linea("-1");
    w.linea("-1");
}

void contorno(escritor_t &w, const malla_t &ma, const std::vector<punto_t> &v)
{
    w.linea("%zu", v.size());
    for (const punto_t &p : v) w.linea("%.6f,%.6f", gx(ma, p.x), gy(ma, p.y));
}

char letra_losa(const panyo_t *pa)
{
    if (pa_abaco(pa)) return 'A';
    return pa_reticular(pa) ? 'R' : 'L';
}

// The nearest point of segment a-b to p.
punto_t proyeccion(const punto_t &p, const punto_t &a, const punto_t &b)
{
    const double ex = b.x - a.x, ey = b.y - a.y, L2 = ex * ex + ey * ey;
    const double t = L2 > 0 ? std::clamp(((p.x - a.x) * ex + (p.y - a.y) * ey) / L2, 0.0, 1.0) : 0.0;
    return punto_t{a.x + t * ex, a.y + t * ey};
}

// How far from a node the edge of a slab it carries may lie: half the
// widest beam bar or column ending there (the slab's edge is a face).
std::vector<double> alcance_nudos(const modelo_t *m)
{
    std::vector<double> r(m->numeros.size() + 1u, 0.0);
    for (const mod_barra_t &b : m->barras) {
        if (b.vigueta || b.ficticia) continue;
        for (uint32_t n : {b.nudoOrg, b.nudoExt})
            if (n < r.size()) r[n] = std::max(r[n], b.b / 2);
    }
    for (const mod_pilar_t &p : m->pilares)
        for (uint32_t n : {p.nudoOrg, p.nudoExt})
            if (n < r.size()) r[n] = std::max(r[n], (p.tipo == 'C' ? p.b : std::max(p.b, p.h)) / 2);
    return r;
}

// The node of a wall's or a shear-wall panel's floor row at level nivel
// nearest to q, when q lies on the wall (within its widths off its axis,
// between its ends); 0 when on none.  A wall's row is cut at the slabs'
// crossings (modelo.h), so the node is mostly q itself; a panel's grid is
// even (the column design places its points so), so a crossing shares the
// nearest point of its row, with the offset to it.
uint32_t nudo_de_muro(const modelo_t *m, uint16_t nivel, const punto_t &q)
{
    uint32_t mejor = 0;
    double dmin = HUGE_VAL;
    auto sobre = [&](double x1, double y1, double x2, double y2, double ancho) {
        const double L = std::hypot(x2 - x1, y2 - y1);
        if (L <= 0) return false;
        const double ux = (x2 - x1) / L, uy = (y2 - y1) / L, rx = q.x - x1, ry = q.y - y1;
        const double s = rx * ux + ry * uy;
        return std::fabs(-rx * uy + ry * ux) <= ancho + MOD_TOLERANCIA_NUDO && s >= -MOD_TOLERANCIA_NUDO &&
               s <= L + MOD_TOLERANCIA_NUDO;
    };
    auto toma = [&](uint32_t n) {
        if (n == 0 || n > m->numeros.size()) return;
        const mod_numero_t &x = m->numeros[n - 1];
        const double d = std::hypot(x.x - q.x, x.y - q.y);
        if (d < dmin) dmin = d, mejor = n;
    };
    for (const mod_muro_t &e : m->muros) {
        if (e.nx == 0 || e.nudos.empty() || (e.planta != nivel && e.planta - 1u != nivel)) continue;
        if (!sobre(e.x1, e.y1, e.x2, e.y2, std::max(e.espesorIzq, e.espesorDer))) continue;
        const size_t P = 2u * e.nx + 1u, fila = e.planta == nivel ? 2u * e.ny : 0u;
        for (size_t ix = 0; ix < P && fila * P + ix < e.nudos.size(); ix++) toma(e.nudos[fila * P + ix]);
    }
    for (const mod_panel_t &e : m->paneles) {
        if (e.planta != nivel && e.planta + 1u != nivel) continue;
        if (!sobre(e.x1, e.y1, e.x2, e.y2, e.espesor)) continue;
        for (uint32_t n : e.planta == nivel ? e.nudosInf : e.nudosSup) toma(n);
    }
    return mejor;
}

/* ---------------------------------------------------------------- contours and their crossings */

struct contorno_losa_t {
    std::vector<punto_t> puntos;   // plan; outer counter-clockwise, holes and columns clockwise
    char lado;                     // 'E', 'H' or 'P'
    uint32_t pilar;                // 'P': the column's node
    // The outer edge round the columns that stand on it: each side's kind
    // ('E', or 'P' along such a column) and the column's node (0 for 'E').
    std::vector<char> lados;
    std::vector<uint32_t> pilares;
    char lado_de(size_t i) const { return lados.empty() ? lado : lados[i]; }
};

// The span of a column that ends or starts at node N, or NULL.
const mod_pilar_t *pilar_de_nudo(const modelo_t *m, uint32_t N)
{
    for (const mod_pilar_t &p : m->pilares)
        if (p.nudoExt == N) return &p;
    for (const mod_pilar_t &p : m->pilares)
        if (p.nudoOrg == N) return &p;
    return NULL;
}

// The outline of a column's section about its node, clockwise.
std::vector<punto_t> contorno_pilar(const mod_pilar_t &p, const mod_numero_t &n)
{
    std::vector<punto_t> v;
    if (p.tipo == 'C') {
        for (int k = 0; k < 8; k++) {
            const double a = -2.0 * M_PI * k / 8.0;
            v.push_back(punto_t{n.x + p.b / 2 * std::cos(a), n.y + p.b / 2 * std::sin(a)});
        }
        return v;
    }
    const double c = std::cos(p.giro), sn = std::sin(p.giro);
    for (auto [u, w] : {std::pair{-1.0, -1.0}, {-1.0, 1.0}, {1.0, 1.0}, {1.0, -1.0}}) {
        const double a = u * p.b / 2, b = w * p.h / 2;
        v.push_back(punto_t{n.x + a * c - b * sn, n.y + a * sn + b * c});
    }
    return v;
}

double distancia_contorno(const punto_t &p, const std::vector<punto_t> &ext)
{
    double mejor = 1e300;
    for (size_t k = 0; k < ext.size(); k++) {
        const punto_t c = proyeccion(p, ext[k], ext[(k + 1) % ext.size()]);
        mejor = std::min(mejor, std::max(std::fabs(c.x - p.x), std::fabs(c.y - p.y)));
    }
    return mejor;
}

std::vector<std::vector<punto_t>> interseca(const std::vector<punto_t> &a, const std::vector<punto_t> &b);
array_t *poligono(const std::vector<punto_t> &v);
std::vector<punto_t> puntos_poligono(const array_t *a);

// The slab's outer edge less the section of column N, which stands on it
// (its part inside the slab touches or crosses the edge): the edge goes
// round the column, its new sides along the column's faces 'P'.  False,
// the edge unchanged, when the section does not cut it in one piece.
bool recorta_pilar(contorno_losa_t *ext, const std::vector<punto_t> &seccion, uint32_t N)
{
    if (ext->lados.empty()) ext->lados.assign(ext->puntos.size(), ext->lado), ext->pilares.assign(ext->puntos.size(), 0);
    const std::vector<std::vector<punto_t>> dentro = interseca(orientado(seccion, true), ext->puntos);
    if (dentro.size() != 1) return false;
    array_t *c = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(c, poligono(ext->puntos));
    arr_AnyadirPuntero(c, poligono(orientado(dentro[0], false)));
    poliar_resuelve_huecos_tocantes(c);
    std::vector<punto_t> v;
    if (arr_GetNumElementos(c) == 1) v = puntos_poligono((const array_t *)arr_GetPuntero(c, 0));
    arr_DestruirPunteros(c, [](void *x) { arr_Destruir((array_t *)x); });
    if (v.size() < 3 || area_con_signo(v) <= 0) return false;
    std::vector<char> lados(v.size(), 'P');
    std::vector<uint32_t> pilares(v.size(), N);
    for (size_t i = 0; i < v.size(); i++) {   // a side along the old edge keeps its kind
        const punto_t &a = v[i], &b = v[(i + 1) % v.size()], mitad{(a.x + b.x) / 2, (a.y + b.y) / 2};
        for (size_t j = 0; j < ext->puntos.size(); j++)
            if (en_segmento(mitad, ext->puntos[j], ext->puntos[(j + 1) % ext->puntos.size()])) {
                lados[i] = ext->lados[j], pilares[i] = ext->pilares[j];
                break;
            }
    }
    ext->puntos = std::move(v), ext->lados = std::move(lados), ext->pilares = std::move(pilares);
    return true;
}

// A slab's contours as the file gives them: its outer edge, its holes, and
// the outline of every column standing inside it (off its edge by more
// than the column's reach; a column inside a drop panel is the drop
// panel's, not its waffle's).  A column standing on the edge (its node on
// it, or inside within its reach of it) is written into the edge: the edge
// goes round the column's part inside the slab, along its faces as 'P'
// sides, so that the column is punched with an edge's or a corner's
// perimeter.
std::vector<contorno_losa_t> contornos_losa(const modelo_t *m, const malla_t &ma, panyo_t *pa, uint16_t nivel)
{
    std::vector<contorno_losa_t> r;
    for (uint16_t i = 0; i < pa->num_recs; i++)
        if (contorno_valido(pa->rec_panyo[i]))
            r.push_back({orientado(puntos_de(pa->rec_panyo[i]), i == 0), i == 0 ? 'E' : 'H', 0, {}, {}});
    if (r.empty() || r[0].lado != 'E') return r;
    const std::vector<double> alcance = alcance_nudos(m);
    std::vector<lista_t *> recs;
    for (uint16_t i = 0; i < pa->num_recs; i++)
        if (contorno_valido(pa->rec_panyo[i])) recs.push_back(pa->rec_panyo[i]);
    for (size_t i = 0; i < m->numeros.size(); i++) {
        const mod_numero_t &n = m->numeros[i];
        const uint32_t N = (uint32_t)i + 1u;
        if (n.clase != MOD_NUDO || n.nivel != nivel) continue;
        const mod_pilar_t *p = pilar_de_nudo(m, N);
        if (p == NULL) continue;
        const punto_t q{n.x, n.y};
        const bool dentro = r_punto_dentro_con_huecos(&q, (int)recs.size(), recs.data(), FALSO) != 0;
        const double aBorde = distancia_contorno(q, r[0].puntos);
        if (!dentro && aBorde > MOD_TOLERANCIA_NUDO) continue;
        bool deAbaco = false;
        if (!pa_abaco(pa))
            for (panyo_t *otra : ma.losas)
                if (otra != pa && pa_abaco(otra) && pa_reticular_del_abaco(otra) == pa && en_losa(otra, q)) deAbaco = true;
        if (deAbaco) continue;
        if (dentro && aBorde > alcance[N] + MOD_TOLERANCIA_NUDO) r.push_back({contorno_pilar(*p, n), 'P', N, {}, {}});
        else recorta_pilar(&r[0], contorno_pilar(*p, n), N);
    }
    return r;
}

// Where a contour crosses the grid lines (grid coordinates), as the
// hatching finds them: its vertices on a grid line and the crossings
// inside its sides.
std::vector<punto_t> cruces_contorno(const malla_t &ma, const std::vector<punto_t> &plan)
{
    std::vector<punto_t> g;
    for (const punto_t &p : plan) g.push_back(punto_t{gx(ma, p.x), gy(ma, p.y)});
    return mod_cruces_rejilla(g);
}

punto_t a_planta(const malla_t &ma, const punto_t &g)
{
    return punto_t{ma.baseX + (g.x + PRL_ORIGEN_REJILLA) * ma.dX, ma.baseY + (g.y + PRL_ORIGEN_REJILLA) * ma.dY};
}

/* ---------------------------------------------------------------- surface loads clipped to their slab */

array_t *poligono(const std::vector<punto_t> &v)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    for (const punto_t &p : v) arr_AnyadirPunto2D(a, p.x, p.y);
    return a;
}

std::vector<punto_t> puntos_poligono(const array_t *a)
{
    std::vector<punto_t> v(arr_GetNumElementos(a));
    for (uint32_t i = 0; i < v.size(); i++) arr_GetPunto2D(a, i, &v[i].x, &v[i].y);
    return v;
}

// The pieces of a inside b (both counter-clockwise).
std::vector<std::vector<punto_t>> interseca(const std::vector<punto_t> &a, const std::vector<punto_t> &b)
{
    array_t *pa = poligono(a), *pb = poligono(b), *r = arr_Crear(0, elem_PUNTERO, 0);
    poliar_interseca(r, pa, pb);
    std::vector<std::vector<punto_t>> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(r); i++) v.push_back(puntos_poligono((const array_t *)arr_GetPuntero(r, i)));
    arr_DestruirPunteros(r, [](void *x) { arr_Destruir((array_t *)x); });
    arr_Destruir(pa);
    arr_Destruir(pb);
    return v;
}

struct recorte_t {
    std::vector<std::vector<punto_t>> exteriores;   // counter-clockwise
    std::vector<std::vector<punto_t>> huecos;       // clockwise, each inside an outer piece
    double area = 0;
};

// The drop panels that lie on a waffle slab (their area is theirs).
std::vector<panyo_t *> abacos_de(panyo_t *pa, planta_uni_t *pl)
{
    std::vector<panyo_t *> r;
    if (pa_abaco(pa) || !pa_reticular(pa) || pl == NULL || pl->panyos == NULL) return r;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) {
        panyo_t *a = (panyo_t *)l_dato(n);
        if (pa_abaco(a) && pa_bidireccional(a) && a->num_recs > 0 && contorno_valido(a->rec_panyo[0]) &&
            pa_reticular_del_abaco(a) == pa)
            r.push_back(a);
    }
    return r;
}

// Whether the counter-clockwise contour a lies inside b (within the
// rounding of the cut: a relative 1e-9 of its area).
bool contenido_en(const std::vector<punto_t> &a, const std::vector<punto_t> &b)
{
    const double A = area_con_signo(a);
    if (A <= 0) return true;
    double dentro = 0;
    for (const auto &p : interseca(a, b)) dentro += area_con_signo(p);
    return dentro >= A * (1 - 1e-9);
}

// The holes to take off, less those lying inside another (a load's hole
// over the slab's hole, a slab's hole inside its drop panel), so that no
// area is taken off twice.  Holes that overlap only in part both stay: the
// piece's area is what its contours cover (devanado.h), their common part
// taken off once, and the slab model unites them the same way.
std::vector<std::vector<punto_t>> sin_contenidos(std::vector<std::vector<punto_t>> v)
{
    std::vector<std::vector<punto_t>> r;
    for (auto &q : v) {
        bool dentro = false;
        for (const auto &k : r) dentro = dentro || contenido_en(q, k);
        if (dentro) continue;
        r.erase(std::remove_if(r.begin(), r.end(), [&](const std::vector<punto_t> &k) { return contenido_en(k, q); }), r.end());
        r.push_back(std::move(q));
    }
    return r;
}

// The part of a surface load that lies on the slab: its outline cut by the
// slab's, less the load's holes, the slab's holes and, on a waffle, its
// drop panels (each taken by its own slab, so that no area is loaded twice).
recorte_t recorta_carga(const recinto_huecos_t *carga, panyo_t *pa, planta_uni_t *pl)
{
    recorte_t r;
    if (carga == NULL || !contorno_valido(carga->exterior) || pa->num_recs == 0 || !contorno_valido(pa->rec_panyo[0]))
        return r;
    r.exteriores = interseca(orientado(puntos_de(carga->exterior), true), orientado(puntos_de(pa->rec_panyo[0]), true));
    std::vector<std::vector<punto_t>> quitar;
    if (carga->huecos != NULL)
        for (nodo_lista_t *n = l_primero(carga->huecos); n != NULL; n = l_siguiente(n, carga->huecos))
            if (contorno_valido((lista_t *)l_dato(n))) quitar.push_back(orientado(puntos_de((lista_t *)l_dato(n)), true));
    for (uint16_t i = 1; i < pa->num_recs; i++)
        if (contorno_valido(pa->rec_panyo[i])) quitar.push_back(orientado(puntos_de(pa->rec_panyo[i]), true));
    for (panyo_t *a : abacos_de(pa, pl)) quitar.push_back(orientado(puntos_de(a->rec_panyo[0]), true));
    quitar = sin_contenidos(std::move(quitar));
    for (const auto &e : r.exteriores) {
        // the piece less its holes: the signed sum, or what the contours
        // cover where holes overlap in part (a load's hole over a drop panel)
        double area = area_con_signo(e);
        std::vector<std::vector<punto_t>> pieza{e};
        for (const auto &q : quitar)
            for (auto &h : interseca(q, e)) {
                area -= area_con_signo(h);
                std::reverse(h.begin(), h.end());
                pieza.push_back(h);
                r.huecos.push_back(h);
            }
        std::vector<dev_contorno_t> c;
        for (const auto &k : pieza) c.push_back({k.data(), (uint32_t)k.size()});
        const double cubierta = dev_area_cubierta(c.data(), (uint32_t)c.size(), NULL, NULL);
        r.area += std::fabs(cubierta - area) <= 1e-9 * std::fabs(cubierta) ? area : cubierta;
    }
    return r;
}

/* ---------------------------------------------------------------- writing */

void nudos_losa(escritor_t &w, const datos_t &d, panyo_t *pa, uint16_t grupo)
{
    size_t n = 0;
    for (const mod_cruce_losa_t &c : d.m->crucesLosa) n += c.grupo == grupo && c.losa == pa;
    w.linea("%zu", n);
    for (const mod_cruce_losa_t &c : d.m->crucesLosa)
        if (c.grupo == grupo && c.losa == pa)
            w.linea("%.6f, %.6f, %u, %.6f, %.6f, %c%c", c.x, c.y, (unsigned)c.nudo, c.xNudo, c.yNudo, c.c1, c.c2);
}

void bloque_cargas(escritor_t &w, const datos_t &d, const malla_t &ma, panyo_t *pa, planta_uni_t *pl, uint16_t nivel)
{
    const uint16_t F = d.o->datosCalc->numHipotesisFrontEstaticas;
    for (uint16_t h = 0; h < F; h++) {
        std::vector<std::pair<double, recorte_t>> sup;
        std::vector<std::pair<double, const mod_carga_losa_t *>> lin;
        std::vector<const carga_puntual_t *> pun;
        for (const mod_carga_losa_t &c : d.m->cargasLosa) {
            if (c.nivel != nivel || c.hip != h) continue;
            if (c.clase == 'G') {
                // the group's load over the whole slab
                if (elemento_lista<panyo_t>(pl->panyos, c.indice) != pa || pa->num_recs == 0) continue;
                const recinto_huecos_t propio{pa->rec_panyo[0], NULL};
                recorte_t r = recorta_carga(&propio, pa, pl);
                if (r.area > PRL_AREA_MINIMA) sup.push_back({c.valor, std::move(r)});
            } else if (c.clase == 'S') {
                const carga_superficial_t *s = elemento_lista<carga_superficial_t>(pl->cargass, c.indice);
                const contorno_carga_t *co = s != NULL ? (const contorno_carga_t *)s->elemento : NULL;
                if (co == NULL || co->recinto == NULL) continue;
                recorte_t r = recorta_carga(co->recinto, pa, pl);
                if (r.area > PRL_AREA_MINIMA) sup.push_back({s->valor, std::move(r)});
            } else if (c.clase == 'L') {
                const carga_lineal_t *l = elemento_lista<carga_lineal_t>(pl->cargasl, c.indice);
                if (l == NULL) continue;
                // the load's piece on this slab
                const punto_t mitad{(c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2};
                if (pa_busca_panyo_en_punto(&mitad, pl->panyos) == pa) lin.push_back({l->valor, &c});
            } else {
                const carga_puntual_t *p = elemento_lista<carga_puntual_t>(pl->cargasp, c.indice);
                if (p == NULL || p->elemento == NULL) continue;
                punto_t q = *(const punto_t *)p->elemento;
                p_redondea_4_decimales(&q);
                if (pa_busca_panyo_en_punto(&q, pl->panyos) == pa) pun.push_back(p);
            }
        }
        w.linea("%zu", sup.size());
        for (const auto &[valor, r] : sup) {
            w.linea("%.6f", valor);
            w.linea("%zu", r.exteriores.size() + r.huecos.size());
            for (const auto &c : r.exteriores) contorno(w, ma, c);
            for (const auto &c : r.huecos) contorno(w, ma, c);
        }
        w.linea("%zu", lin.size());
        for (const auto &[valor, l] : lin)
            w.linea("%.6f,%.6f,%.6f,%.6f,%.6f", valor, gx(ma, l->x1), gy(ma, l->y1), gx(ma, l->x2), gy(ma, l->y2));
        w.linea("%zu", pun.size());
        for (const carga_puntual_t *p : pun) {
            const punto_t *q = (const punto_t *)p->elemento;
            w.linea("%.6f,%.6f,%.6f", p->valor, gx(ma, q->x), gy(ma, q->y));
        }
    }
    const datsismo_t *s = d.o->sismo;
    w.linea("%.6f", s != NULL ? s->coef_permanencia_sobrecarga : 0.0);
    w.linea("0");
    w.linea("0");
}

void losa(escritor_t &w, const datos_t &d, const malla_t &ma, panyo_t *pa, uint16_t nivel, uint16_t grupo)
{
    const uint16_t F = d.o->datosCalc->numHipotesisFrontEstaticas;
    const char tipo = letra_losa(pa);
    const double empotramiento = std::clamp(pa->coefEmpotramiento / 100.0, 0.0, 1.0);
    w.linea("1");
    // the slab's own weight, spread by the slab model over its area
    const double peso = mod_carga_propia_losa(pa);
    for (uint16_t h = 0; h < F; h++) w.linea("%.6f", h == d.m->hipPeso ? peso : 0.0);
    w.linea("%.6f", pa_canto(NULL, pa));
    w.linea("%.6f", pa->desnivel / 100.0);
    w.linea("%.6f", empotramiento);
    w.linea("%c", tipo);
    if (tipo == 'L') w.linea("%.6f", pa_losa_sobre_terreno(pa) ? pa_balasto(pa, NULL) : 0.0);
    if (tipo == 'R') w.linea("%.6f", pa->capaComp / 100.0);
    const std::vector<contorno_losa_t> cs = contornos_losa(d.m, ma, pa, nivel);
    w.linea("%zu", cs.size());
    for (size_t i = 0; i < cs.size(); i++) {
        // every side 1: the slab program multiplies each side's fixity by
        // the slab's, written once above, and a column's side takes its
        // neighbours'
        w.linea("%zu", cs[i].puntos.size());
        for (size_t k = 0; k < cs[i].puntos.size(); k++)
            w.linea("%.6f,%.6f,%c,%.6f", gx(ma, cs[i].puntos[k].x), gy(ma, cs[i].puntos[k].y), cs[i].lado_de(k), 1.0);
        if (i == 0 && tipo == 'L') w.linea("G");
    }
    nudos_losa(w, d, pa, grupo);
}

/* ---------------------------------------------------------------- the crossing nodes and the beams they split */

// A cut of a beam bar at a slab node: its abscissa from the bar's origin
// node along the axis, and its number in BARRLOSA.DAT (negative).
struct corte_losa_t {
    double s;
    int32_t nuevo;
};

// The bar of a further storey that repeats bar k of the group's first
// storey (its ends the same nodes a storey step on), or -1.
long barra_repetida(const modelo_t *m, size_t k, uint32_t paso, uint32_t veces)
{
    const mod_barra_t &b = m->barras[k];
    const uint32_t o = b.nudoOrg + paso * veces, e = b.nudoExt + paso * veces;
    for (size_t i = 0; i < m->barras.size(); i++) {
        const mod_barra_t &x = m->barras[i];
        if (!x.vigueta && !x.ficticia && x.viga == b.viga && x.trozo == b.trozo && x.nudoOrg == o && x.nudoExt == e)
            return (long)i;
    }
    return -1;
}

// The pieces of bar b cut at the abscissas (sorted, from its origin node),
// each with its stretch [t0, t1] along the bar from its origin face.
struct pieza_t {
    mod_barra_t b;
    double t0, t1;
};
std::vector<pieza_t> corta_barra(const modelo_t *m, const mod_barra_t &b, const std::vector<corte_losa_t> &cortes,
                                 uint8_t destino, uint16_t usos)
{
    const mod_numero_t &no = m->numeros[b.nudoOrg - 1], &ne = m->numeros[b.nudoExt - 1];
    const double Ln = std::hypot(ne.x - no.x, ne.y - no.y);
    const double ux = (ne.x - no.x) / Ln, uy = (ne.y - no.y) / Ln;
    const double fx = b.xorg + b.dxorg, fy = b.yorg + b.dyorg;
    const double L = std::hypot(b.xext + b.dxext - fx, b.yext + b.dyext - fy);
    const double wx = L > 0 ? (b.xext + b.dxext - fx) / L : ux, wy = L > 0 ? (b.yext + b.dyext - fy) / L : uy;
    std::vector<pieza_t> r;
    mod_barra_t t = b;
    t.enLosa = destino;
    t.usosLosa = usos;
    t.losaOrg = (int32_t)b.nudoOrg;
    double t0 = 0;
    for (size_t c = 0; c <= cortes.size(); c++) {
        mod_barra_t x = t;
        double t1 = L;
        if (c < cortes.size()) {
            punto_t q{no.x + cortes[c].s * ux, no.y + cortes[c].s * uy};
            p_redondea_4_decimales(&q);
            x.nudoExt = 0;   // a slab node: no number of the model
            x.xext = q.x, x.yext = q.y, x.zext = b.zorg;
            x.dxext = x.dyext = x.dzext = 0;
            x.losaExt = cortes[c].nuevo;
            t1 = (q.x - fx) * wx + (q.y - fy) * wy;
        } else
            x.losaExt = (int32_t)b.nudoExt;
        r.push_back({x, t0, t1});
        if (c < cortes.size()) {
            t.nudoOrg = 0;
            t.xorg = x.xext, t.yorg = x.yext, t.zorg = x.zext;
            t.dxorg = t.dyorg = t.dzorg = 0;
            t.losaOrg = cortes[c].nuevo;
            t0 = t1;
        }
    }
    return r;
}

// The loads of a bar onto its pieces: a uniform load onto every one, a
// partial load onto those it covers, a point load onto the one it falls in,
// a load on an end node onto the piece at that end.
void reparte_cargas(const mod_carga_t &c, const std::vector<pieza_t> &piezas, uint32_t primera, std::vector<mod_carga_t> *r)
{
    for (size_t j = 0; j < piezas.size(); j++) {
        const double t0 = piezas[j].t0, t1 = piezas[j].t1;
        mod_carga_t x = c;
        x.elemento = primera + (uint32_t)j;
        if (c.codigo == MOD_CARGA_BARRA_FAJA) {
            const double a = std::max(c.v[1], t0), b = std::min(c.v[2], t1);
            if (b - a <= 1e-9) continue;
            x.v[1] = a - t0, x.v[2] = b - t0;
        } else if (c.codigo == MOD_CARGA_NUDO_ORIGEN || c.codigo == MOD_CARGA_NUDO_EXTREMO) {
            // on the bar's own end node: its first or last piece
            if (j != (c.codigo == MOD_CARGA_NUDO_ORIGEN ? 0u : piezas.size() - 1u)) continue;
        } else if (c.codigo == MOD_CARGA_BARRA_PUNTUAL) {
            const bool ultima = j + 1 == piezas.size();
            if (c.v[1] < t0 - 1e-9 || (c.v[1] >= t1 && !ultima) || (ultima && c.v[1] > t1 + 1e-9)) continue;
            x.v[1] = std::max(0.0, c.v[1] - t0);
        }
        r->push_back(x);
    }
}

}   // namespace

/* ---------------------------------------------------------------- the hand-over */

uint32_t prl_num_mallas(const obra_t *obra, planta_uni_t *const *plantas)
{
    uint32_t n = 0;
    for (uint16_t g = 0; g <= obra->numGrupos; g++) n += (uint32_t)mallas_de(plantas[g]).size();
    return n;
}

BOOL prl_graba(const modelo_t *m, const obra_t *o, planta_uni_t *const *plantas, const char *rutaPrulos,
               const char *rutaCambnud, const char *rutaBarrlosa, std::string *errores)
{
    const datos_t d{m, o, plantas, errores};
    const datosCalc_t *dc = o->datosCalc;
    std::vector<std::vector<malla_t>> mallas(o->numGrupos + 1u);
    uint32_t numLosas = 0;
    for (uint16_t g = 0; g <= o->numGrupos; g++) {
        mallas[g] = mallas_de(plantas[g]);
        for (const malla_t &ma : mallas[g]) numLosas += (uint32_t)ma.losas.size();
    }
    if (numLosas == 0 || numLosas > 0xFFFFu) {
        if (errores != NULL) *errores += "PRULOS.TMP: " + std::to_string(numLosas) + " losas (1 a 65535)\n";
        return FALSO;
    }
    escritor_t w;
    w.f = abre(rutaPrulos);
    if (w.f == NULL) {
        if (errores != NULL) *errores += std::string("No se puede crear ") + rutaPrulos + "\n";
        return FALSO;
    }
    // the general data
    w.linea("VELK");
    w.linea("%d", (int)Internacional.idioma);
    w.linea("%u", (unsigned)dc->numHipotesisFrontEstaticas);
    w.linea("%u", (unsigned)dc->numModos);
    w.linea("%u", (unsigned)dc->numHipotesisRealEstaticas);
    w.linea("%u", (unsigned)dc->numDireccionesDinamicas);
    w.linea("%u", (unsigned)dc->numHipotesisDinamDireccion);
    hipotesis(w, o);
    w.linea("0");
    w.linea("%d", (int)o->normaHorm);
    w.linea("0");
    w.linea("%u", (unsigned)o->numGrupos + 1u);
    w.linea("%u", (unsigned)numLosas);
    for (uint16_t g = 0; g <= o->numGrupos; g++) {
        uint16_t desde, hasta;
        mod_niveles_grupo(o, g, &desde, &hasta);
        const int nplantas = hasta >= desde ? hasta - desde + 1 : 0;
        w.linea("%d", nplantas);
        for (uint16_t l = desde; l <= hasta && nplantas > 0; l++)
            w.linea("%.6f", l < m->partesNivel.size() ? m->numeros[m->partesNivel[l] - 1].z : 0.0);
        // the numbers between a storey and the next one of the group: the
        // slab program repeats its nodes by it, so it must be one step
        const uint32_t paso = nplantas > 1 && hasta < m->partesNivel.size()
                                  ? m->partesNivel[desde + 1u] - m->partesNivel[desde]
                                  : 0u;
        for (uint16_t l = desde; nplantas > 2 && l + 1u <= hasta && hasta < m->partesNivel.size(); l++)
            if (m->partesNivel[l + 1u] - m->partesNivel[l] != paso) {
                fclose(w.f);
                if (errores != NULL)
                    *errores += "El grupo " + std::to_string(g) + " no numera sus plantas con un paso constante\n";
                return FALSO;
            }
        w.linea("%u", (unsigned)paso);
        w.linea("%zu", mallas[g].size());
        for (const malla_t &ma : mallas[g]) {
            cabecera_malla(w, ma, o);
            w.linea("%zu", ma.losas.size());
            w.linea("%zu", ma.losas.size());
            w.linea("1");   // the limit contour: the grid's extent, counter-clockwise
            w.linea("4");
            w.linea("1,1");
            w.linea("%.0f,1", ma.anchoX);
            w.linea("%.0f,%.0f", ma.anchoX, ma.anchoY);
            w.linea("1,%.0f", ma.anchoY);
            for (panyo_t *pa : ma.losas) losa(w, d, ma, pa, desde, g);
            for (panyo_t *pa : ma.losas) {
                bloque_cargas(w, d, ma, pa, plantas[g], desde);
                w.linea("%u", (unsigned)(desde < m->partesNivel.size() ? m->partesNivel[desde] : 0u));
            }
        }
    }
    w.linea("FIN");
    if (fclose(w.f) != 0 || !w.bien) {
        if (errores != NULL) *errores += std::string("No se puede escribir ") + rutaPrulos + "\n";
        return FALSO;
    }
    // the renumbering of the slab's own nodes, a block a group
    FILE *c = abre(rutaCambnud);
    bool bien = c != NULL;
    for (uint16_t g = 0; bien && g <= o->numGrupos; g++) {
        size_t n = 0;
        for (const mod_nudo_losa_t &x : m->nudosLosa) n += x.grupo == g;
        bien = fprintf(c, "%zu\r\n", n) > 0;
        for (const mod_nudo_losa_t &x : m->nudosLosa)
            if (bien && x.grupo == g) bien = fprintf(c, "%u %d\r\n", (unsigned)x.viejo, (int)x.nuevo) > 0;
    }
    if (c != NULL && fclose(c) != 0) bien = false;
    if (!bien && errores != NULL) *errores += std::string("No se puede escribir ") + rutaCambnud + "\n";
    // the beam pieces that end on them
    FILE *b = bien ? abre(rutaBarrlosa) : NULL;
    if (bien && b == NULL) {
        bien = false;
        if (errores != NULL) *errores += std::string("No se puede crear ") + rutaBarrlosa + "\n";
    }
    if (b != NULL) {
        if (!mod_graba_barras_losa(m, b, errores)) bien = false;
        if (fclose(b) != 0) {
            bien = false;
            if (errores != NULL) *errores += std::string("No se puede escribir ") + rutaBarrlosa + "\n";
        }
    }
    return bien ? CIERTO : FALSO;
}

void prl_prepara(modelo_t *m, const obra_t *o, planta_uni_t *const *plantas, std::string *errores)
{
    if (m == NULL || o == NULL || plantas == NULL) return;
    auto refusa = [&](const std::string &t) {
        if (errores != NULL) *errores += t + "\n";
    };
    uint32_t viejo = (uint32_t)m->numeros.size() + 1u;   // temporary numbers: above every number of the model
    int64_t reservados = 0;                              // negative numbers given or kept for further storeys
    std::map<size_t, std::vector<corte_losa_t>> cortes;   // bar of a group's first storey -> its cuts
    std::map<size_t, std::pair<uint16_t, uint16_t>> deGrupo;   // that bar -> its group, storeys
    auto fijo = [&](uint32_t gdl) { return std::binary_search(m->gdlFijos.begin(), m->gdlFijos.end(), gdl); };
    for (uint16_t g = 0; g <= o->numGrupos; g++) {
        const std::vector<malla_t> mallas = mallas_de(plantas[g]);
        if (mallas.empty()) continue;
        uint16_t desde, hasta;
        mod_niveles_grupo(o, g, &desde, &hasta);
        if (hasta < desde || desde >= m->partesNivel.size()) continue;
        const uint16_t nplantas = (uint16_t)(hasta - desde + 1);
        const std::vector<double> alcance = alcance_nudos(m);
        std::vector<size_t> vigas;   // the beam bars of the group's first storey
        for (size_t k = 0; k < m->barras.size(); k++) {
            const mod_barra_t &b = m->barras[k];
            if (b.nivel == desde && !b.vigueta && !b.ficticia && b.enLosa == MOD_BARRA_EN_MODELO) vigas.push_back(k);
        }
        std::vector<size_t> conAlcance;   // the nodes of that storey a slab's edge may meet
        for (size_t i = 0; i < m->numeros.size(); i++)
            if (m->numeros[i].clase == MOD_NUDO && m->numeros[i].nivel == desde && alcance[i + 1] > 0) conAlcance.push_back(i);
        int32_t nuevos = 0;
        // the building node a crossing of a slab's edge meets: a node whose
        // reach covers it (a column, a beam's end), else the point of the
        // axis of the beam it lies on, else none
        auto nudo_de = [&](const punto_t &q, mod_cruce_losa_t *c) {
            double mejor = 1e300;
            for (size_t i : conAlcance) {
                const mod_numero_t &n = m->numeros[i];
                const double d = std::max(std::fabs(n.x - q.x), std::fabs(n.y - q.y));
                if (d <= alcance[i + 1] + MOD_TOLERANCIA_NUDO && d < mejor) {
                    mejor = d;
                    c->nudo = (uint32_t)i + 1u, c->xNudo = n.x, c->yNudo = n.y;
                }
            }
            if (c->nudo != 0) return;
            // a wall under the edge: its row's node there
            if (const uint32_t w = nudo_de_muro(m, desde, q); w != 0) {
                c->nudo = w, c->xNudo = m->numeros[w - 1].x, c->yNudo = m->numeros[w - 1].y;
                return;
            }
            long kb = -1;
            double s = 0;
            mejor = 1e300;
            for (size_t k : vigas) {
                const mod_barra_t &b = m->barras[k];
                const mod_numero_t &no = m->numeros[b.nudoOrg - 1], &ne = m->numeros[b.nudoExt - 1];
                const double Ln = std::hypot(ne.x - no.x, ne.y - no.y);
                if (Ln <= 0) continue;
                const double ux = (ne.x - no.x) / Ln, uy = (ne.y - no.y) / Ln;
                const double sa = (q.x - no.x) * ux + (q.y - no.y) * uy, d = std::fabs(-(q.x - no.x) * uy + (q.y - no.y) * ux);
                if (sa < 0 || sa > Ln || d > b.b / 2 + MOD_TOLERANCIA_NUDO || d >= mejor) continue;
                mejor = d, kb = (long)k, s = sa;
            }
            if (kb < 0) {   // a free edge: the slab's own node
                c->xNudo = q.x, c->yNudo = q.y;
                return;
            }
            const mod_barra_t &b = m->barras[(size_t)kb];
            const mod_numero_t &no = m->numeros[b.nudoOrg - 1], &ne = m->numeros[b.nudoExt - 1];
            const double Ln = std::hypot(ne.x - no.x, ne.y - no.y);
            punto_t p{no.x + s * (ne.x - no.x) / Ln, no.y + s * (ne.y - no.y) / Ln};
            p_redondea_4_decimales(&p);
            for (uint32_t N : {b.nudoOrg, b.nudoExt}) {
                const mod_numero_t &n = m->numeros[N - 1];
                if (std::hypot(n.x - p.x, n.y - p.y) < MOD_TOLERANCIA_NUDO) {
                    c->nudo = N, c->xNudo = n.x, c->yNudo = n.y;
                    return;
                }
            }
            std::vector<corte_losa_t> &cs = cortes[(size_t)kb];
            deGrupo[(size_t)kb] = {g, nplantas};
            for (const corte_losa_t &x : cs)
                if (std::fabs(x.s - s) < MOD_TOLERANCIA_NUDO) {
                    for (const mod_nudo_losa_t &y : m->nudosLosa)
                        if (y.nuevo == x.nuevo) c->nudo = y.viejo, c->xNudo = y.x, c->yNudo = y.y;
                    return;
                }
            nuevos++;
            const int32_t nuevo = (int32_t)(-(reservados + nuevos));
            m->nudosLosa.push_back(mod_nudo_losa_t{g, viejo, nuevo, p.x, p.y});
            cs.push_back(corte_losa_t{s, nuevo});
            c->nudo = viejo++, c->xNudo = p.x, c->yNudo = p.y;
        };
        for (const malla_t &ma : mallas)
            for (panyo_t *pa : ma.losas)
                for (const contorno_losa_t &co : contornos_losa(m, ma, pa, desde)) {
                    if (co.lado == 'H') continue;
                    for (const punto_t &x : cruces_contorno(ma, co.puntos)) {
                        mod_cruce_losa_t c{g, pa, 0, 0, 0, 0, 0, 'N', 'N'};
                        const punto_t q = a_planta(ma, x);
                        c.x = q.x, c.y = q.y;
                        // on a column's face: the column's node
                        uint32_t pilar = co.lado == 'P' ? co.pilar : 0;
                        for (size_t k = 0; pilar == 0 && k < co.pilares.size(); k++)
                            if (co.pilares[k] != 0 && en_segmento(q, co.puntos[k], co.puntos[(k + 1) % co.puntos.size()]))
                                pilar = co.pilares[k];
                        if (pilar != 0) {
                            const mod_numero_t &n = m->numeros[pilar - 1];
                            c.nudo = pilar, c.xNudo = n.x, c.yNudo = n.y;
                        } else
                            nudo_de(q, &c);
                        if (c.nudo != 0 && c.nudo <= m->numeros.size()) {
                            c.c1 = fijo(mod_gdl(c.nudo, 1)) ? 'S' : 'N';
                            c.c2 = fijo(mod_gdl(c.nudo, 2)) || fijo(mod_gdl(c.nudo, 3)) ? 'S' : 'N';
                        }
                        m->crucesLosa.push_back(c);
                    }
                }
        reservados += (int64_t)nuevos * nplantas;
        if (reservados > INT32_MAX / 3) {
            refusa("Las losas tienen demasiados nudos propios para BARRLOSA.DAT");
            return;
        }
    }
    m->nudosBarraLosa = (uint32_t)reservados;
    if (cortes.empty()) return;

    // every cut bar, on every storey of its group, into its pieces
    std::map<size_t, std::vector<pieza_t>> piezas;
    for (auto &[k, cs] : cortes) {
        std::sort(cs.begin(), cs.end(), [](const corte_losa_t &a, const corte_losa_t &b) { return a.s < b.s; });
        const auto [g, nplantas] = deGrupo[k];
        uint16_t desde, hasta;
        mod_niveles_grupo(o, g, &desde, &hasta);
        const uint32_t paso = nplantas > 1 ? m->partesNivel[desde + 1u] - m->partesNivel[desde] : 0u;
        for (uint16_t p = 0; p < nplantas; p++) {
            const long kp = p == 0 ? (long)k : barra_repetida(m, k, paso, p);
            if (kp < 0) {
                refusa(cad_formato_texto("La viga %u (tramo %u) del grupo %u no se repite en su planta %u.",
                                         (unsigned)m->barras[k].viga + 1u, (unsigned)m->barras[k].trozo + 1u, (unsigned)g,
                                         (unsigned)(desde + p)));
                continue;
            }
            piezas[(size_t)kp] = corta_barra(m, m->barras[(size_t)kp], cs,
                                             p == 0 ? MOD_BARRA_EN_BARRLOSA : MOD_BARRA_REPETIDA, nplantas);
        }
    }
    std::vector<mod_barra_t> barras;
    std::vector<uint32_t> primera(m->barras.size());
    for (size_t k = 0; k < m->barras.size(); k++) {
        primera[k] = (uint32_t)barras.size();
        auto it = piezas.find(k);
        if (it == piezas.end()) barras.push_back(m->barras[k]);
        else
            for (const pieza_t &x : it->second) barras.push_back(x.b);
    }
    std::vector<mod_carga_t> cargas;
    for (const mod_carga_t &c : m->cargas) {
        if (c.destino != MOD_EN_BARRA || c.elemento >= primera.size()) {
            cargas.push_back(c);
            continue;
        }
        auto it = piezas.find(c.elemento);
        if (it == piezas.end()) {
            mod_carga_t x = c;
            x.elemento = primera[c.elemento];
            cargas.push_back(x);
        } else
            reparte_cargas(c, it->second, primera[c.elemento], &cargas);
    }
    m->barras = std::move(barras);
    m->cargas = std::move(cargas);
}

std::vector<punto_t> prl_cruces_bordes(planta_uni_t *pl)
{
    std::vector<punto_t> r;
    for (const malla_t &ma : mallas_de(pl))
        for (panyo_t *pa : ma.losas)
            for (const punto_t &x : cruces_contorno(ma, orientado(puntos_de(pa->rec_panyo[0]), true)))
                r.push_back(a_planta(ma, x));
    return r;
}

double prl_area_en_losas(planta_uni_t *pl, const recinto_huecos_t *carga)
{
    double a = 0;
    for (const malla_t &ma : mallas_de(pl))
        for (panyo_t *pa : ma.losas) a += recorta_carga(carga, pa, pl).area;
    return a;
}

void prl_borra(void)
{
    vdir_borra_fichero(PRL_FICH_PRULOS);
    vdir_borra_fichero(PRL_FICH_CAMBNUD);
    vdir_borra_fichero(PRL_FICH_BARRLOSA);
}
