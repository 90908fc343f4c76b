// The punching check of the example job as shipped, calculated whole from
// TRABEX: where the code asks for a punching perimeter in it, and what the
// punching step wrote.
//
// The example's solid slab (group 2) and its waffle with its drop panel
// (group 3) fill the bay x 5.5 .. 11, y 5 .. 10 of the column grid
// x = 0, 5.5, 11, y = 0, 5, 10, 15, framed on its four sides by beams: the
// flat inner beams 0.50 m wide along x = 5.5 and y = 5 and y = 10, the
// dropped edge beam 0.30 m wide along x = 11.  So each slab stops at the
// beams' faces, x 5.75 .. 10.85, y 5.25 .. 9.75 by hand, and its four
// columns stand in the beams' crossings, outside the slab: the slab hands
// its load to the beams, which the beam design checks in shear, and no
// column is a support of the slab itself.  EHE-08 46.1 (punching of slabs
// on isolated supports) and ACI 318-19 8.4.4 (two-way shear at columns
// of two-way slabs) ask for no critical perimeter there; the slab model
// writes no support contour, and the punching step writes each slab with
// no reinforcement and no unreinforceable stretch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bigpilar.h"
#include "camino_trabex.h"
#include "fpunz.h"
#include "lcpnz.h"
#include "losals.h"
#include "prueba_cambia_grupos.h"
#include "sesion_obra_nueva.h"
#include "vdefobra.h"

namespace {

struct Punto {
    double x, y;
    double dx, dy;   // the section's sides
};

// Distance from p to the closed outline c, and whether p is inside it.
double distancia(const Punto &p, const std::vector<lc_pnz_punto_t> &c, bool *dentro)
{
    double d = HUGE_VAL;
    bool in = false;
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        const double ax = c[j].x, ay = c[j].y, bx = c[i].x, by = c[i].y;
        if ((ay > p.y) != (by > p.y) && p.x < ax + (p.y - ay) * (bx - ax) / (by - ay)) in = !in;
        const double L2 = (bx - ax) * (bx - ax) + (by - ay) * (by - ay);
        const double t = L2 > 0 ? std::clamp(((p.x - ax) * (bx - ax) + (p.y - ay) * (by - ay)) / L2, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(ax + t * (bx - ax) - p.x, ay + t * (by - ay) - p.y));
    }
    *dentro = in;
    return d;
}

class PunzEjemplo : public CaminoTrabex {
protected:
    std::string mensajes;

    void calcula_la_obra()
    {
        GuionSesion g = guion_calcula();
        g.cierra().clic_aceptar(-1);
        ResultadoSesion r;
        ASSERT_NO_FATAL_FAILURE(calcula_con_sesion(sesion_guardada(g, "calculo.log"), &r));
        mensajes = r.ficheros[MENSAJES];
    }

    // The slabs of LS.pnz with the group of their mesh.
    std::vector<std::pair<uint16_t, lc_pnz_losa_t>> losas_pnz()
    {
        std::vector<std::pair<uint16_t, lc_pnz_losa_t>> v;
        lc_fichero_ls_t *f = lc_abre_fichero_ls(OBRA_CAMINO, "pnz", "rb");
        EXPECT_NE(f, nullptr);
        if (f == nullptr) return v;
        uint32_t pos = 0;
        lc_pnz_cabecera_t c{};
        EXPECT_TRUE(lc_lee_pnz_cabecera(f, &pos, &c));
        uint16_t grupo = 0;
        for (char k = lc_lee_pnz_registro(f, &pos); k == 'M' || k == 'L'; k = lc_lee_pnz_registro(f, &pos)) {
            if (k == 'M') {
                EXPECT_TRUE(lc_lee_pnz_malla(f, &pos, &grupo));
                continue;
            }
            lc_pnz_losa_t l{};
            if (!lc_lee_pnz_losa(f, &pos, &l)) {
                ADD_FAILURE() << "LS.pnz at " << pos;
                break;
            }
            v.emplace_back(grupo, l);
        }
        EXPECT_EQ(v.size(), c.numLosas);
        lc_cierra_fichero_ls(f);
        return v;
    }

    // The column centres of group g as the floor program reads them.
    std::vector<Punto> pilares(uint16_t grupo)
    {
        std::vector<Punto> v;
        EXPECT_TRUE(prueba_cambia_grupos_obra(
            OBRA_CAMINO, [](obra_t *) { return false; },
            [&](uint16_t g, planta_uni_t *pl) {
                if (g != grupo) return PRUEBA_GRUPO_IGUAL;
                for (nodo_lista_t *n = l_primero(pl_pilares(pl)); n != NULL; n = l_siguiente(n, pl_pilares(pl))) {
                    bigpilar_t *bp = static_cast<bigpilar_t *>(l_dato(n));
                    if (bp_es_de_pantalla(bp)) continue;
                    const punto_t *c = bp_centro(bp);
                    Punto p{c->x, c->y, 0, 0};
                    bp_dimensiones(bp, &p.dx, &p.dy);
                    v.push_back(p);
                }
                return PRUEBA_GRUPO_IGUAL;
            }));
        return v;
    }
};

// The slabs stop at the beams' faces and every column of their floors
// stands outside them, in a beam: no support contour, no punching
// reinforcement, nothing said against the punching.
TEST_F(PunzEjemplo, LasLosasApoyanEnVigasYNingunPilarPideSuperficieDePunzonamiento)
{
    calcula_la_obra();
    const auto losas = losas_pnz();
    ASSERT_EQ(losas.size(), 3u) << "the solid slab, the waffle and its drop panel";
    // by hand: the bay less half of each framing beam
    const double x0 = 5.5 + 0.50 / 2, x1 = 11.0 - 0.30 / 2, y0 = 5.0 + 0.50 / 2, y1 = 10.0 - 0.50 / 2;
    for (const auto &[grupo, l] : losas) {
        SCOPED_TRACE(l.numLosa);
        ASSERT_EQ(l.contornos.size(), 1u) << "the outer edge only: no hole, no column";
        const auto &c = l.contornos[0];
        double mx = HUGE_VAL, Mx = -HUGE_VAL, my = HUGE_VAL, My = -HUGE_VAL;
        for (const lc_pnz_punto_t &p : c) {
            mx = std::min(mx, p.x), Mx = std::max(Mx, p.x), my = std::min(my, p.y), My = std::max(My, p.y);
        }
        if (l.tipo != 'A') {
            // the solid slab and the waffle fill the bay between the faces
            EXPECT_NEAR(mx, x0, 1e-6);
            EXPECT_NEAR(Mx, x1, 1e-6);
            EXPECT_NEAR(my, y0, 1e-6);
            EXPECT_NEAR(My, y1, 1e-6);
        } else {
            // the drop panel lies in the bay's corner at column P5 (5.5, 5)
            EXPECT_NEAR(mx, x0, 1e-6);
            EXPECT_NEAR(my, y0, 1e-6);
            EXPECT_LT(Mx, x1);
            EXPECT_LT(My, y1);
        }
        const std::vector<Punto> ps = pilares(grupo);
        ASSERT_EQ(ps.size(), 12u) << "group " << grupo;
        for (const Punto &p : ps) {
            bool dentro = false;
            const double d = distancia(p, c, &dentro);
            EXPECT_FALSE(dentro) << p.x << ", " << p.y;
            // the nearest ones stand in a corner of the bay, the beams' half
            // widths off it both ways: at the edge beam sqrt(0.15^2 +
            // 0.25^2) = 0.292 m off the slab
            EXPECT_GE(d, std::hypot(0.15, 0.25) - 1e-6) << p.x << ", " << p.y;
            // and the section itself stays off the slab
            EXPECT_GT(d, std::hypot(p.dx, p.dy) / 2) << p.x << ", " << p.y;
        }
    }
    // the punching file has every slab, written with no group
    int n = 0;
    ASSERT_TRUE(fpunz_abre_fichero(OBRA_CAMINO, &n, 'L'));
    EXPECT_EQ(n, 3);
    for (int k = 1; k <= n; k++) {
        int grupos = -1;
        EXPECT_TRUE(fpunz_selecciona_losa(k, 'L', &grupos)) << k;
        EXPECT_EQ(grupos, 0) << k;
    }
    fpunz_cierra_fichero();
    EXPECT_EQ(mensajes.find("sin armadura posible"), std::string::npos) << mensajes;
    EXPECT_EQ(mensajes.find("no resiste el punzonamiento"), std::string::npos) << mensajes;
}

}   // namespace
