// The sheet of a base plate composed from test views of known size (in
// paper units): the plan lower left, the bolt detail lower right, the
// front elevation above the plan, the side elevation to its right, the 3D
// view below the side elevation (or right of it with the detail), the
// title block on top and the frame round all by the block's margin; the
// default scale by the plate's smaller width; "not available" once and
// nothing drawn without the views.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "placancl.h"
#include "placas_prueba.h"
#include "plumytam.h"
#include "prueba_informes.h"
#include "vplan.h"
#include "vplan_primitivas.h"
#include "vplrect.h"

namespace {

struct Caja {
    double x0, y0, x1, y1;
};
vplan_salida_t *s_hoja = nullptr;        // the sheet's channel: views drawn there are recorded
std::map<std::string, Caja> s_vistas;   // where each view was drawn (paper units)
double s_ancho_leyenda = 0.0;           // the title block's own width

void rect(vplan_salida_t *c, const char *vista, double dx, double dy, uint16_t E, double x0, double y0, double x1,
          double y1)
{
    const Caja b{dx / E + x0, dy / E + y0, dx / E + x1, dy / E + y1};
    vplan_rectangulo(c, b.x0, b.y0, b.x1, b.y1);
    if (c == s_hoja) s_vistas[vista] = b;
}
void planta(vplan_salida_t *c, const placancl_placa_t *, uint16_t E, double dx, double dy, BYTE, BYTE)
{
    rect(c, "planta", dx, dy, E, 0, 0, 4, 3);
}
void detalle(vplan_salida_t *c, const placancl_placa_t *, uint16_t E, double dx, double dy, BYTE, BYTE, BYTE)
{
    rect(c, "detalle", dx, dy, E, 0, 0, 2, 2);
}
void alzado_x(vplan_salida_t *c, const placancl_placa_t *, const void *, uint16_t E, double dx, double dy, BYTE)
{
    rect(c, "alzado_x", dx, dy, E, 0, 0, 4, 1);
}
void alzado_y(vplan_salida_t *c, const placancl_placa_t *, const void *, uint16_t E, double dx, double dy, BYTE)
{
    rect(c, "alzado_y", dx, dy, E, 0, 0, 3, 1);
}
void perspectiva(vplan_salida_t *c, const void *, uint16_t E, double dx, double dy, BYTE)
{
    rect(c, "3d", dx, dy, E, 0, 0, 2, 2);
}
// drawn down from its top left corner, as wide as given or as its own content
void leyenda(vplan_salida_t *c, const char *, const array_t *, const placancl_placa_t *, uint16_t E, double ancho,
             double dx, double dy, BYTE, double *margen)
{
    rect(c, "leyenda", dx, dy, E, 0, -1, std::max(ancho, s_ancho_leyenda), 0);
    *margen = 0.5;
}

class HojaPlaca : public MaterialesPlacas {
protected:
    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        static const placancl_vistas_t vistas = {nullptr, nullptr, planta, detalle, alzado_x, alzado_y,
                                                 perspectiva, leyenda};
        placancl_registra_vistas(&vistas);
        s_vistas.clear();
        s_ancho_leyenda = 0.0;
        placa.ancho_x_placa = placa.ancho_y_placa = 0.40;
        double h = 0.0;
        plumytam_altura_texto(10, 2, &h);
        s = std::max(0.40 / 80., 1.5 * h);
    }
    void TearDown() override
    {
        placancl_registra_vistas(NULL);
        MaterialesPlacas::TearDown();
    }
    // The sheet at 1:10 on a limits channel; its frame read back.
    Caja hoja(BOOL detalle, BOOL vista3d)
    {
        s_hoja = vplan_crea_salida_limites();
        const uint16_t E = 10;
        EXPECT_TRUE(placancl_hoja_placa(s_hoja, "P", NULL, &placa, &E, detalle, vista3d, 1, 2, 3));
        Caja m{};
        vplan_limites_salida(s_hoja, &m.x0, &m.y0, &m.x1, &m.y1);
        vplan_destruye_salida(s_hoja);
        s_hoja = nullptr;
        return m;
    }
    placancl_placa_t placa{};
    double s = 0.0;
};

void caja_igual(const Caja &a, const Caja &b, const char *que)
{
    EXPECT_NEAR(a.x0, b.x0, 1e-9) << que;
    EXPECT_NEAR(a.y0, b.y0, 1e-9) << que;
    EXPECT_NEAR(a.x1, b.x1, 1e-9) << que;
    EXPECT_NEAR(a.y1, b.y1, 1e-9) << que;
}

TEST_F(HojaPlaca, VistasEnSuSitioYMarcoAlrededor)
{
    const Caja marco = hoja(CIERTO, FALSO);
    caja_igual(s_vistas["planta"], {-4 - s, -3 - s, -s, -s}, "plan lower left");
    caja_igual(s_vistas["detalle"], {s, -2 - s, 2 + s, -s}, "detail lower right");
    caja_igual(s_vistas["alzado_x"], {-4 - s, s, -s, 1 + s}, "front elevation above the plan");
    caja_igual(s_vistas["alzado_y"], {s, s, 3 + s, 1 + s}, "side elevation to its right");
    caja_igual(s_vistas["leyenda"], {-4 - s, 1 + 2 * s, 3 + s, 2 + 2 * s}, "title block on top");
    caja_igual(marco, {-4.5 - s, -3.5 - s, 3.5 + s, 2.5 + 2 * s}, "frame by the margin");
    EXPECT_EQ(s_vistas.count("3d"), 0u);
}

TEST_F(HojaPlaca, VistaEnPerspectivaConYSinDetalle)
{
    hoja(FALSO, CIERTO);
    caja_igual(s_vistas["3d"], {s, -2, 2 + s, 0}, "below the side elevation");
    s_vistas.clear();
    hoja(CIERTO, CIERTO);
    caja_igual(s_vistas["3d"], {2 * s + 3 + s, s, 2 * s + 3 + s + 2, s + 2}, "right of the side elevation");
}

TEST_F(HojaPlaca, UnaLeyendaMasAnchaEnsanchaElMarcoALaDerecha)
{
    s_ancho_leyenda = 12.0;
    const Caja marco = hoja(FALSO, FALSO);
    EXPECT_NEAR(marco.x0, -4.5 - s, 1e-9);
    EXPECT_NEAR(marco.x1, -4 - s + 12 + 0.5, 1e-9);
}

TEST_F(HojaPlaca, EscalaPorDefectoYSinVistas)
{
    struct {
        double x, y;
        uint16_t divisor;
    } casos[] = {{0.14, 0.40, 5}, {0.15, 0.40, 10}, {0.49, 0.60, 10}, {0.50, 0.60, 20}};
    for (auto c : casos) EXPECT_EQ(placancl_divisor_escala_defecto(c.x, c.y), c.divisor) << c.x;
    placancl_registra_vistas(NULL);
    s_hoja = vplan_crea_salida_limites();
    BOOL r = CIERTO;
    std::vector<std::string> informes =
        prueba_informes([&] { r = placancl_hoja_placa(s_hoja, NULL, NULL, &placa, NULL, CIERTO, CIERTO, 1, 1, 1); });
    std::vector<std::string> otra =
        prueba_informes([&] { placancl_hoja_placa(s_hoja, NULL, NULL, &placa, NULL, CIERTO, CIERTO, 1, 1, 1); });
    EXPECT_FALSE(r);
    ASSERT_EQ(informes.size(), 1u);   // said once
    EXPECT_NE(informes[0].find("no disponible"), std::string::npos) << informes[0];
    EXPECT_TRUE(otra.empty());
    double x0, y0, x1, y1;
    vplan_limites_salida(s_hoja, &x0, &y0, &x1, &y1);
    EXPECT_GT(x0, x1);   // nothing drawn
    vplan_destruye_salida(s_hoja);
    s_hoja = nullptr;
    EXPECT_TRUE(s_vistas.empty());
}

}   // namespace
