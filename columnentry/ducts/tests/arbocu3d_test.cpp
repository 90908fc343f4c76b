// The duct trees' hidden-surface removal: two duct walls in the oblique
// view, one partly behind the other; two branches, one in front of the
// other, against a z-buffer; and the empty installation.
#include "arbocu3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "arbsup3d.h"
#include "velkspy.h"

namespace {

struct P {
    double x, y, z;
};

void anyade(cond_superficies_t *s, const std::vector<P> &contorno)
{
    s->lista = (cond_superficie_t *)mem_realloc(s->lista, (s->numero + 1u) * sizeof(cond_superficie_t));
    cond_superficie_t &f = s->lista[s->numero++];
    f.numContornos = 1;
    f.contorno = (cond_contorno_t *)mem_calloc(1, sizeof(cond_contorno_t));
    f.contorno[0].numPuntos = (uint16_t)contorno.size();
    f.contorno[0].punto = (cond_punto3d_t *)mem_calloc(contorno.size(), sizeof(cond_punto3d_t));
    for (size_t k = 0; k < contorno.size(); k++) f.contorno[0].punto[k] = {contorno[k].x, contorno[k].y, contorno[k].z};
}

// Area in the oblique view (u = x + y, v = z + y / 2) of a surface's rings.
double area_oblicua(const cond_superficie_t &f)
{
    double a = 0.0;
    for (uint16_t c = 0; c < f.numContornos; c++) {
        const cond_contorno_t &r = f.contorno[c];
        for (uint16_t k = 0; k < r.numPuntos; k++) {
            const cond_punto3d_t &p = r.punto[k], &q = r.punto[(k + 1) % r.numPuntos];
            const double pu = p.x + p.y, pv = p.z + p.y / 2, qu = q.x + q.y, qv = q.z + q.y / 2;
            a += 0.5 * (pu * qv - qu * pv);
        }
    }
    return a;
}

TEST(OcultacionConductos, LaParedDeDetrasQuedaCortadaDondeLaTapaLaDeDelante)
{
    // A wall at y = 0 (x 0..2, z 0..2), and one at y = 4 (x -3..-1, z -2..0)
    // that the view shifts by (4, 2): it shows at u 1..3, v 0..2, and half of
    // it lies behind the first, which covers u 0..2.
    cond_superficies_t e{};
    anyade(&e, {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}});
    anyade(&e, {{-3, 4, -2}, {-1, 4, -2}, {-1, 4, 0}, {-3, 4, 0}});
    cond_superficies_t r{};
    ASSERT_TRUE(arbocu3d_oculta(&e, &r));
    ASSERT_EQ(r.numero, 2);
    double delante = 0.0, detras = 0.0;
    for (uint16_t s = 0; s < r.numero; s++) {
        const double y = r.lista[s].contorno[0].punto[0].y;
        for (uint16_t c = 0; c < r.lista[s].numContornos; c++)
            for (uint16_t k = 0; k < r.lista[s].contorno[c].numPuntos; k++)
                EXPECT_NEAR(r.lista[s].contorno[c].punto[k].y, y, 1e-9);   // on its wall's plane
        (std::fabs(y) < 1e-9 ? delante : detras) += std::fabs(area_oblicua(r.lista[s]));
    }
    EXPECT_NEAR(delante, 4.0, 1e-9);
    EXPECT_NEAR(detras, 2.0, 1e-9);
    cond_libera_superficies(&r);
    cond_libera_superficies(&e);
}

// Whether (u, v) lies inside the ring's oblique picture (even-odd).
bool dentro(const cond_contorno_t &r, double u, double v)
{
    bool in = false;
    for (uint16_t k = 0, j = r.numPuntos - 1; k < r.numPuntos; j = k++) {
        const cond_punto3d_t &p = r.punto[k], &q = r.punto[j];
        const double pu = p.x + p.y, pv = p.z + p.y / 2, qu = q.x + q.y, qv = q.z + q.y / 2;
        if ((pv > v) != (qv > v) && u < (qu - pu) * (v - pv) / (qv - pv) + pu) in = !in;
    }
    return in;
}

bool dentro(const cond_superficie_t &f, double u, double v)
{
    bool in = false;
    for (uint16_t c = 0; c < f.numContornos; c++) in ^= dentro(f.contorno[c], u, v);
    return in;
}

// Distance to the nearest edge of the surface's picture.
double al_borde(const cond_superficie_t &f, double u, double v)
{
    double m = 1e300;
    for (uint16_t c = 0; c < f.numContornos; c++) {
        const cond_contorno_t &r = f.contorno[c];
        for (uint16_t k = 0; k < r.numPuntos; k++) {
            const cond_punto3d_t &p = r.punto[k], &q = r.punto[(k + 1) % r.numPuntos];
            const double au = p.x + p.y, av = p.z + p.y / 2, bu = q.x + q.y, bv = q.z + q.y / 2;
            const double du = bu - au, dv = bv - av, l = du * du + dv * dv;
            double t = l > 0 ? ((u - au) * du + (v - av) * dv) / l : 0;
            t = std::max(0.0, std::min(1.0, t));
            m = std::min(m, std::hypot(u - au - t * du, v - av - t * dv));
        }
    }
    return m;
}

// Depth (y, which grows away from the viewer: the view looks along
// (-1, 1, -1/2)) where the ray of (u, v) meets the surface's plane, from
// three of its first ring's points.
double profundidad(const cond_superficie_t &f, double u, double v)
{
    const cond_contorno_t &r = f.contorno[0];
    const cond_punto3d_t &a = r.punto[0], &b = r.punto[1], &c = r.punto[2];
    const double e1[3] = {b.x - a.x, b.y - a.y, b.z - a.z}, e2[3] = {c.x - a.x, c.y - a.y, c.z - a.z};
    const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
    // the ray: (u - t, t, v - t / 2)
    const double den = -n[0] + n[1] - n[2] / 2;
    return (n[0] * (a.x - u) + n[1] * a.y + n[2] * (a.z - v)) / den;
}

// The four walls of a rectangular duct running along x from x0 to x1, its
// section y0..y1 by z0..z1 (open at its ends, as a run between fittings).
void conducto(cond_superficies_t *s, double x0, double x1, double y0, double y1, double z0, double z1)
{
    anyade(s, {{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}});   // near side
    anyade(s, {{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}});   // far side
    anyade(s, {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}});   // bottom
    anyade(s, {{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}});   // top
}

// Two branches of a tree, one passing in front of the other: the front one
// along x at y 0..0.4, z 1..1.4; the one behind at y 2..2.4, z 0..0.4,
// which the view shifts by (2, 1) onto the same band of v, so that all of
// it but its last metre lies behind the front branch.  Against a z-buffer
// of the input walls on a 1024-pixel grid: outside a one-pixel band round
// the edges, no pixel is covered by two visible pieces, and each covered
// pixel shows the wall the z-buffer finds nearest, at 99.9 % or better; the
// front branch comes back whole.
TEST(OcultacionConductos, DosRamasUnaDelanteDeLaOtraComoElZBuffer)
{
    cond_superficies_t e{};
    conducto(&e, -2.0, 2.0, 0.0, 0.4, 1.0, 1.4);
    conducto(&e, -3.0, 1.0, 2.0, 2.4, 0.0, 0.4);
    cond_superficies_t r{};
    ASSERT_TRUE(arbocu3d_oculta(&e, &r));
    ASSERT_GT(r.numero, 0);
    // each piece's wall: the input surface whose plane it lies on and
    // whose picture holds it
    std::vector<int> de(r.numero, -1);
    for (uint16_t p = 0; p < r.numero; p++) {
        const cond_contorno_t &c0 = r.lista[p].contorno[0];
        for (uint16_t s = 0; s < e.numero && de[p] < 0; s++) {
            bool plano = true;
            for (uint16_t k = 0; k < c0.numPuntos && plano; k++) {
                const double u = c0.punto[k].x + c0.punto[k].y, v = c0.punto[k].z + c0.punto[k].y / 2;
                plano = std::fabs(profundidad(e.lista[s], u, v) - c0.punto[k].y) < 1e-7;
            }
            if (plano) de[p] = s;   // walls of one plane never overlap here
        }
        EXPECT_GE(de[p], 0) << "piece " << p << " on no wall";
    }
    const double umin = -3.0, umax = 3.4, vmin = 0.9, vmax = 1.7;
    const int N = 1024, M = (int)std::ceil(N * (vmax - vmin) / (umax - umin));
    const double paso = (umax - umin) / N;
    long cubiertos = 0, iguales = 0, dobles = 0, faltan = 0;
    for (int j = 0; j < M; j++)
        for (int i = 0; i < N; i++) {
            const double u = umin + (i + 0.5) * paso, v = vmin + (j + 0.5) * paso;
            bool borde = false;
            int cerca = -1;
            double z = 1e300;
            for (uint16_t s = 0; s < e.numero; s++) {
                if (al_borde(e.lista[s], u, v) < 1.5 * paso) borde = true;
                if (!dentro(e.lista[s], u, v)) continue;
                const double d = profundidad(e.lista[s], u, v);
                if (d < z) z = d, cerca = s;
            }
            int visto = -1, veces = 0;
            for (uint16_t p = 0; p < r.numero; p++) {
                if (al_borde(r.lista[p], u, v) < 1.5 * paso) borde = true;
                if (dentro(r.lista[p], u, v)) visto = de[p], veces++;
            }
            if (borde) continue;
            if (cerca < 0 && veces == 0) continue;
            cubiertos++;
            dobles += veces > 1;
            faltan += cerca >= 0 && veces == 0;
            iguales += veces == 1 && visto == cerca;
        }
    EXPECT_GT(cubiertos, 50000);   // about half the grid: the two branches
    EXPECT_EQ(dobles, 0);
    EXPECT_GE((double)iguales, 0.999 * (double)cubiertos) << iguales << " of " << cubiertos << ", " << faltan << " missing";
    // the front branch's near side and top whole, the other branch's cut
    // where the front one passes (both still show beyond its end)
    std::vector<double> area(e.numero, 0.0);
    for (uint16_t p = 0; p < r.numero; p++)
        if (de[p] >= 0) area[de[p]] += std::fabs(area_oblicua(r.lista[p]));
    for (int s : {0, 3}) EXPECT_NEAR(area[s], std::fabs(area_oblicua(e.lista[s])), 1e-9) << "wall " << s;
    for (int s : {4, 7}) {
        EXPECT_GT(area[s], 0.1) << "wall " << s;
        EXPECT_LT(area[s], std::fabs(area_oblicua(e.lista[s])) - 0.5) << "wall " << s;
    }
    cond_libera_superficies(&r);
    cond_libera_superficies(&e);
}

TEST(OcultacionConductos, SinSuperficiesElConjuntoVisibleEstaVacio)
{
    cond_superficies_t e{}, r{};
    EXPECT_TRUE(arbocu3d_oculta(&e, &r));
    EXPECT_EQ(r.numero, 0);
    EXPECT_EQ(r.lista, nullptr);
    // Registered as the network's removal, an installation without trees.
    cond_instalacion_t inst;
    cond_inicia_instalacion(&inst);
    arbsup3d_registra_ocultacion(arbocu3d_oculta);
    cond_superficies_t v{};
    EXPECT_TRUE(arbsup3d_superficies_visibles(&inst, &v));
    EXPECT_EQ(v.numero, 0);
    arbsup3d_registra_ocultacion(nullptr);
    cond_libera_instalacion(&inst);
}

}  // namespace
