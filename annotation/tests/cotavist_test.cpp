// The dimension view and display flag, what a view shows of a point set and
// the window its extents make.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

#include "cotavist.h"
#include "velkmath.h"
#include "velkspy.h"

namespace {

const cota_ref_t NULO = cota_punto_nulo();

TEST(VistaCotas, CambiarDeVistaDiceSiCambio)
{
    cvis_pon_general();
    EXPECT_EQ(cvis_vista(), VISTA_GENERAL);
    EXPECT_EQ(cvis_grupo(), USHRT_MAX);
    EXPECT_FALSE(cvis_pon_general());
    EXPECT_TRUE(cvis_pon_grupo(2, 3));
    EXPECT_EQ(cvis_grupo(), 2);
    EXPECT_FALSE(cvis_pon_grupo(2, 3));
    EXPECT_TRUE(cvis_pon_3d(2, 3));   // the same group, another view
    EXPECT_EQ(cvis_vista(), VISTA_3D);
    EXPECT_TRUE(cvis_pon_3d(USHRT_MAX, 3));
    EXPECT_EQ(cvis_grupo(), 0);
    EXPECT_TRUE(cvis_pon_general());
    EXPECT_EQ(cvis_grupo(), USHRT_MAX);
    EXPECT_EXIT(cvis_pon_grupo(4, 3), testing::ExitedWithCode(4), "");
    const BOOL antes = cvis_visibles();
    EXPECT_EQ(cvis_alterna_visibles(), !antes);
    EXPECT_EQ(cvis_alterna_visibles(), antes);
}

// Base points b0 (0, 0) in sets 0 and 1, b1 (4, 2) in set 1 only, b2 a 'V'
// line at x = 30 in none; sets 0 (level 0) and 1 (levels 1, 2), z 0, 3, 6.
void llena(geo_t *g)
{
    cota_inic_geo(g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    cota_inserta_asoc(0, 1, g, 1);
    cota_inserta_asoc(1, 2, g, 1);
    BOOL *a = cota_crea_asoc(CIERTO, 2);
    cota_anyade_coord(&NULO, 0, &NULO, 0, NULL, a, &g->PunBase, 2);
    a = cota_crea_asoc(FALSO, 2);
    a[1] = CIERTO;
    cota_anyade_coord(&NULO, 4, &NULO, 2, NULL, a, &g->PunBase, 2);
    cota_anyade_horver(NULO, 30, 'V', NULL, cota_crea_asoc(FALSO, 2), &g->PunBase, 2);
    for (uint16_t k = 0; k < 3; k++) g->z[k] = 3.0 * k;
    g->nivelesCalculados = CIERTO;
}

struct Ventana {
    int16_t r;
    double x0, y0, x1, y1;
};

Ventana ventana(const geo_t *g, BOOL de_base, uint16_t asoc, BOOL margen)
{
    Ventana v{};
    v.r = egeo_limites(de_base, asoc, g, NULL, NULL, NULL, NULL, &v.x0, &v.y0, &v.x1, &v.y1, margen, FALSO);
    return v;
}

void igual(const Ventana &v, const Ventana &e, const char *que)
{
    EXPECT_EQ(v.r, e.r) << que;
    EXPECT_NEAR(v.x0, e.x0, 1e-12) << que;
    EXPECT_NEAR(v.y0, e.y0, 1e-12) << que;
    EXPECT_NEAR(v.x1, e.x1, 1e-12) << que;
    EXPECT_NEAR(v.y1, e.y1, 1e-12) << que;
}

TEST(VistaCotas, ExtensionDeUnConjuntoEnCadaVista)
{
    geo_t g;
    llena(&g);
    cvis_pon_general();
    // General view: everything; x 0..30 (margin 3), y 0..2 (margin 1).
    igual(ventana(&g, CIERTO, USHRT_MAX, CIERTO), {1, -3, -1, 33, 3}, "general");
    igual(ventana(&g, CIERTO, USHRT_MAX, FALSO), {1, 0, 0, 30, 2}, "general, no margin");
    // Group view of set 0: only b0 (the line is in no set either).
    cvis_pon_grupo(0, 2);
    igual(ventana(&g, CIERTO, USHRT_MAX, CIERTO), {1, -1, -1, 1, 1}, "group 0");
    cvis_pon_grupo(1, 2);
    igual(ventana(&g, CIERTO, USHRT_MAX, CIERTO), {1, -1, -1, 5, 3}, "group 1: spread 4, margin 1");
    // 3D view: b0 from z 0 to 6, b1 from 3 to 6, the line in no set left out.
    cvis_pon_3d(0, 2);
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    for (auto p : std::vector<std::vector<double>>{{0, 0, 6}, {0, 0, 0}, {4, 2, 6}, {4, 2, 3}}) {
        double u, v;
        mt_proyeccion_3D_a_2D(0, p[0], p[1], p[2], &u, &v);
        xmin = std::min(xmin, u);
        ymin = std::min(ymin, v);
        xmax = std::max(xmax, u);
        ymax = std::max(ymax, v);
    }
    igual(ventana(&g, CIERTO, USHRT_MAX, FALSO), {1, xmin, ymin, xmax, ymax}, "3D");
    // An empty set: 0 and the default window.
    igual(ventana(&g, FALSO, 0, CIERTO), {0, -5, -5, 5, 5}, "empty set");
    cvis_pon_general();
    cota_libera_geo(&g, NULL, NULL);
}

TEST(VistaCotas, SoloLineasVerticalesYVentanasVacias)
{
    geo_t g;
    cota_inic_geo(&g, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    cota_anyade_horver(NULO, 2, 'V', NULL, NULL, &g.PunBase, 0);
    cota_anyade_horver(NULO, 6, 'V', NULL, NULL, &g.PunBase, 0);
    cvis_pon_general();
    igual(ventana(&g, CIERTO, USHRT_MAX, CIERTO), {1, 1, -1, 7, 1}, "only 'V' lines");
    // The origin, turned and moved, takes part when asked.
    const double c = 0, s = 1, dx = 10, dy = 20;
    Ventana v{};
    v.r = egeo_limites(CIERTO, USHRT_MAX, &g, &c, &s, &dx, &dy, &v.x0, &v.y0, &v.x1, &v.y1, FALSO, CIERTO);
    igual(v, {1, 2, 20, 10, 20}, "origin moved to (10, 20); the lines are not turned");
    double x0 = 7, y0 = 7, x1 = 7, y1 = 7;
    EXPECT_EQ(egeo_ventana_limites(DBL_MAX, DBL_MAX, -DBL_MAX, -DBL_MAX, &x0, &y0, &x1, &y1, CIERTO), 0);
    EXPECT_EQ(x0 + y0 + x1 + y1, 28);   // left as it was
    cota_libera_geo(&g, NULL, NULL);
}

TEST(VistaCotas, CoordenadasDeDibujoYVisibilidad)
{
    geo_t g;
    llena(&g);
    cota_anyade_horver(NULO, 7, 'H', NULL, cota_crea_asoc(FALSO, 2), &g.PunBase, 2);
    double x, y;
    egeo_xy_dibujo(2, &g.PunBase, &x, &y);
    EXPECT_EQ(x, 30);
    EXPECT_EQ(y, COTA_COORD_NULA);
    egeo_xy_dibujo(3, &g.PunBase, &x, &y);
    EXPECT_EQ(x, COTA_COORD_NULA);
    EXPECT_EQ(y, 7);
    egeo_xy_dibujo_ref(cota_ref(1, CIERTO), &g.PunAsoc[0], &x, &y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 2);
    cvis_pon_grupo(0, 2);
    EXPECT_TRUE(egeo_existe_punto_en_vista_actual(cota_ref(0, CIERTO), &g.PunAsoc[0]));
    EXPECT_FALSE(egeo_existe_punto_en_vista_actual(cota_ref(1, CIERTO), &g.PunAsoc[0]));
    EXPECT_TRUE(egeo_existe_punto_en_vista_actual(NULO, &g.PunAsoc[0]));
    cvis_pon_general();
    EXPECT_TRUE(egeo_existe_punto_en_vista_actual(cota_ref(1, CIERTO), &g.PunAsoc[0]));
    cota_libera_geo(&g, NULL, NULL);
}

}  // namespace
