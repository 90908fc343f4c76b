// The 3D duct sheet of plan 2 over a duct job of three single-floor groups
// with a fan, a duct of two segments and a diffuser: the drawing
// "COND3D02" titled "Cond. 3D 2" in the job's temporary folder, its plot
// file holding the network's walls at the plan's scale, its polygon
// outline in the list; a job without ducts gives the box "#441#" and an
// empty family.
#include "plcond.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "prueba_conductos.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "tipopl.h"
#include "velkstr.h"

namespace {

std::vector<std::string> lineas_de(const std::string &texto)
{
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

class HojaConductos : public ArbObra {
protected:
    void SetUp() override
    {
        ArbObra::SetUp();
        std::filesystem::create_directories(unidad.en("OBRAS/CASA.TMP"));
        o.nombre = cad_duplica("/OBRAS/CASA.Q8E");
        pl.divEscala = 50;
    }
    void TearDown() override
    {
        cad_libera(o.nombre);
        o.nombre = NULL;
        ArbObra::TearDown();
    }
    // A fan at the first point, a diffuser at the last, 0.4 x 0.2 m.
    void red()
    {
        const std::vector<uint16_t> p = {punto(0, 0), punto(4, 0), punto(4, 3)};
        for (size_t i = 0; i + 1 < p.size(); i++) {
            cond_seccion_horz_t *h = horizontal(1, p[i], p[i + 1], COND_RECTANGULAR, 0.4, 0.2);
            h->entero_1 = 0;
            if (i == 0) h->valor[0] = {ELEM_VENTILADOR, valor(1000.0)};
            if (i + 2 == p.size()) h->valor[1] = {ELEM_DIFUSOR, valor(100.0)};
        }
    }
    std::vector<std::string> hoja(int16_t numPlano, int *vistas)
    {
        const std::string fichero = unidad.en("lista.txt").string();
        FILE *lista = fopen(fichero.c_str(), "wb");
        EXPECT_NE(lista, nullptr);
        if (lista == NULL) return {};
        *vistas = cajas([&] { resultado = cc_PlanoCond3D(NULL, NULL, &o, numPlano, lista, 0, &pl, NULL, NULL, 0, 0); });
        fclose(lista);
        return lineas_de(UnidadPrueba::lee(fichero));
    }
    pl_conductos_t pl{};
    int16_t resultado = -1;
};

TEST_F(HojaConductos, LaRedEnUnDibujoConSuNombreYTitulo)
{
    red();
    int vistas = 0;
    const std::vector<std::string> l = hoja(2, &vistas);
    // the hidden-line pass is the 3D viewer's, registered by the program:
    // here it says once that it is not there, and every wall is drawn
    EXPECT_EQ(vistas, 1);
    EXPECT_EQ(resultado, 1);
    ASSERT_GE(l.size(), 12u);
    EXPECT_EQ(l[0].substr(0, 3), "1, ");
    EXPECT_EQ(l[2], "1");   // a simple drawing
    EXPECT_EQ(l[3], "1");   // one part, no details
    EXPECT_EQ(l[4], "Cond. 3D 2");
    EXPECT_EQ(l[5], "0");
    const int vertices = std::stoi(l[8]);
    EXPECT_GE(vertices, 3) << "the polygon outline";
    ASSERT_GE(l.size(), (size_t)(12 + vertices));
    EXPECT_EQ(l[9 + (size_t)vertices], "Cond. 3D 2");
    const std::string ruta = l[10 + (size_t)vertices];
    std::string mayusculas = ruta;
    for (char &c : mayusculas) c = (char)toupper((unsigned char)c);
    EXPECT_NE(mayusculas.find("COND3D02.FPL"), std::string::npos) << ruta;
    EXPECT_NE(ruta.find("CASA.TMP"), std::string::npos) << ruta;
    // the walls at 1:50: the oblique view (x + y, z + y / 2) of a duct 4 m
    // long is 8 cm of paper wide or more
    const prueba_fpl_t f = prueba_lee_fpl(ruta.c_str());
    EXPECT_TRUE(f.completo);
    ASSERT_FALSE(f.lineas.empty());
    double xmin = 1e9, xmax = -1e9;
    for (const auto &x : f.lineas) {
        xmin = std::min({xmin, x[0], x[2]});
        xmax = std::max({xmax, x[0], x[2]});
    }
    EXPECT_GE(xmax - xmin, 4.0 / 50 - 1e-6);
    EXPECT_LE(xmax - xmin, 8.0 / 50);
}

TEST_F(HojaConductos, SinConductosLaCajaYUnaFamiliaVacia)
{
    int vistas = 0;
    std::vector<std::string> l;
    const std::vector<std::string> avisos = prueba_informes([&] { l = hoja(2, &vistas); });
    EXPECT_EQ(resultado, 0);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("vac"), std::string::npos) << avisos[0];   // the box "#441#"
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].substr(0, 3), "0, ");
    EXPECT_LE(l.size(), 2u) << "no drawing entry";
}

}   // namespace
