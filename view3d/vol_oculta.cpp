// vol_oculta.cpp - hiding between the surfaces of projected volumes.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calcpoli.h"
#include "defmath.h"
#include "polig_c.h"
#include "veassert.h"
#include "vol_proy.h"

#define MODULO_FUENTE "vol_oculta (VISTA3D)"

namespace {

// The parts of a region left and right of a split, given as two convex
// rings that meet along the split line and together cover the region:
// clipped when the region is one convex ring, else by one sweep against
// the left ring (what is not on its left is on the right).
void parte_por_linea(const std::vector<cpl_anillo_t> &r, int convexa, const cpl_anillo_t &izda,
                     const cpl_anillo_t &dcha, std::vector<cpl_region_t> *i, std::vector<cpl_region_t> *d)
{
    i->clear();
    d->clear();
    if (convexa) {   // one convex ring, as the surface keeps it
        cpl_anillo_t pi = cpl_interseca_convexos(r[0], izda), pd = cpl_interseca_convexos(r[0], dcha);
        if (!pi.empty()) i->push_back(cpl_region_t{std::move(pi)});
        if (!pd.empty()) d->push_back(cpl_region_t{std::move(pd)});
        return;
    }
    cpl_parte_y_resto(r, {izda}, i, d);
}

bool vacia_sup(const SupProy &s) { return s.num_poligonos() == 0; }

void extension(const std::vector<cpl_anillo_t> &r, double *x0, double *y0, double *x1, double *y1)
{
    for (const cpl_anillo_t &a : r)
        for (const cpl_punto_t &p : a) {
            *x0 = std::min(*x0, p.x);
            *y0 = std::min(*y0, p.y);
            *x1 = std::max(*x1, p.x);
            *y1 = std::max(*y1, p.y);
        }
}

void anyade_reg(array_t *resultado, const std::vector<cpl_region_t> &regiones)
{
    for (const cpl_region_t &r : regiones) arr_AnyadirPuntero(resultado, cpl_crea_poligonos(r));
}

// The extents of a surface's contour (the holes lie inside it).
struct Caja {
    double x0 = DBL_MAX, y0 = DBL_MAX, x1 = -DBL_MAX, y1 = -DBL_MAX;
};

Caja caja_de(const SupProy &s)
{
    Caja c;
    s.limites_contorno(&c.x0, &c.y0, &c.x1, &c.y1);
    return c;
}

// Contours whose extents share no area share no area either: neither can
// hide the other, and no line where their planes meet can split both.
bool cajas_solapan(const Caja &a, const Caja &b)
{
    return a.x1 > b.x0 && a.x0 < b.x1 && a.y1 > b.y0 && a.y0 < b.y1;
}

// Contours whose extents lie apart by more than the join tolerance cannot
// become one outline.
bool cajas_separadas(const Caja &a, const Caja &b)
{
    const double h = 1e-6;
    return a.x1 + h < b.x0 || b.x1 + h < a.x0 || a.y1 + h < b.y0 || b.y1 + h < a.y0;
}

// Whether the line through (u0, v0) along the unit (ux, uy) meets the box:
// not every corner strictly on one side.
bool linea_corta_caja(double u0, double v0, double ux, double uy, const Caja &c)
{
    if (!(c.x0 <= c.x1 && c.y0 <= c.y1)) return false;
    int positivos = 0, negativos = 0;
    for (double x : {c.x0, c.x1})
        for (double y : {c.y0, c.y1}) {
            const double d = (y - v0) * ux - (x - u0) * uy;
            if (d > 0.0) positivos++;
            else if (d < 0.0) negativos++;
        }
    return !(positivos == 4 || negativos == 4);
}

// Whether every point of the ring lies on one side of the line through
// (u0, v0) along the unit (ux, uy), or on it.
bool a_un_lado(const cpl_anillo_t &r, double u0, double v0, double ux, double uy)
{
    bool izda = false, dcha = false;
    for (const cpl_punto_t &p : r) {
        const double d = (p.y - v0) * ux - (p.x - u0) * uy;
        if (d > 0.0) izda = true;
        else if (d < 0.0) dcha = true;
        if (izda && dcha) return false;
    }
    return true;
}

// Whether the common part of two contours has area on both sides of the
// line through (u0, v0) along the unit (ux, uy).  Points within a rounding
// band of the line count as on it: a common part that only runs along the
// line (two faces meeting at an edge) is on one side.
// ra and rb are the two surfaces' regions (a and b their contours), and
// convexa_a and convexa_b what the surfaces keep of them (cpl_es_convexo of
// a region of one ring).
bool parte_comun_cruza_linea(const std::vector<cpl_anillo_t> &ra, const std::vector<cpl_anillo_t> &rb, int convexa_a,
                             int convexa_b, double u0, double v0, double ux, double uy)
{
    const cpl_anillo_t &a = ra[0], &b = rb[0];
    double escala = 1.0;
    for (const cpl_anillo_t *r : {&a, &b})
        for (const cpl_punto_t &p : *r) escala = std::max({escala, std::fabs(p.x), std::fabs(p.y)});
    const double tol = 1e-9 * escala;
    auto cruza = [&](const cpl_anillo_t &r) {
        bool izda = false, dcha = false;
        for (const cpl_punto_t &p : r) {
            const double d = (p.y - v0) * ux - (p.x - u0) * uy;
            if (d > tol) izda = true;
            else if (d < -tol) dcha = true;
        }
        return izda && dcha;
    };
    // A region of one ring is what the surface keeps; with holes, its contour is tested.
    const bool ca = ra.size() == 1 ? convexa_a != 0 : cpl_es_convexo(a) != FALSO;
    const bool cb = rb.size() == 1 ? convexa_b != 0 : cpl_es_convexo(b) != FALSO;
    if (ca && cb) {
        const cpl_anillo_t comun = cpl_interseca_convexos(a, b);
        return !comun.empty() && cruza(comun);
    }
    // One convex: the other clipped by it holds the common part, and when
    // that lies on one side so does the common part.
    if ((ca || cb) && !cruza(cpl_recorta_por_convexo(ca ? b : a, ca ? a : b))) return false;
    // The contours alone (a region of one ring is its contour).
    thread_local std::vector<cpl_anillo_t> sa, sb;
    if (ra.size() > 1) sa.assign(1, a);
    if (rb.size() > 1) sb.assign(1, b);
    for (const cpl_region_t &reg : cpl_parte_comun(ra.size() > 1 ? sa : ra, rb.size() > 1 ? sb : rb))
        if (!reg.empty() && cruza(reg[0])) return true;   // a hole lies inside its contour
    return false;
}

}   // namespace

void VolProy::quita_superficie(uint32_t i)
{
    if (i >= num_sup) return;
    delete sup[i];
    for (uint32_t k = i + 1; k < num_sup; k++) sup[k - 1] = sup[k];
    num_sup--;
    version++;
}

void VolProy::sustituye_superficie(uint32_t i, const array_t *resultado, int *no_vacia)
{
    ASERTO_TEXTO(i < num_sup && resultado != NULL, "sup_origen && resultado && plano_de_la_superficie");
    if (i >= num_sup || resultado == NULL) return;
    const uint32_t m = arr_GetNumElementos(resultado);
    if (no_vacia != NULL) *no_vacia = m > 0 ? 1 : 0;
    if (m == 0) {
        sup[i]->pon_poligonos(arr_Crear(0, elem_PUNTERO, 0));
        version++;
        return;
    }
    const plano3d_t plano = sup[i]->plano_de();
    for (uint32_t k = 1; k < m; k++) anyade(SupProy((const array_t *)arr_GetPuntero(resultado, k), plano));
    SupProy primera((const array_t *)arr_GetPuntero(resultado, 0), plano);
    *sup[i] = primera;
    version++;
}

void VolProy::sustituye_regiones(uint32_t i, std::vector<cpl_region_t> &&resultado)
{
    ASERTO(i < num_sup);
    if (i >= num_sup) return;
    version++;
    if (resultado.empty()) {
        sup[i]->pon_poligonos(arr_Crear(0, elem_PUNTERO, 0));
        return;
    }
    const plano3d_t plano = sup[i]->plano_de();
    for (size_t k = 1; k < resultado.size(); k++) {
        anyade(SupProy(NULL, plano));
        sup[num_sup - 1]->pon_region(std::move(resultado[k]));
    }
    sup[i]->pon_region(std::move(resultado[0]));
    resultado.clear();
}

void VolProy::oculta_propias(int16_t tipo_vista)
{
    CalcPoli cp;
    std::vector<cpl_region_t> r1, r2;
    for (uint32_t i = 0; i < num_sup; i++) {
        for (uint32_t j = i + 1; j < num_sup && !vacia_sup(*sup[i]); j++) {
            if (vacia_sup(*sup[j]) || !cajas_solapan(caja_de(*sup[i]), caja_de(*sup[j]))) continue;
            const int r = cp.prepara_anillos(sup[i]->anillos(), sup[j]->anillos(), &sup[i]->plano_de(),
                                             &sup[j]->plano_de(), sup[i]->es_convexa(), sup[j]->es_convexa(),
                                             sup[i]->es_apta(), sup[j]->es_apta());
            if (r == 0) continue;
            int af1 = 0, af2 = 0;
            r1.clear();
            r2.clear();
            cp.calcula_regiones(&r1, &r2, &af1, &af2, tipo_vista);
            if (af1) sustituye_regiones(i, std::move(r1));
            if (af2) sustituye_regiones(j, std::move(r2));
        }
    }
    une_coplanarias();
    calcula_limites();
}

void VolProy::oculta(VolProy &otro, int16_t tipo_vista, BOOL cortar)
{
    if (&otro == this) {
        oculta_propias(tipo_vista);
        return;
    }
    if (!se_solapan(otro)) return;
    if (cortar) corta_superficies(otro, tipo_vista);
    CalcPoli cp;
    std::vector<cpl_region_t> r1, r2;
    for (uint32_t i = 0; i < num_sup; i++) {
        const uint32_t n_otro = otro.num_sup;
        for (uint32_t j = 0; j < n_otro && !vacia_sup(*sup[i]); j++) {
            if (vacia_sup(*otro.sup[j]) || !cajas_solapan(caja_de(*sup[i]), caja_de(*otro.sup[j]))) continue;
            const int r = cp.prepara_anillos(sup[i]->anillos(), otro.sup[j]->anillos(), &sup[i]->plano_de(),
                                             &otro.sup[j]->plano_de(), sup[i]->es_convexa(),
                                             otro.sup[j]->es_convexa(), sup[i]->es_apta(), otro.sup[j]->es_apta());
            if (r == 0) continue;
            int af1 = 0, af2 = 0;
            r1.clear();
            r2.clear();
            cp.calcula_regiones(&r1, &r2, &af1, &af2, tipo_vista);
            if (af1) sustituye_regiones(i, std::move(r1));
            if (af2) otro.sustituye_regiones(j, std::move(r2));
        }
    }
    une_coplanarias();
    calcula_limites();
    otro.une_coplanarias();
    otro.calcula_limites();
}

int VolProy::corta_por_interseccion(uint32_t s1, const VolProy &otro, uint32_t s2, array_t *izda1, array_t *dcha1,
                                    array_t *izda2, array_t *dcha2, int16_t tipo_vista) const
{
    ASERTO_TEXTO(s1 < num_sup && s2 < otro.num_sup, "superficie1 && superficie2");
    ASERTO_TEXTO(izda1 && dcha1 && izda2 && dcha2, "superf1_izda && superf1_dcha && superf2_izda && superf2_dcha");
    if (s1 >= num_sup || s2 >= otro.num_sup || !izda1 || !dcha1 || !izda2 || !dcha2) return 0;
    std::vector<cpl_region_t> i1, d1, i2, d2;
    if (corta_regiones(s1, otro, s2, &i1, &d1, &i2, &d2, tipo_vista) == 0) return 0;
    anyade_reg(izda1, i1);
    anyade_reg(dcha1, d1);
    anyade_reg(izda2, i2);
    anyade_reg(dcha2, d2);
    return 1;
}

int VolProy::corta_regiones(uint32_t s1, const VolProy &otro, uint32_t s2, std::vector<cpl_region_t> *i1,
                            std::vector<cpl_region_t> *d1, std::vector<cpl_region_t> *i2,
                            std::vector<cpl_region_t> *d2, int16_t tipo_vista) const
{
    if (s1 >= num_sup || s2 >= otro.num_sup) return 0;
    {
        const plano3d_t &q1 = sup[s1]->plano_de(), &q2 = otro.sup[s2]->plano_de();
        if (std::fabs(q1.a) + std::fabs(q1.b) + std::fabs(q1.c) < 1e-16 ||
            std::fabs(q2.a) + std::fabs(q2.b) + std::fabs(q2.c) < 1e-16)
            return 0;
    }
    const plano3d_t &p1 = sup[s1]->plano_normalizado(), &p2 = otro.sup[s2]->plano_normalizado();
    if (plano3d_paralelos(&p1, &p2, NULL)) return 0;
    // The common line: direction n1 x n2, through the point of both planes
    // that is a combination of the two normals.
    const double dx = p1.b * p2.c - p1.c * p2.b, dy = p1.c * p2.a - p1.a * p2.c, dz = p1.a * p2.b - p1.b * p2.a;
    const double n12 = p1.a * p2.a + p1.b * p2.b + p1.c * p2.c, den = 1.0 - n12 * n12;
    if (!(den > 1e-12)) return 0;
    const double h1 = -p1.d, h2 = -p2.d;
    const double c1 = (h1 - h2 * n12) / den, c2 = (h2 - h1 * n12) / den;
    const double px = c1 * p1.a + c2 * p2.a, py = c1 * p1.b + c2 * p2.b, pz = c1 * p1.c + c2 * p2.c;
    // The line on the screen: through the projection of the point, along
    // the projection of the direction.
    double u0, v0, u1, v1;
    mt_proyeccion_3D_a_2D(tipo_vista, px, py, pz, &u0, &v0);
    mt_proyeccion_3D_a_2D(tipo_vista, px + dx, py + dy, pz + dz, &u1, &v1);
    double ux = u1 - u0, uy = v1 - v0;
    const double lu = std::hypot(ux, uy);
    if (!(lu > 1e-12) || !std::isfinite(lu)) return 0;   // seen end on: no line to split along
    ux /= lu;
    uy /= lu;
    // A line that passes beside either contour's extents leaves that
    // surface whole on one side: no split.
    if (!linea_corta_caja(u0, v0, ux, uy, caja_de(*sup[s1])) ||
        !linea_corta_caja(u0, v0, ux, uy, caja_de(*otro.sup[s2])))
        return 0;
    const std::vector<cpl_anillo_t> &a = sup[s1]->anillos(), &b = otro.sup[s2]->anillos();
    if (a.empty() || b.empty()) return 0;
    // A contour wholly on one side of the line leaves one side empty.
    if (a_un_lado(a[0], u0, v0, ux, uy) || a_un_lado(b[0], u0, v0, ux, uy)) return 0;
    // Where their planes meet, the two are at the same depth; on either side
    // of that line one plane is nearer all along.  A common part of the
    // contours that lies wholly on one side has one surface in front all
    // over it, which the hiding finds at any point of it: no split, and no
    // pieces to join again afterwards.
    if (!parte_comun_cruza_linea(a, b, sup[s1]->es_convexa(), otro.sup[s2]->es_convexa(), u0, v0, ux, uy)) return 0;
    // Half-planes over the union of both extents, widened by its diagonal.
    double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    extension(a, &x0, &y0, &x1, &y1);
    extension(b, &x0, &y0, &x1, &y1);
    const double cx = 0.5 * (x0 + x1), cy = 0.5 * (y0 + y1);
    const double L = 2.0 * std::hypot(x1 - x0, y1 - y0) + 1.0;
    const double t = (cx - u0) * ux + (cy - v0) * uy;
    const double mx = u0 + t * ux, my = v0 + t * uy;
    const cpl_punto_t A = {mx - L * ux, my - L * uy}, B = {mx + L * ux, my + L * uy};
    const double nx = -uy, ny = ux;
    const cpl_anillo_t izda = {A, B, {B.x + L * nx, B.y + L * ny}, {A.x + L * nx, A.y + L * ny}};
    const cpl_anillo_t dcha = {B, A, {A.x - L * nx, A.y - L * ny}, {B.x - L * nx, B.y - L * ny}};
    parte_por_linea(a, sup[s1]->es_convexa(), izda, dcha, i1, d1);
    if (i1->empty() || d1->empty()) return 0;
    parte_por_linea(b, otro.sup[s2]->es_convexa(), izda, dcha, i2, d2);
    return 1;
}

void VolProy::corta_superficies(VolProy &otro, int16_t tipo_vista)
{
    std::vector<cpl_region_t> i1, d1, i2, d2;
    for (uint32_t c = 0; c < num_sup; c++) {
        const uint32_t n_otro = otro.num_sup;
        for (uint32_t d = 0; d < n_otro; d++) {
            if (vacia_sup(*sup[c]) || vacia_sup(*otro.sup[d])) continue;
            if (!cajas_solapan(caja_de(*sup[c]), caja_de(*otro.sup[d]))) continue;
            if (corta_regiones(c, otro, d, &i1, &d1, &i2, &d2, tipo_vista) == 1 && !i1.empty() && !d1.empty() &&
                !i2.empty() && !d2.empty()) {
                // The right-hand pieces become new surfaces after the left ones.
                otro.sustituye_regiones(d, std::move(i2));
                otro.anyade(SupProy(NULL, otro.sup[d]->plano_de()));
                otro.sustituye_regiones(otro.num_sup - 1, std::move(d2));
                sustituye_regiones(c, std::move(i1));
                anyade(SupProy(NULL, sup[c]->plano_de()));
                sustituye_regiones(num_sup - 1, std::move(d1));
            }
        }
    }
}

void VolProy::elimina_huecos_contenidos()
{
    for (uint32_t s = 0; s < num_sup; s++) {
        if (sup[s]->num_poligonos() < 3) continue;
        const std::vector<cpl_anillo_t> r = sup[s]->anillos();
        if (r.size() < 3) continue;
        // The holes united: one hole inside another goes, crossing ones become one.
        std::vector<cpl_anillo_t> huecos;
        for (size_t h = 1; h < r.size(); h++) {
            std::vector<cpl_region_t> u = cpl_opera(huecos, {r[h]}, CPL_UNE);
            huecos.clear();
            for (cpl_region_t &reg : u)
                for (cpl_anillo_t &an : reg) huecos.push_back(std::move(an));
        }
        const std::vector<cpl_region_t> res = cpl_opera({r[0]}, huecos, CPL_RESTA);
        if (res.size() == 1 && res[0].size() == r.size()) continue;   // nothing to unite
        array_t *resultado = arr_Crear(0, elem_PUNTERO, 0);
        anyade_reg(resultado, res);
        sustituye_superficie(s, resultado, NULL);
        cpl_vacia_resultado(resultado);
        arr_Destruir(resultado);
    }
}

void VolProy::une_coplanarias()
{
    if (version == version_unida) return;   // nothing changed since a run that changed nothing
    const uint64_t antes = version;
    for (uint32_t i = 0; i < num_sup;) {
        if (vacia_sup(*sup[i])) {
            quita_superficie(i);
            continue;
        }
        i++;
    }
    elimina_huecos_contenidos();
    for (uint32_t i = 0; i < num_sup; i++) {
        if (sup[i]->num_poligonos() != 1) continue;
        const plano3d_t pi = sup[i]->plano_normalizado();
        // the surface's own rings until a first join (most join nothing)
        const std::vector<cpl_anillo_t> *actual = &sup[i]->anillos();
        std::vector<cpl_anillo_t> u;
        Caja cu = caja_de(*sup[i]);
        bool unido = false;
        for (uint32_t j = i + 1; j < num_sup;) {
            if (sup[j]->num_poligonos() != 1) {
                j++;
                continue;
            }
            const Caja cj = caja_de(*sup[j]);
            if (cajas_separadas(cu, cj)) {
                j++;
                continue;
            }
            const plano3d_t &pj = sup[j]->plano_normalizado();
            if (!plano3d_coincidentes(&pi, &pj)) {
                j++;
                continue;
            }
            std::vector<cpl_region_t> res = cpl_opera(*actual, sup[j]->anillos(), CPL_UNE);
            if (res.size() == 1 && res[0].size() == 1) {
                u = std::move(res[0]);
                actual = &u;
                cu.x0 = std::min(cu.x0, cj.x0), cu.y0 = std::min(cu.y0, cj.y0);
                cu.x1 = std::max(cu.x1, cj.x1), cu.y1 = std::max(cu.y1, cj.y1);
                unido = true;
                quita_superficie(j);
                continue;
            }
            j++;
        }
        if (unido) {
            sup[i]->pon_region(std::move(u));
            version++;
        }
    }
    if (version == antes) version_unida = version;
}
