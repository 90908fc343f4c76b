// TRABEX's column-entry mode driven by a recorded session on the example
// job: the dimension row (17) picks the dimension of P2's x (its text
// between P1 and P2), the value typed into the in-place box and ended with
// Enter moves P2; the job saved on leaving holds P2 at the typed distance
// and the other columns where they were.  A cancelled box moves nothing.
// Headless and on an X server.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "cotas.h"
#include "fobra.h"
#include "obra.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "ventanas_sesion.h"

namespace {

const int16_t CAJA = -1;   // the in-place box: a dialog without a resource, its field item 0
const uint32_t VK_INTRO = 0x0D, VK_ESCAPE = 0x1B;

class TrabexCotaTecleada : public SesionEjemplo {
protected:
    // The columns' points of the saved job by reference.
    std::map<std::string, std::pair<double, double>> pilares()
    {
        std::map<std::string, std::pair<double, double>> v;
        con_obra_ejemplo([&](const obra_t &o) {
            for (uint16_t i = 0; i < o.numPilares; i++) {
                double x = NAN, y = NAN;
                cota_xy_punto(o.pilar[i].punto, &o.puntos->PunBase, &x, &y);
                if (o.pilar[i].ref != NULL) v[o.pilar[i].ref] = {x, y};
            }
        });
        return v;
    }
    // The mode entered, the dimension row, a click on the dimension text
    // of P2's x, the box answered with these records; the window closed in
    // the mode (which saves the job).
    static GuionSesion guion(const std::function<void(GuionSesion &)> &caja)
    {
        GuionSesion g;
        g.registro(en_menu(0)).menu(3, 312);
        g.registro(en_menu(0)).menu(17, 738);
        g.clic_en_planta(2.75, 0.1);
        caja(g);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

struct Caso {
    const char *nombre;
    std::function<void(GuionSesion &)> caja;
    double x_p2;   // P2's x in the saved job
};

class TrabexCotaTecleadaCasos : public TrabexCotaTecleada, public ::testing::WithParamInterface<Caso> {};

TEST_P(TrabexCotaTecleadaCasos, ElValorTecleadoMueveElPuntoYSeGuarda)
{
    const Caso &c = GetParam();
    const auto antes = pilares();
    ASSERT_EQ(antes.count("P2"), 1u);
    ASSERT_NEAR(antes.at("P2").first, 5.5, 1e-9);
    ResultadoSesion r = corre(guion(c.caja), "headless", SESION_MENUS_DE_PRUEBA);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    const auto despues = pilares();
    ASSERT_EQ(despues.size(), antes.size());
    for (const auto &[ref, p] : antes) {
        EXPECT_NEAR(despues.at(ref).first, ref == "P2" ? c.x_p2 : p.first, 1e-9) << ref;
        EXPECT_NEAR(despues.at(ref).second, p.second, 1e-9) << ref;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Caja, TrabexCotaTecleadaCasos,
    ::testing::Values(
        Caso{"Intro", [](GuionSesion &g) { g.teclas_item(CAJA, 0, "6").tecla_item(CAJA, 0, VK_INTRO); }, 6.0},
        Caso{"Decimales", [](GuionSesion &g) { g.teclas_item(CAJA, 0, "4.25").tecla_item(CAJA, 0, VK_INTRO); }, 4.25},
        Caso{"Escape", [](GuionSesion &g) { g.teclas_item(CAJA, 0, "6").tecla_item(CAJA, 0, VK_ESCAPE); }, 5.5}),
    [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nombre); });

// The same on an X server: the value typed and Enter move P2.
TEST_F(TrabexCotaTecleada, ElValorTecleadoEnX11)
{
    VENTANAS_DE_SESION("x11");
    ResultadoSesion r = corre(guion([](GuionSesion &g) { g.teclas_item(CAJA, 0, "6").tecla_item(CAJA, 0, VK_INTRO); }),
                              "x11", SESION_MENUS_DE_PRUEBA);
    EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_NEAR(pilares().at("P2").first, 6.0, 1e-9);
}

}  // namespace
