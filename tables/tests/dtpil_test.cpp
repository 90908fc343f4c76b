// The column table's section drawings: a rectangular section's outline,
// its bars at the table's places with half their diameter as radius, its
// ties over those bars; a circular section's bars and hoop; the cases that
// draw less (no size, no corners, an odd face count, a tie naming a bar the
// section lacks).
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "dtpil.h"
#include "miraestr.h"
#include "prueba_dispositivo.h"
#include "prueba_informes.h"
#include "vplan.h"

namespace {

struct Llamada {
    std::string nombre;
    std::vector<double> v;
};

std::vector<Llamada> llamadas(const DispositivoPrueba &d, const std::string &nombre)
{
    std::vector<Llamada> r;
    for (const std::string &l : d.llamadas) {
        std::istringstream s(l);
        Llamada k;
        s >> k.nombre;
        double x;
        while (s >> x) k.v.push_back(x);
        if (k.nombre == nombre) r.push_back(k);
    }
    return r;
}

class SeccionTabla : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        salida = disp.abre();
        disp.olvida();
    }
    void TearDown() override
    {
        vplan_destruye_salida(salida);
        PruebaRegistro::TearDown();
    }
    DispositivoPrueba disp;
    vplan_salida_t *salida = nullptr;
};

// 0.40 x 0.40 centred at (1, 2): corners of 20 mm, one face-X bar a face of
// 16 mm, no face-Y bars; the table puts the centres 0.03 m inside the
// faces.  Each circle has half the diameter; the perimeter hoop over the
// corners adds its lines after the bars.
TEST_F(SeccionTabla, RectangularConSusBarrasYSuCerco)
{
    std::vector<uint8_t> aro = {1, 3, 4, 6, 1};
    tab_cerco_t cerco = {(uint8_t)aro.size(), aro.data()};
    disp_cercos_t cercos = {1, &cerco};
    dtpil_dibuja_seccion_rect(salida, 1.0, 2.0, 0.40, 0.40, {4, 0.020}, {2, 0.016}, {0, 0.0}, &cercos);
    const std::vector<Llamada> c = llamadas(disp, "circulo");
    // 1 corner, 2 bottom face, 3 and 4 corners, 5 top face, 6 corner
    const double esperado[6][3] = {{0.83, 1.83, 0.010}, {1.00, 1.83, 0.008}, {1.17, 1.83, 0.010},
                                   {1.17, 2.17, 0.010}, {1.00, 2.17, 0.008}, {0.83, 2.17, 0.010}};
    ASSERT_EQ(c.size(), 6u) << disp.todas();
    for (size_t i = 0; i < 6; i++)
        for (size_t j = 0; j < 3; j++) EXPECT_NEAR(c[i].v[j], esperado[i][j], 1e-9) << i << " " << disp.todas();
    // the outline: every corner of the section is the end of a drawn line
    const std::string todas = disp.todas();
    const size_t primer_circulo = todas.find("circulo");
    ASSERT_NE(primer_circulo, std::string::npos);
    const std::string contorno = todas.substr(0, primer_circulo);
    EXPECT_NE(contorno.find("0.8 1.8"), std::string::npos) << todas;
    EXPECT_NE(contorno.find("1.2 2.2"), std::string::npos) << todas;
    // the hoop: more lines after the bars
    EXPECT_NE(todas.find("linea", todas.rfind("circulo")), std::string::npos) << todas;

    // the same bars without a tie layout draw no line after them
    disp.olvida();
    dtpil_dibuja_seccion_rect(salida, 1.0, 2.0, 0.40, 0.40, {4, 0.020}, {2, 0.016}, {0, 0.0}, NULL);
    const std::string sin = disp.todas();
    EXPECT_EQ(sin.find("linea", sin.rfind("circulo")), std::string::npos) << sin;
}

// D = 0.50 centred at the origin, 6 bars of 16 mm and a tie of 8 mm: the
// outline of radius 0.25, the bars on the radius 0.2125 with radius 0.008,
// the hoop round them at 0.2125 + 0.008 + 0.004.
TEST_F(SeccionTabla, CircularConSusBarrasYSuCerco)
{
    dtpil_dibuja_seccion_circ(salida, 0.0, 0.0, 0.50, {6, 0.016}, 0.008);
    const std::vector<Llamada> c = llamadas(disp, "circulo");
    ASSERT_EQ(c.size(), 8u) << disp.todas();
    EXPECT_NEAR(c[0].v[2], 0.25, 1e-12);
    for (size_t i = 1; i <= 6; i++) {
        EXPECT_NEAR(std::hypot(c[i].v[0], c[i].v[1]), 0.2125, 1e-9) << i;
        EXPECT_NEAR(c[i].v[2], 0.008, 1e-12) << i;
    }
    EXPECT_NEAR(c[1].v[0], 0.2125, 1e-9);   // bar 1 on the X axis
    EXPECT_NEAR(c[7].v[2], 0.2245, 1e-9);
    EXPECT_NEAR(c[7].v[0], 0.0, 1e-12);

    disp.olvida();   // no tie: no hoop
    dtpil_dibuja_seccion_circ(salida, 0.0, 0.0, 0.50, {6, 0.016}, 0.0);
    EXPECT_EQ(llamadas(disp, "circulo").size(), 7u) << disp.todas();
}

// What draws less: a section without size nothing; without corner bars the
// outline alone; an odd face count as the even one below it (the table's
// numbering has no place for the odd bar); a tie naming bar 9 of a section
// of six bars is left out instead of read past the bars.
TEST_F(SeccionTabla, LoQueNoSeDibuja)
{
    dtpil_dibuja_seccion_rect(salida, 0.0, 0.0, 0.0, 0.40, {4, 0.020}, {0, 0.0}, {0, 0.0}, NULL);
    dtpil_dibuja_seccion_circ(salida, 0.0, 0.0, 0.0, {6, 0.016}, 0.008);
    EXPECT_EQ(disp.todas(), "");

    dtpil_dibuja_seccion_rect(salida, 0.0, 0.0, 0.30, 0.30, {0, 0.0}, {0, 0.0}, {0, 0.0}, NULL);
    EXPECT_TRUE(llamadas(disp, "circulo").empty()) << disp.todas();
    EXPECT_FALSE(llamadas(disp, "linea").empty() && llamadas(disp, "rectangulo").empty()) << disp.todas();

    disp.olvida();
    dtpil_dibuja_seccion_rect(salida, 0.0, 0.0, 0.30, 0.30, {4, 0.016}, {3, 0.012}, {0, 0.0}, NULL);
    EXPECT_EQ(llamadas(disp, "circulo").size(), 6u) << disp.todas();

    disp.olvida();
    std::vector<uint8_t> fuera = {1, 9};
    tab_cerco_t cerco = {(uint8_t)fuera.size(), fuera.data()};
    disp_cercos_t cercos = {1, &cerco};
    dtpil_dibuja_seccion_rect(salida, 0.0, 0.0, 0.40, 0.40, {4, 0.020}, {2, 0.016}, {0, 0.0}, &cercos);
    const std::string t = disp.todas();
    EXPECT_EQ(t.find("linea", t.rfind("circulo")), std::string::npos) << t;
}

}  // namespace
