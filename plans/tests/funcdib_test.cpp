// The drawing sink: the extents each primitive widens while measuring, the
// fit of a drawing into a box, what reaches the channel in the drawing pass
// (moved to the origin and scaled, counted), a pen of 0 switching drawing
// off, and a drawing without width or height refused ("#133#").
#include "funcdib.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "plat_caja.h"
#include "prueba_fpl.h"
#include "prueba_informes.h"
#include "vplan.h"

namespace {

class Sumidero : public PruebaCatalogo {
protected:
    Sumidero() : PruebaCatalogo(2400, {{133, "Dibujo sin extension"}}) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        escribe_fuentes_simples(unidad);
        fdib_modo_medir(0);
        fdib_inicia();
    }
    void TearDown() override
    {
        fdib_modo_medir(0);
        PruebaCatalogo::TearDown();
    }
    std::vector<double> limites() const
    {
        std::vector<double> l(4);
        fdib_limites(&l[0], &l[1], &l[2], &l[3]);
        return l;
    }
};

TEST_F(Sumidero, LimitesDeCadaPrimitiva)
{
    struct Caso {
        const char *nombre;
        std::function<void()> dibuja;
        std::vector<double> limites;   // xmin ymin xmax ymax
    } casos[] = {
        {"linea", [] { fdib_linea(NULL, 1, 2, 4, 6); }, {1, 2, 4, 6}},
        {"solido", [] { fdib_solido(NULL, 0, 0, 3, -1, 2, 5, -2, 1, 1); }, {-2, -1, 3, 5}},
        {"circulo", [] { fdib_circulo(NULL, 5, 5, 2); }, {3, 3, 7, 7}},
        {"circulo relleno", [] { fdib_circulo_relleno(NULL, -1, 0, 0.5); }, {-1.5, -0.5, -0.5, 0.5}},
        {"arco", [] { fdib_arco(NULL, 0, 0, 3, 0, 0, 3); }, {0, 0, 3, 3}},   // its ends only
        {"textos", [] {
             fdib_texto(NULL, "A", 2, 3, 1, 1, 1, 1, 0, 1);
             fdib_texto(NULL, "B", 7, 9, 1, 1, 1, 1, 0, 1);
         }, {2, 3, 7, 9}},   // insertion points only
        {"desplazado", [] {
             fdib_desplaza(NULL, 10, 20);
             fdib_linea(NULL, 0, 0, 1, 1);
             fdib_desplaza(NULL, -10, -20);
         }, {10, 20, 11, 21}},
        {"sin pluma", [] {
             fdib_linea(NULL, 0, 0, 1, 1);
             fdib_atributos(NULL, 0, 1, 0, 3, 0, 0);   // colour 3 on no pen: off
             fdib_linea(NULL, 0, 0, 50, 50);
             fdib_atributos(NULL, 0, 1, 2, 4, 0, 0);
         }, {0, 0, 1, 1}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        fdib_inicia();
        fdib_modo_medir(1);
        c.dibuja();
        EXPECT_EQ(fdib_modo_medir(0), 1);
        EXPECT_EQ(limites(), c.limites);
    }
    EXPECT_EQ(fdib_num_entidades(), 0);   // nothing reached a channel
}

// A drawing 20 x 10 into a box of 0.2 x 0.2: the box narrows to 0.2 x 0.1, the
// scale is 0.01; the drawing pass puts the extents' corner at the origin.
TEST_F(Sumidero, AjusteDeUnDibujoDosAUnoEnUnCuadrado)
{
    fdib_inicia_ajuste(0.2, 0.2);
    fdib_modo_medir(1);
    fdib_linea(NULL, 5, 5, 25, 15);
    fdib_circulo(NULL, 15, 10, 2);
    fdib_modo_medir(0);
    ASSERT_TRUE(fdib_calcula_escala_ajuste());
    double ancho = 0, alto = 0;
    fdib_tamanyo_ajustado(&ancho, &alto);
    EXPECT_DOUBLE_EQ(ancho, 0.2);
    EXPECT_DOUBLE_EQ(alto, 0.1);
    ASSERT_TRUE(fdib_dimensiones(&ancho, &alto));
    EXPECT_DOUBLE_EQ(ancho, 20);
    EXPECT_DOUBLE_EQ(alto, 10);

    vplan_salida_t *s = fdib_abre_plano(NULL, "DXF", "AJUSTE");
    ASSERT_NE(s, nullptr);
    fdib_define_capa(s, 1, "0", 0, 7, 0, 0);
    fdib_atributos(s, 0, 1, 1, 7, 0, 0);
    fdib_linea(s, 5, 5, 25, 15);
    fdib_circulo(s, 15, 10, 2);
    EXPECT_EQ(fdib_cierra_plano(s), 2);
    char ruta[VELK_MAX_PATH];
    vplan_nombre_fichero_plano(NULL, "DXF", "AJUSTE", ruta);
    const prueba_fpl_t f = prueba_lee_fpl(ruta);
    ASSERT_TRUE(f.completo);
    ASSERT_EQ(f.lineas.size(), 1u);
    EXPECT_NEAR(f.lineas[0][0], 0, 1e-4);
    EXPECT_NEAR(f.lineas[0][1], 0, 1e-4);
    EXPECT_NEAR(f.lineas[0][2], 0.2, 1e-4);
    EXPECT_NEAR(f.lineas[0][3], 0.1, 1e-4);
    ASSERT_EQ(f.circulos.size(), 1u);
    EXPECT_NEAR(f.circulos[0][0], 0.1, 1e-4);
    EXPECT_NEAR(f.circulos[0][1], 0.05, 1e-4);
    EXPECT_NEAR(f.circulos[0][2], 0.02, 1e-4);
    EXPECT_EQ(f.pluma_capa.at(1), 1);   // a layer of pen 0 is defined with pen 1
}

// Texts on one line have no height: no fit and no size, said each time.
TEST_F(Sumidero, TextosEnUnaLineaSinExtension)
{
    fdib_inicia_ajuste(0.2, 0.2);
    fdib_modo_medir(1);
    fdib_texto(NULL, "A", 0, 5, 1, 1, 1, 1, 0, 1);
    fdib_texto(NULL, "B", 10, 5, 1, 1, 1, 1, 0, 1);
    fdib_modo_medir(0);
    EXPECT_FALSE(fdib_calcula_escala_ajuste());
    EXPECT_FALSE(fdib_dimensiones(NULL, NULL));
    ASSERT_EQ(plat_caja_num_mostradas(), 2);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("Dibujo sin extension"), std::string::npos);
    fdib_inicia();   // nothing at all
    EXPECT_FALSE(fdib_dimensiones(NULL, NULL));
}

}   // namespace
