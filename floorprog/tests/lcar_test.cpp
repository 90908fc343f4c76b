// Tests of the loads table of the job data listing: the laid-out text of a
// small job, group 0 included and rows CCE by CCE, in both unit systems.
#include "lcar.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "cargas.h"
#include "contorno.h"
#include "fichplan.h"
#include "lce.h"
#include "mc.h"
#include "plantesp.h"
#include "prueba_floorprog_obra.h"
#include "prueba_planta.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkstr.h"

namespace {

class ListadoCargas : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();   // groups 0 to 2
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        vdefObra.asigCCE->numCCE = 2;
        prueba_fp_grupos_en_selector(grupos_);
    }
    void TearDown() override
    {
        ple_termina();
        Internacional.sistema_unidades = sistema_;
        PruebaPlanta::TearDown();
    }
    // The table laid out as a text file.
    std::string listado(const char *titulo)
    {
        listado_t *l = vlist_abre_listado("/CARGAS.LIS", 0);
        lcar_lista_cargas(l, &vdefObra, titulo);
        vlist_cierra_listado(l);
        lce_saca_listado("Cargas", "/CARGAS.LIS", "/CARGAS.TXT", CIERTO);
        return UnidadPrueba::lee(unidad.en("CARGAS.TXT"));
    }
    planta_uni_t *grupos_[3] = {};
    int32_t sistema_ = 1;
};

TEST_F(ListadoCargas, SinCargasNoSeEscribeNada)
{
    listado_t *l = vlist_abre_listado("/VACIO.LIS", 0);
    lcar_lista_cargas(l, &vdefObra, "1.2 Cargas");
    vlist_cierra_listado(l);
    EXPECT_THAT(UnidadPrueba::lee(unidad.en("VACIO.LIS")), ::testing::Not(::testing::HasSubstr("Cargas")));
}

// The loads of CCE 2 entered first are listed after those of CCE 1; group 0
// is listed; a surface load lists its outline, not its holes.
TEST_F(ListadoCargas, TablaDeUnaObraPequenya)
{
    l_insertar_cola(car_crea(p_crea(1.5, 2.25), 2.0, 2), grupos_[0]->cargasp);
    l_insertar_cola(car_crea(p_crea(-3, 4), 1.0, 1), grupos_[0]->cargasp);
    l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(5, 0), 0.75, 2), grupos_[2]->cargasl);
    lista_t *exterior = l_crear();
    for (auto [x, y] : {std::pair{0., 0.}, {4., 0.}, {4., 3.}})
        l_insertar_cola(p_crea(x, y), exterior);
    l_insertar_cola(mc_crea_carga_superficial(exterior, 0.5, 1, grupos_[2]), grupos_[2]->cargass);

    const std::string esperado =
        "3.1 Cargas\n" + std::string(10, '\xC4') + "\n" +
        " \n"
        "Unidades: cargas puntuales en Tm, lineales en Tm/m, superficiales en Tm/m\xFD\n"
        " \n"
        " Grupo CCE    Tipo     Valor           Coordenadas           \n" +
        std::string(61, '\xC4') + "\n" +
        "   0    1  Puntual     1.00  ( -3.00,  4.00)                 \n"
        "        2  Puntual     2.00  (  1.50,  2.25)                 \n"
        "   2    1  Superficial 0.50  (  0.00,  0.00) (  4.00,  0.00) \n"
        "                             (  4.00,  3.00)                 \n"
        "        2  Lineal      0.75  (  0.00,  0.00) (  5.00,  0.00) \n";
    EXPECT_THAT(listado("3.1 Cargas"), ::testing::HasSubstr(esperado));

    // Unit system 2: the other unit line and the values times 9.81.
    Internacional.sistema_unidades = 2;
    const std::string t = listado(NULL);
    EXPECT_THAT(t, ::testing::Not(::testing::HasSubstr("3.1 Cargas")));
    EXPECT_THAT(t, ::testing::HasSubstr("Unidades: cargas puntuales en KN, lineales en KN/m, superficiales en KN/m\xFD\n"));
    EXPECT_THAT(t, ::testing::HasSubstr("Puntual     9.81  ( -3.00,  4.00)"));
    EXPECT_THAT(t, ::testing::HasSubstr("Puntual     19.62 (  1.50,  2.25)"));
}

}  // namespace
