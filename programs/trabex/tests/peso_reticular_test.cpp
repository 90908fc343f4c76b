// The example job's waffle slab and its drop panel, calculated whole from
// TRABEX: the own weight the slab model spread over their nodes (LS.nod,
// the self-weight case) against each outline's area (LS.pnz) times its
// weight by hand, and the floor's listing (MODELO.LST) against the same.
//
// Hand figures (t, m): the roof's slab bay runs from x 5.75 to 10.85 and y
// 5.25 to 9.75, 5.10 x 4.50 = 22.95 m2; the drop panel is its corner by the
// column, 0.96 x 0.71 = 0.6816 m2 (to the outline's two decimals), the
// waffle the rest, so the two outlines cover the bay once.  The example's
// waffle is 30 cm deep with a 5 cm topping and ribs 12 cm wide every 80 cm
// both ways: 2.5 (0.05 + 0.25 (0.15 + 0.15 - 0.15^2)) = 0.2984375 t/m2; its
// drop panel is solid, 2.5 x 0.30 = 0.75 t/m2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "camino_trabex.h"
#include "lcpnz.h"
#include "pnz_prueba.h"
#include "losals.h"
#include "losanud.h"
#include "sesion_obra_nueva.h"

namespace {

class PesoReticular : public CaminoTrabex {};

TEST_F(PesoReticular, ElReticularYSuAbacoPesanCadaUnoSobreSuContorno)
{
    GuionSesion g = guion_calcula();
    g.cierra().clic_aceptar(-1);
    ResultadoSesion r;
    ASSERT_NO_FATAL_FAILURE(calcula_con_sesion(sesion_guardada(g, "calculo.log"), &r));
    lc_pnz_cabecera_t cab{};
    std::vector<lc_pnz_losa_t> losas;
    ASSERT_NO_FATAL_FAILURE(pnz_losas(OBRA_CAMINO, &cab, &losas));
    const std::string nod = UnidadPrueba::lee(datos / "EJEMPLO.TMP" / "LS.nod");
    ASSERT_GT(nod.size(), (size_t)LC_CABECERA_NUDOS);
    // the load the slab model gathered on nodes [desde, hasta) of a mesh in
    // the self-weight case (the record's first load)
    auto carga = [&](uint32_t primero, uint32_t desde, uint32_t hasta) -> double {
        const size_t tam = 58u + 8u * cab.numHipotesisFrontEstaticas;
        double t = 0;
        for (uint32_t n = desde; n < hasta; n++) {
            const size_t p = LC_CABECERA_NUDOS + tam * ((size_t)primero + n) + 58u;
            if (p + 8 > nod.size()) return NAN;
            double v;
            memcpy(&v, nod.data() + p, 8);
            t += v;
        }
        return t;
    };
    const double qReticular = 2.5 * (0.05 + 0.25 * (0.15 + 0.15 - 0.15 * 0.15)), qAbaco = 2.5 * 0.30;
    double reticular = 0, abaco = 0, pesoReticular = 0, pesoAbaco = 0;
    int reticulares = 0, abacos = 0;
    for (const lc_pnz_losa_t &l : losas) {
        if (l.tipo != 'R' && l.tipo != 'A') continue;
        ASSERT_FALSE(l.contornos.empty());
        EXPECT_NEAR(l.canto, 0.30, 1e-9) << l.tipo;   // the drop panel as deep as its waffle
        double a = pnz_area(l.contornos[0]);
        for (size_t c = 1; c < l.contornos.size(); c++) a -= pnz_area(l.contornos[c]);
        (l.tipo == 'R' ? reticular : abaco) += a;
        (l.tipo == 'R' ? pesoReticular : pesoAbaco) += carga(l.primerNudoMalla, l.primerNudo, l.finNudos);
        (l.tipo == 'R' ? reticulares : abacos)++;
    }
    ASSERT_EQ(reticulares, 1);
    ASSERT_EQ(abacos, 1);
    EXPECT_NEAR(abaco, 0.96 * 0.71, 0.02);
    // together they cover the bay once: a waffle outline that kept the drop
    // panel inside would make 22.95 + 0.68
    EXPECT_NEAR(reticular + abaco, 5.10 * 4.50, 0.01);
    // each area weighs once, by its own kind
    EXPECT_NEAR(pesoReticular, qReticular * reticular, 1e-3 * qReticular * reticular);
    EXPECT_NEAR(pesoAbaco, qAbaco * abaco, 1e-3 * qAbaco * abaco);

    // the waffle's floor (the roof) in the listing: its area on slabs and
    // their own weight
    const std::string lst = UnidadPrueba::lee(datos / "EJEMPLO.TMP" / "MODELO.LST");
    const size_t i = lst.find("PLANTA 4 (grupo 3): superficie ");
    ASSERT_NE(i, std::string::npos) << lst;
    const size_t j = lst.find("(en losas ", i), k = lst.find("peso propio de las losas: ", i);
    ASSERT_NE(j, std::string::npos);
    ASSERT_NE(k, std::string::npos);
    EXPECT_NEAR(std::atof(lst.c_str() + j + strlen("(en losas ")), reticular + abaco, 1e-3);
    EXPECT_NEAR(std::atof(lst.c_str() + k + strlen("peso propio de las losas: ")), qReticular * reticular + qAbaco * abaco,
                1e-3);
}

}   // namespace
