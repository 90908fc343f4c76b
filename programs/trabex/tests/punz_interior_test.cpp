// The punching check of a flat slab on an interior column, on a job made
// from nothing in TRABEX and calculated through the launcher: nine columns
// of 0.30 x 0.30 m on a 4 m grid, in each group only the edge beams column
// to column, so the middle column P5 at (4, 4) carries the 25 cm solid
// slab alone; two groups (two floors, then the roof), the groups' own dead
// and live loads.  The road runs every slab step, the punching step
// included, and the punching at P5 is checked by hand from the result
// files.
//
// Hand figures, EHE-08 (N, mm):
//   - Fsd, the slab's reaction at P5 on each floor, from the solver's column
//     forces (EHP): the axial force at the top of the storey below less that
//     at the foot of the storey above (at the roof, the top of the last
//     storey), combined 1.35 G + 1.5 Q;
//   - 46.3: tau_sd = beta Fsd / (u1 d), beta 1.15 for an interior column,
//     u1 at 2d from the faces, 4 c + 4 pi d; the least resistance whatever
//     the ratio, tau_rd,min = 0.075 / 1.5 xi^(3/2) fcv^(1/2), xi = 1 +
//     sqrt(200 / d) <= 2, fcv = fck;
//   - the effective depth is the slab's less its cover and a bar, which the
//     result files do not hold: d is taken over 0.20 .. 0.22 m, the stress
//     at the least d and the resistance at the largest.
// Where the stress stays under that least resistance the code wants no
// punching reinforcement at u1.  The punching step checks every surface
// from 0.5 d out against tau_rd, with beta Fsd spread over each: its first
// surface, 0.10 to 0.11 m off the faces (u 4 (c + 2 r) = 2.0 m, the square
// offset it lays), lies between tau_rd's bounds, so a line of bars may go
// there; its second, at least 0.25 m off (u >= 3.20 m), lies under the
// least resistance, so nothing goes beyond the first, and nothing is said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "datmater.h"
#include "esfpil.h"
#include "fpunz.h"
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
#include "vdefobra.h"

namespace {

class PunzInterior : public LosaPilarInterior {};

// The slab model writes P5's outline as the slab's one support; by hand
// its punching stress stays under the code's least resistance on every
// floor, and the punching step writes both slabs with nothing laid beyond
// its first surface.  The
// first mesh's node records are counted from below its limit nodes (LS.pnz
// stores the base modulo 2^32): the step reads them there, and does not
// refuse the job.
TEST_P(PunzInterior, LaLosaSobreUnPilarInteriorSeCompruebaAPunzonamientoComoAMano)
{
    VENTANAS_DE_SESION(GetParam());
    ResultadoSesion r = corre(edificio(), GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    ResultadoSesion c = calcula(GetParam());
    EXPECT_EQ(c.codigo, 0) << c.ficheros[ERRORES] << c.ficheros[MENSAJES];
    ASSERT_EQ(registro(), "drumel/takra,11,/dorvale,0,/noltra,0,/galend,0,/marnek,0,/vestrin,0,/quellin,0,/kirvo,0,"
                          "/kondra,0,/fin,0/")
        << c.ficheros[ERRORES] << c.ficheros[MENSAJES];
    EXPECT_EQ(c.ficheros[MENSAJES].find("punzonamiento"), std::string::npos) << c.ficheros[MENSAJES];

    // LS.pnz: a slab a mesh (group 1's floors, the roof), each with its
    // outer edge and P5's outline, 0.30 m square about (4, 4)
    lc_pnz_cabecera_t cab{};
    std::vector<lc_pnz_losa_t> losas;
    ASSERT_NO_FATAL_FAILURE(pnz_losas(NUEVA, &cab, &losas));
    ASSERT_EQ(losas.size(), 2u);
    double fck = 0;
    for (const lc_pnz_losa_t &l : losas) {
        SCOPED_TRACE(l.numLosa);
        EXPECT_NEAR(l.canto, 0.25, 1e-9);
        ASSERT_EQ(l.contornos.size(), 2u) << "the outer edge and the middle column";
        const auto &p = l.contornos[1];
        ASSERT_EQ(p.size(), 4u);
        for (const lc_pnz_punto_t &q : p) {
            EXPECT_NEAR(std::fabs(q.x - 4.0), 0.15, 1e-6);
            EXPECT_NEAR(std::fabs(q.y - 4.0), 0.15, 1e-6);
        }
        fck = 1.5 * lc_pnz_fcd(&l) * 9.80665 / 1000;   // t/m2 to N/mm2
    }
    EXPECT_NEAR(fck, 25, 0.1) << "HA-25";

    // Fsd of each floor from the solver's forces of P5
    uint16_t nh = 0;
    ASSERT_NO_FATAL_FAILURE(lee_calculada(&nh));
    ASSERT_EQ(vdefObra.numPilares, 9);
    const pilar_t *p5 = &vdefObra.pilar[4];
    EXPECT_STREQ(p5->ref, "P5");
    ASSERT_EQ(obtramo_num_tramos(p5), 3);
    // N of each hypothesis at the foot [0] and the top [1] of each storey
    axiles_t N{};
    FILE *e = esfpil_abre_fichero_esfuerzos(vdefObra.nombre);
    ASSERT_NE(e, nullptr);
    ASSERT_NO_FATAL_FAILURE(axiles(e, nh, p5, &N));
    lc_fclose(e);
    obra_libera(&vdefObra);
    const double c1 = 300, dMenor = 200, dMayor = 220;   // mm
    const double xi = std::min(2.0, 1 + std::sqrt(200 / dMayor));
    const double tauMin = 0.075 / 1.5 * std::pow(xi, 1.5) * std::sqrt(fck);
    const double u1 = 4 * c1 + 4 * M_PI * dMenor, u2 = 4 * (c1 + 2 * 250);
    for (int planta = 0; planta < 3; planta++) {
        SCOPED_TRACE(planta);
        double F[2];
        for (int h = 0; h < 2; h++) F[h] = N[planta][1][h] - (planta < 2 ? N[planta + 1][0][h] : 0);
        // the floor carries a share of its loads: the live load of the
        // group, 0.2 t/m2, over about a quarter of the 8 m x 8 m slab
        EXPECT_GT(F[1], 0.2 * 16 * 0.8);
        EXPECT_LT(F[1], 0.2 * 16 * 1.5);
        const double Fsd = (1.35 * F[0] + 1.5 * F[1]) * 9806.65;   // t to N
        const double tau = 1.15 * Fsd / (u1 * dMenor);
        EXPECT_LT(tau, tauMin) << "Fsd " << Fsd / 1000 << " kN";
        EXPECT_LT(1.15 * Fsd / (u2 * dMenor), tauMin) << "the second surface";
    }
    // so nothing is laid beyond the first surface: both slabs written, with
    // one line at most
    int n = 0;
    ASSERT_TRUE(fpunz_abre_fichero(NUEVA, &n, 'L'));
    EXPECT_EQ(n, 2);
    for (int k = 1; k <= n; k++) {
        int grupos = -1;
        EXPECT_TRUE(fpunz_selecciona_losa(k, 'L', &grupos)) << k;
        EXPECT_LE(grupos, 1) << k;
        if (grupos != 1) continue;
        fpunz_grupo_t gr{};
        ASSERT_TRUE(fpunz_lee_grupos(&gr, 1));
        fpunz_elemento_t *lista = nullptr;
        int num = 0;
        ASSERT_TRUE(fpunz_lee_elementos(&gr, 1, &lista, &num, nullptr));
        for (fpunz_elemento_t *e = lista; e != nullptr; e = e->sig) {
            EXPECT_LT(e->indDiam, 254);
            const double r = std::hypot(std::max(std::fabs(e->x - 4.0) - 0.15, 0.0),
                                        std::max(std::fabs(e->y - 4.0) - 0.15, 0.0));
            EXPECT_GE(r, 0.10 - 0.002) << e->x << ", " << e->y;
            EXPECT_LE(r, 0.11 * std::sqrt(2.0) + 0.002) << e->x << ", " << e->y;
        }
        fpunz_libera_elementos(lista);
    }
    fpunz_cierra_fichero();
}

INSTANTIATE_TEST_SUITE_P(Ventanas, PunzInterior, ::testing::Values("headless"));

}   // namespace
