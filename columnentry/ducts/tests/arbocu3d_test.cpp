// The duct trees' hidden-surface removal: two duct walls in the oblique
// view, one partly behind the other, and the empty installation.
#include "arbocu3d.h"

#include <gtest/gtest.h>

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
