// The own weight of a solid mesh slab in the building's dead load, on a
// job made from nothing in TRABEX and calculated through the launcher: nine
// 0.30 x 0.30 m columns on a 4 m grid, in each group only the edge beams
// column to column, one 25 cm solid slab over the whole plan; two groups
// (two floors, then the roof) with the groups' dead load 0.1 t/m2 and live
// load 0.2 t/m2.
//
// Hand figures (t, m):
//   - the slab's own weight 2.5 t/m3 x 0.25 m = 0.625 t/m2 on top of the
//     group's dead load: the dead-load case carries 0.725 t/m2 over the
//     slab, the live-load case 0.2 t/m2;
//   - the middle column P5 carries only the slab, so on each floor the
//     slab's reaction there in the dead-load case is 0.725 / 0.2 = 3.625
//     times that in the live-load case (both loads cover the slab
//     uniformly; the two are spread over the mesh by different rules, so
//     within 3 %);
//   - the live load reaches the foundation whole: the nine columns' feet
//     carry 0.2 t/m2 over the slabs' area (LS.pnz's outlines, less P5's
//     section), two floors of group 1 and the roof;
//   - the dead load at the feet is 0.725 t/m2 over the same area, plus the
//     columns' own weight 9 x 0.09 x 2.5 x 9.4 and the edge beams', which
//     weigh more than nothing and less than 8 spans of 4 m a floor at
//     0.6 x 0.6.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "armrech.h"
#include "datmater.h"
#include "esfpil.h"
#include "lbelige.h"
#include "tabgen.h"
#include "tablosas.h"
#include "obtramo.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "lcpnz.h"
#include "losals.h"
#include "plat_proceso.h"
#include "pnz_prueba.h"
#include "losa_pilar_interior.h"
#include "sesion_obra_nueva.h"
#include "obcmb.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"

namespace {

class PesoLosa : public LosaPilarInterior {};

// The slab's own weight is in the dead-load case, once: P5's share of it
// against its share of the live load, and the loads that reach the
// foundation against the slabs' area.
TEST_P(PesoLosa, LaLosaMacizaPesaEnLaCargaPermanente)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(edificio(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    ResultadoSesion c = calcula(GetParam());
    EXPECT_EQ(c.codigo, 0) << c.ficheros[ERRORES] << c.ficheros[MENSAJES];
    ASSERT_EQ(registro(), "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,"
                          "/kondra,0,/fin,0/")
        << c.ficheros[ERRORES] << c.ficheros[MENSAJES];

    // the slabs' area: group 1's mesh and the roof's, each its outer edge
    // less P5's section
    lc_pnz_cabecera_t cab{};
    std::vector<lc_pnz_losa_t> losas;
    ASSERT_NO_FATAL_FAILURE(pnz_losas(NUEVA, &cab, &losas));
    std::vector<double> areas;
    for (const lc_pnz_losa_t &l : losas) {
        EXPECT_NEAR(l.canto, 0.25, 1e-9);
        ASSERT_EQ(l.contornos.size(), 2u) << "the outer edge and the middle column";
        EXPECT_NEAR(pnz_area(l.contornos[1]), 0.09, 1e-6);
        areas.push_back(pnz_area(l.contornos[0]) - pnz_area(l.contornos[1]));
    }
    ASSERT_EQ(areas.size(), 2u);
    const double area = 2 * areas[0] + areas[1];   // two floors of group 1, the roof
    EXPECT_GT(area, 3 * 7.0 * 7.0) << "the slab spans between the edge beams";
    EXPECT_LT(area, 3 * 8.0 * 8.0);

    // N of each hypothesis at the foot [0] and the top [1] of each storey
    // of every column
    uint16_t nh = 0;
    ASSERT_NO_FATAL_FAILURE(lee_calculada(&nh));
    ASSERT_EQ(vdefObra.numPilares, 9);
    std::vector<axiles_t> N(9);
    FILE *e = esfpil_abre_fichero_esfuerzos(vdefObra.nombre);
    ASSERT_NE(e, nullptr);
    for (int p = 0; p < 9; p++) {
        const pilar_t *pil = &vdefObra.pilar[p];
        ASSERT_EQ(obtramo_num_tramos(pil), 3) << pil->ref;
        ASSERT_NO_FATAL_FAILURE(axiles(e, nh, pil, &N[(size_t)p])) << pil->ref;
    }
    lc_fclose(e);
    EXPECT_STREQ(vdefObra.pilar[4].ref, "P5");
    obra_libera(&vdefObra);

    const double G = 2.5 * 0.25 + 0.1, Q = 0.2;   // t/m2 over the slab
    // P5: the slab's reaction on each floor
    for (int planta = 0; planta < 3; planta++) {
        SCOPED_TRACE(planta);
        double F[2];
        for (int h = 0; h < 2; h++) F[h] = N[4][planta][1][h] - (planta < 2 ? N[4][planta + 1][0][h] : 0);
        ASSERT_GT(F[1], 1.0);
        EXPECT_NEAR(F[0] / F[1], G / Q, 0.03 * G / Q) << "G " << F[0] << " t, Q " << F[1] << " t";
    }
    // the foundation: the live load whole; the dead load, the slabs' and
    // the columns' weight and the beams' besides
    double R[2] = {0, 0};
    for (int p = 0; p < 9; p++)
        for (int h = 0; h < 2; h++) R[h] += N[p][0][0][h];
    EXPECT_NEAR(R[1], Q * area, 0.01 * Q * area);
    const double pilares = 9 * 0.3 * 0.3 * 2.5 * (3.2 + 3.2 + 3.0);
    const double vigas = R[0] - G * area - pilares;
    // what is left is the edge beams': 8 spans of at most 4 m a floor, of
    // no section above 0.6 x 0.6 (a slab weighed twice, or not at all,
    // leaves 112 t more, or less)
    EXPECT_GT(vigas, 0.0) << "R " << R[0] << " t";
    EXPECT_LT(vigas, 3 * 8 * 4.0 * 0.6 * 0.6 * 2.5) << "R " << R[0] << " t";
}

// The installed flat-slab tables of every code, at the 25 cm of an ordinary
// flat slab: the need over a column of such a slab (5.83 and 6.93 cm2/m,
// 4 to 6 m spans) gets a package, on the slab's base for that depth (the
// table's first), that covers it and is the least of the table's entries
// on that base that do, each area by hand: pi d^2 / 4 bars at 1000 / s a
// metre.
class TablasLosas : public UnidadTrabex {};

TEST_F(TablasLosas, UnaLosaDe25CmSobrePilaresTieneArmaduraEnLaTabla)
{
    const int idioma = Internacional.idioma;
    Internacional.idioma = 1;
    for (int norma = 1; norma <= 7; norma++) {
        dmater_libera();
        dmater_lee_datmater(norma, 1);
        const serie_diametros_t *s = &DatMater.serie[0];
        auto area = [s](uint8_t fi, uint16_t cada) {   // cm2/m
            if (cada == 0) return 0.0;
            const double d = s->diam[fi].diametro_mm / 10.0;
            return M_PI * d * d / 4.0 * 1000.0 / cada;
        };
        for (const BOOL cim : {FALSO, CIERTO})
            for (const char cara : {'I', 'S'}) {
                SCOPED_TRACE(std::to_string(norma) + cara + (cim ? " cimentacion" : ""));
                tabla_armado_t *t = tablosas_carga_primera_losas(norma, 0, s, cara, cim);
                ASSERT_NE(t, nullptr);
                const tab_ent_losas_t *base = nullptr;
                for (uint16_t i = 0; i < t->numEntradas && base == nullptr; i++)
                    if (t->lista.losas[i].cantoMin <= 0.25 + 1e-4 && 0.25 <= t->lista.losas[i].cantoMax + 1e-4)
                        base = &t->lista.losas[i];
                ASSERT_NE(base, nullptr);
                for (const double necesidad : {5.83, 6.93}) {
                    double menor = HUGE_VAL;
                    for (uint16_t i = 0; i < t->numEntradas; i++) {
                        const tab_ent_losas_t &e = t->lista.losas[i];
                        if (e.base.cada != base->base.cada || e.base.indDiam != base->base.indDiam) continue;
                        if (!(e.cantoMin <= 0.25 + 1e-4 && 0.25 <= e.cantoMax + 1e-4)) continue;
                        const double a = area(e.ref.indDiam, e.ref.cada);
                        if (a >= necesidad) menor = std::min(menor, a);
                    }
                    ASSERT_LT(menor, HUGE_VAL) << necesidad << " cm2/m";
                    lb_armado_t a{};
                    ASSERT_EQ(lb_elige_armado_losa(cara, t, base->base.indDiam, base->base.cada, 0.25, necesidad, FALSO,
                                                   norma, &a),
                              VS_BIEN)
                        << necesidad << ": " << vs_motivo();
                    double dada = 0;
                    for (int k = 0; k < 3 && a.cada[k] != 0; k++) dada += area((uint8_t)a.indfi[k], a.cada[k]);
                    EXPECT_GE(dada, necesidad);
                    EXPECT_NEAR(dada, menor, 1e-9) << necesidad << " cm2/m";
                }
                tab_libera(t);
            }
    }
    vs_limpia_rechazo();
    Internacional.idioma = idioma;
}

INSTANTIATE_TEST_SUITE_P(Ventanas, PesoLosa, ::testing::Values("headless"));

}   // namespace
